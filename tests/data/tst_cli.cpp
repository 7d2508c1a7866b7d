// yanlan-cli end to end, on the data.db and tables the build made.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace
{

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run cli(const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess p;
    p.start(QStringLiteral(YANLAN_CLI), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QJsonObject json(const Run &r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void characterEntry();
    void nextAndPrevious();
    void readings_data();
    void readings();
    void annotation();
    void nothingFoundAndUsageErrors_data();
    void nothingFoundAndUsageErrors();
};

void TestCli::characterEntry()
{
    const Run r = cli({QStringLiteral("--json"), QStringLiteral("zi"), QStringLiteral("好")});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = json(r);
    QCOMPARE(o[QStringLiteral("char")].toString(), QStringLiteral("好"));
    QCOMPARE(o[QStringLiteral("radical")].toString(), QStringLiteral("女"));
    QCOMPARE(o[QStringLiteral("radicalStrokes")].toString(), QStringLiteral("3"));
    QCOMPARE(o[QStringLiteral("totalStrokes")].toString(), QStringLiteral("6"));
    QCOMPARE(o[QStringLiteral("residualStrokes")].toString(), QStringLiteral("3"));
    QCOMPARE(o[QStringLiteral("pinyin")].toString(), QStringLiteral("hǎo"));
    QCOMPARE(o[QStringLiteral("inputCode")].toString(), QStringLiteral("vbg"));
    QCOMPARE(o[QStringLiteral("strokeOrder")].toString(), QStringLiteral("折撇横折竖横"));
    const QString e = o[QStringLiteral("explanation")].toString();
    QVERIFY(e.contains(QStringLiteral("\r\n\r\n⒈")));
    QVERIFY(e.contains(QStringLiteral("hào"))); // the second reading's record is joined

    const Run text = cli({QStringLiteral("zi"), QStringLiteral("好")});
    QCOMPARE(text.exitCode, 0);
    QVERIFY(!text.out.contains(QLatin1Char('\r')));
    QVERIFY(text.out.contains(QStringLiteral("vbg")));
}

void TestCli::nextAndPrevious()
{
    const Run next = cli({QStringLiteral("--json"), QStringLiteral("zi"), QStringLiteral("--next"),
                          QStringLiteral("好")});
    QCOMPARE(next.exitCode, 0);
    const QString after = json(next)[QStringLiteral("char")].toString();
    QCOMPARE(after.size(), 1);
    QVERIFY(after != QStringLiteral("好"));
    // 好's records stand together: previous from the last of them lands on one of its own.
    const Run back = cli({QStringLiteral("--json"), QStringLiteral("zi"),
                          QStringLiteral("--previous"), QStringLiteral("好")});
    QCOMPARE(back.exitCode, 0);
    QCOMPARE(json(back)[QStringLiteral("char")].toString(), QStringLiteral("好"));
}

void TestCli::readings_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("pinyin");
    QTest::newRow("text") << QStringList{QStringLiteral("py"), QStringLiteral("银行")}
                          << QStringLiteral("yín xínɡ ");
    QTest::newRow("symbols kept") << QStringList{QStringLiteral("py"), QStringLiteral("天，A")}
                                  << QStringLiteral("tiān ，A");
    QTest::newRow("character") << QStringList{QStringLiteral("py"), QStringLiteral("--char"),
                                              QStringLiteral("行")}
                               << QStringLiteral("xínɡ");
    QTest::newRow("two characters")
        << QStringList{QStringLiteral("py"), QStringLiteral("--char"), QStringLiteral("银行")}
        << QString();
}

void TestCli::readings()
{
    QFETCH(QStringList, args);
    QFETCH(QString, pinyin);
    const Run r = cli(QStringList{QStringLiteral("--json")} + args);
    QCOMPARE(r.exitCode, pinyin.isEmpty() ? 1 : 0);
    QCOMPARE(json(r)[QStringLiteral("pinyin")].toString(), pinyin);
}

void TestCli::annotation()
{
    const QString cr = QStringLiteral("\r");
    Run r = cli({QStringLiteral("--json"), QStringLiteral("zhuyin"), QStringLiteral("银行很好。")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(json(r)[QStringLiteral("text")].toString(),
             QStringLiteral("yín hánɡ hěn hǎo 。 ") + cr + QStringLiteral("银   行  很  好  。 ") +
                 cr);
    // The word window reads words as the character window does, the idiom window character by
    // character; the text comes from standard input.
    r = cli({QStringLiteral("zhuyin"), QStringLiteral("--window"), QStringLiteral("ci"),
             QStringLiteral("-")},
            QStringLiteral("银行").toUtf8());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("yín hánɡ \n银   行  \n"));
    r = cli({QStringLiteral("zhuyin"), QStringLiteral("--window"), QStringLiteral("cy"),
             QStringLiteral("银行")});
    QCOMPARE(r.out, QStringLiteral("yín xínɡ \n银   行  \n"));
}

void TestCli::nothingFoundAndUsageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHolds");
    QTest::newRow("refused letter")
        << QStringList{QStringLiteral("zi"), QStringLiteral("a")} << 1 << QString();
    QTest::newRow("not in the dictionary")
        << QStringList{QStringLiteral("zi"), QString(QChar(0xfa0c))} << 1
        << QStringLiteral("没有找你所要查找的字！");
    QTest::newRow("no command") << QStringList() << 2 << QStringLiteral("缺少命令");
    QTest::newRow("unknown command")
        << QStringList{QStringLiteral("zz")} << 2 << QStringLiteral("未知命令");
    QTest::newRow("unknown window")
        << QStringList{QStringLiteral("zhuyin"), QStringLiteral("--window"), QStringLiteral("xx"),
                       QStringLiteral("好")}
        << 2 << QStringLiteral("--window");
    QTest::newRow("zi without a character")
        << QStringList{QStringLiteral("zi")} << 2 << QStringLiteral("zi");
}

void TestCli::nothingFoundAndUsageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHolds);
    const Run r = cli(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    if (!stderrHolds.isEmpty())
        QVERIFY2(r.err.contains(stderrHolds), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
