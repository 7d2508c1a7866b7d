#include "decodetext.h"
#include "settings.h"

#include <QtTest>

class TestDecodeText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void zeroKeysChangeNothing();
    void unitWithKeyHighByteDecodesBelow256();
    void keyPairSetting_data();
    void keyPairSetting();
};

void TestDecodeText::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("empty") << QString() << 0x5a << 0x3c;
    QTest::newRow("senses") << QStringLiteral("⒈喜爱。\r\n【好学】") << 0x5a << 0x3c;
    // A lone surrogate half and a control character pass through like any other unit.
    QTest::newRow("surrogate") << QString(QChar(0xd840)) + QChar(0x01) << 0xff << 0xff;
    // Beyond the old 32,767-unit limit: a long explanation must not disappear.
    QTest::newRow("100000 units") << QString(100000, QChar(0x4e00 + 7)) << 0xa7 << 0x2e;
}

void TestDecodeText::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, low);
    QFETCH(int, high);
    const QString stored = decodeText(text, quint8(low), qint16(high));
    QCOMPARE(stored.size(), text.size());
    if (!text.isEmpty())
        QVERIFY(stored != text);
    QCOMPARE(decodeText(stored, quint8(low), qint16(high)), text);
}

void TestDecodeText::zeroKeysChangeNothing()
{
    const QString t = QStringLiteral("好 abc\r\n");
    QCOMPARE(decodeText(t, 0, 0), t);
}

void TestDecodeText::unitWithKeyHighByteDecodesBelow256()
{
    // Stored 0x3C0D with high key 0x3C, low key 0 is a carriage return.
    const QString stored(QChar(char16_t(0x3c0d)));
    QCOMPARE(decodeText(stored, 0, 0x3c), QStringLiteral("\r"));
    // Each byte is keyed separately: 0x4E00 ^ 0x3C5A.
    QCOMPARE(decodeText(QString(QChar(0x4e00)), 0x5a, 0x3c).at(0).unicode(), char16_t(0x725a));
}

void TestDecodeText::keyPairSetting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("decimal") << QStringLiteral("90,60") << true << 90 << 60;
    QTest::newRow("hex") << QStringLiteral("0x5a, 0x3c") << true << 0x5a << 0x3c;
    QTest::newRow("too large") << QStringLiteral("256,1") << false << 0 << 0;
    QTest::newRow("one number") << QStringLiteral("12") << false << 0 << 0;
    QTest::newRow("words") << QStringLiteral("a,b") << false << 0 << 0;
}

void TestDecodeText::keyPairSetting()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    KeyPair k;
    QCOMPARE(Settings::parseKeyPair(text, &k), ok);
    if (ok) {
        QFETCH(int, low);
        QFETCH(int, high);
        QCOMPARE(int(k.low), low);
        QCOMPARE(int(k.high), high);
    }
}

QTEST_APPLESS_MAIN(TestDecodeText)
#include "tst_decodetext.moc"
