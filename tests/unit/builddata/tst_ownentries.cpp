#include "explanationtiers.h"
#include "ownentries.h"

#include <QtTest>

class TestOwnEntries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parsesReadingsAndComments();
    void malformedLines_data();
    void malformedLines();
    void reportsEveryBadLine();
    void missingFile();
    void reviewedFile();
};

void TestOwnEntries::parsesReadingsAndComments()
{
    const QString text = QStringLiteral("# header\n"
                                        "\n"
                                        "# 屎: reason\n"
                                        "屎\tshǐ\t⒈粪便。⒉分泌物。如：眼屎。\r\n"
                                        "# a remark between the readings is fine\n"
                                        "屎\txī\t⒈〔殿屎〕呻吟。\n"
                                        "# 嗯: reason\n"
                                        "嗯\tńg\t⒈叹词。  \n");
    QHash<char32_t, QString> entries{{U'铝', QStringLiteral("kept")}};
    QString error;
    QVERIFY2(parseOwnEntries(text, QStringLiteral("own.txt"), &entries, &error), qPrintable(error));
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.value(U'屎'),
             QStringLiteral("屎 shǐ⒈粪便。⒉分泌物。如：眼屎。\r\n\r\n屎 xī⒈〔殿屎〕呻吟。"));
    QCOMPARE(entries.value(U'嗯'), QStringLiteral("嗯 ńg⒈叹词。"));
    QCOMPARE(entries.value(U'铝'), QStringLiteral("kept"));
}

void TestOwnEntries::malformedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    const QString ok = QStringLiteral("# 好: r\n好\thǎo\t⒈优点多。\n");
    QTest::newRow("two fields") << ok + QStringLiteral("# r\n屎\t⒈粪便。\n") << 4
                                << QStringLiteral("tabs");
    QTest::newRow("blanks, not tabs")
        << ok + QStringLiteral("# r\n屎 shǐ ⒈粪便。\n") << 4 << QStringLiteral("tabs");
    QTest::newRow("two characters") << ok + QStringLiteral("# r\n屎尿\tshǐ\t⒈粪便。\n") << 4
                                    << QStringLiteral("one Han character");
    QTest::newRow("not Han") << ok + QStringLiteral("# r\nA\tā\t⒈字母。\n") << 4
                             << QStringLiteral("one Han character");
    QTest::newRow("tone number") << ok + QStringLiteral("# r\n铝\tlv3\t⒈金属。\n") << 4
                                 << QStringLiteral("pinyin");
    QTest::newRow("no reason") << ok + QStringLiteral("铝\tlǚ\t⒈金属。\n") << 3
                               << QStringLiteral("no reason");
    QTest::newRow("readings apart")
        << ok + QStringLiteral("# r\n铝\tlǚ\t⒈金属。\n# r\n好\thào\t⒈喜爱。\n") << 6
        << QStringLiteral("stand together");
    QTest::newRow("reading twice")
        << ok + QStringLiteral("好\thǎo\t⒈又一次。\n") << 3 << QStringLiteral("twice");
    QTest::newRow("no sense number")
        << ok + QStringLiteral("# r\n铝\tlǚ\t金属。\n") << 4 << QStringLiteral("start with");
    QTest::newRow("skipped sense number")
        << ok + QStringLiteral("# r\n铝\tlǚ\t⒈金属。⒊姓。\n") << 4 << QStringLiteral("⒊ where ⒉");
    QTest::newRow("empty sense") << ok + QStringLiteral("# r\n铝\tlǚ\t⒈金属。⒉\n") << 4
                                 << QStringLiteral("no text");
    QTest::newRow("empty sense between")
        << ok + QStringLiteral("# r\n铝\tlǚ\t⒈⒉金属。\n") << 4 << QStringLiteral("no text");
    QTest::newRow("circled number")
        << ok + QStringLiteral("# r\n铝\tlǚ\t①金属。\n") << 4 << QStringLiteral("start with");
}

void TestOwnEntries::malformedLines()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, message);
    QHash<char32_t, QString> entries;
    QString error;
    QVERIFY(!parseOwnEntries(text, QStringLiteral("own.txt"), &entries, &error));
    QVERIFY2(error.startsWith(QStringLiteral("own.txt:%1: ").arg(line)), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // A file with errors adds nothing, not even its good lines.
    QVERIFY(entries.isEmpty());
}

void TestOwnEntries::reportsEveryBadLine()
{
    const QString text = QStringLiteral("# r\n铝\tlǚ\n# r\n屎\tshǐ\t⒈粪便。\n# r\n嗯\t\t⒈叹词。\n");
    QHash<char32_t, QString> entries;
    QString error;
    QVERIFY(!parseOwnEntries(text, QStringLiteral("own.txt"), &entries, &error));
    const QStringList lines = error.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("own.txt:2: ")));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("own.txt:6: ")));
}

void TestOwnEntries::missingFile()
{
    QHash<char32_t, QString> entries;
    QString error;
    QVERIFY(!loadOwnEntries(QStringLiteral("/nonexistent/own_entries.txt"), &entries, &error));
    QVERIFY(error.contains(QStringLiteral("own_entries.txt")));
}

// The reviewed file of the builder: it loads, and it explains every GB2312 character that no
// modern source explains.
void TestOwnEntries::reviewedFile()
{
    QHash<char32_t, QString> entries;
    QString error;
    QVERIFY2(
        loadOwnEntries(QStringLiteral(YANLAN_BUILDDATA_DATA "/own_entries.txt"), &entries, &error),
        qPrintable(error));
    const QString missing =
        QStringLiteral("铝囱屎垸垅褛嗯纰氡芾崧榘淠徵缍铙莳摺呒螫纟廴痖猓蚵渖骣埽楱掾丬");
    for (const char32_t c : missing.toUcs4()) {
        const QString ch = QString::fromUcs4(&c, 1);
        QVERIFY2(entries.contains(c), qPrintable(ch));
        QVERIFY2(entries.value(c).startsWith(ch), qPrintable(ch));
    }
    // 〇, the number sign zero of dates, stands in GB2312's symbol rows.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        QVERIFY2(isGb2312Hanzi(it.key()) || it.key() == U'〇',
                 "own entries are for common characters");
}

QTEST_APPLESS_MAIN(TestOwnEntries)
#include "tst_ownentries.moc"
