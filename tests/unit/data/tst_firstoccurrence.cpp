#include "firstoccurrence.h"

#include <QtTest>

class TestFirstOccurrence : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAsScan_data();
    void sameAsScan();
};

void TestFirstOccurrence::sameAsScan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    const QString t = QStringLiteral("银行yín hánɡ 行业hánɡ yè 重要zhònɡ yào \t\t\r\n");
    QTest::newRow("first unit") << t << QStringLiteral("银");
    QTest::newRow("repeated unit") << t << QStringLiteral("行");
    QTest::newRow("inside a reading") << t << QStringLiteral("ɡ");
    QTest::newRow("blank") << t << QStringLiteral(" ");
    QTest::newRow("last unit") << t << QStringLiteral("\n");
    QTest::newRow("missing") << t << QStringLiteral("龍");
    QTest::newRow("pair") << t << QStringLiteral("行业");
    QTest::newRow("pair after a false start") << t << QStringLiteral("行h");
    QTest::newRow("missing pair") << t << QStringLiteral("要重");
    QTest::newRow("empty needle") << t << QString();
    QTest::newRow("empty text") << QString() << QStringLiteral("银");
    QTest::newRow("unit 0") << QString(QChar(0)) + QChar(0xffff) << QString(QChar(0xffff));
}

void TestFirstOccurrence::sameAsScan()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QCOMPARE(FirstOccurrence(text).indexOf(needle), text.indexOf(needle));
}

QTEST_GUILESS_MAIN(TestFirstOccurrence)
#include "tst_firstoccurrence.moc"
