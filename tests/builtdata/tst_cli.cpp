// yanlan-cli end to end, on the data.db and tables the build made.

#include <QJsonArray>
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
    void characterBatchFromStandardInput();
    void otherBatchesFromStandardInput_data();
    void otherBatchesFromStandardInput();
    void readings_data();
    void readings();
    void annotation();
    void nothingFoundAndUsageErrors_data();
    void nothingFoundAndUsageErrors();
    void versionNamesTheData();
};

void TestCli::characterEntry()
{
    const Run r = cli({QStringLiteral("--json"), QStringLiteral("zi"), QStringLiteral("好")});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = json(r);
    QCOMPARE(o[QStringLiteral("char")].toString(), QStringLiteral("好"));
    QCOMPARE(o[QStringLiteral("radical")].toString(), QStringLiteral("女"));
    QCOMPARE(o[QStringLiteral("radicalStrokes")], QJsonValue(3));
    QCOMPARE(o[QStringLiteral("totalStrokes")], QJsonValue(6));
    QCOMPARE(o[QStringLiteral("residualStrokes")], QJsonValue(3));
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

    // Options anywhere, help everywhere.
    QCOMPARE(cli({QStringLiteral("zi"), QStringLiteral("--json"), QStringLiteral("好")}).out,
             r.out);
    const Run help = cli({QStringLiteral("zi"), QStringLiteral("好"), QStringLiteral("-h")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.contains(QStringLiteral("zi [--next|--previous] 字|-")),
             qPrintable(help.out));
}

void TestCli::nextAndPrevious()
{
    const Run next = cli({QStringLiteral("--json"), QStringLiteral("zi"), QStringLiteral("--next"),
                          QStringLiteral("好")});
    QCOMPARE(next.exitCode, 0);
    const QString after = json(next)[QStringLiteral("char")].toString();
    QCOMPARE(after.size(), 1);
    QVERIFY(after != QStringLiteral("好"));
    // Previous leaves 好's records, which stand together; next from there comes back to 好.
    const Run back = cli({QStringLiteral("--json"), QStringLiteral("zi"),
                          QStringLiteral("--previous"), QStringLiteral("好")});
    QCOMPARE(back.exitCode, 0);
    const QString before = json(back)[QStringLiteral("char")].toString();
    QCOMPARE(before.size(), 1);
    QVERIFY(before != QStringLiteral("好"));
    const Run again =
        cli({QStringLiteral("--json"), QStringLiteral("zi"), QStringLiteral("--next"), before});
    QCOMPARE(json(again)[QStringLiteral("char")].toString(), QStringLiteral("好"));
}

void TestCli::characterBatchFromStandardInput()
{
    // One answer a line, in order; a line not found is answered too and makes the status 1;
    // without --json, a blank line stands between entries.
    Run r = cli({QStringLiteral("--json"), QStringLiteral("zi"), QStringLiteral("-")},
                QStringLiteral("好\r\n天\na\n人").toUtf8());
    QCOMPARE(r.exitCode, 1);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QStringList chars;
    for (const QString &line : lines)
        chars << QJsonDocument::fromJson(line.toUtf8()).object()[QStringLiteral("char")].toString();
    QCOMPARE(chars, (QStringList{QStringLiteral("好"), QStringLiteral("天"), QString(),
                                 QStringLiteral("人")}));
    r = cli({QStringLiteral("zi"), QStringLiteral("-")}, QStringLiteral("好\n天\n").toUtf8());
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.startsWith(QStringLiteral("【好】 hǎo\n")));
    QVERIFY2(r.out.contains(QStringLiteral("\n\n【天】 tiān\n")), qPrintable(r.out));
    QVERIFY(!r.out.contains(QStringLiteral("\n\n\n")));
}

void TestCli::otherBatchesFromStandardInput_data()
{
    // One JSON line for every line of input, in order: the answer's `field` (an array gives its
    // first item), or the status of an answer that is not found. A blank line is "empty" and
    // changes no exit status.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("answers");
    const auto row = [](const char *args, const char *input, int exitCode, const char *field,
                        const char *answers) {
        QTest::newRow(args) << QString::fromUtf8(args).split(u' ') << QString::fromUtf8(input)
                            << exitCode << QString::fromUtf8(field)
                            << QString::fromUtf8(answers).split(u'|');
    };
    row("py", "银行\r\n\n天，A\n", 0, "pinyin", "yín xínɡ |empty|tiān ，A");
    row("py --char", "行\n银行", 1, "pinyin", "xínɡ|notFound");
    row("ci --exact", "银行\n没有这样的词语\n天空", 1, "items", "银行|notFound|天空");
    row("ci --show", "银行\n", 0, "text", "词语： 银行");
    row("cy --prefix", "一心一\n", 0, "items", "一心一德");
    row("cy --show", "一心一意\n天天向上好\n", 1, "text", "成语：  一心一意|notFound");
    row("zhuyin --window cy", "银行\n好", 0, "text", "yín hánɡ |hǎo ");
    row("pinyin --syllable", "m\nlv", 0, "items", "呣|律");
    row("bushou --total 2", "一\n龘", 1, "items", "七|notFound");
    row("bushou --group", "一画", 0, "items", "丶");
    row("bihua", "48\n三\n34", 1, "items", "龘|refused|notFound");
}

void TestCli::otherBatchesFromStandardInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(int, exitCode);
    QFETCH(QString, field);
    QFETCH(QStringList, answers);
    const Run r =
        cli(QStringList{QStringLiteral("--json")} + args + QStringList{QStringLiteral("-")},
            input.toUtf8());
    QCOMPARE(r.exitCode, exitCode);
    QStringList got;
    for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        if (o[QStringLiteral("status")].toString() != QLatin1String("found")) {
            got << o[QStringLiteral("status")].toString();
            continue;
        }
        const QJsonValue v = o[field];
        const QString first = v.isArray() ? v.toArray().first().toString() : v.toString();
        got << first.section(QLatin1Char('\r'), 0, 0);
    }
    QCOMPARE(got, answers);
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
    // The word and idiom windows read words as the character window does; the text comes from
    // standard input.
    r = cli({QStringLiteral("zhuyin"), QStringLiteral("--window"), QStringLiteral("ci"),
             QStringLiteral("-")},
            QStringLiteral("银行").toUtf8());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("yín hánɡ \n银   行  \n"));
    r = cli({QStringLiteral("zhuyin"), QStringLiteral("--window"), QStringLiteral("cy"),
             QStringLiteral("银行")});
    QCOMPARE(r.out, QStringLiteral("yín hánɡ \n银   行  \n"));
}

void TestCli::nothingFoundAndUsageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHolds");
    // What the window refuses without a word, the terminal refuses with one line saying why.
    QTest::newRow("refused letter")
        << QStringList{QStringLiteral("zi"), QStringLiteral("a")} << 1
        << QStringLiteral("不查“a”：半角的字母、数字、空格和符号不是汉字\n");
    QTest::newRow("refused full-width symbol")
        << QStringList{QStringLiteral("zi"), QStringLiteral("，")} << 1
        << QStringLiteral("不查“，”：全角的符号、字母和数字不是汉字\n");
    QTest::newRow("refused outside the code page")
        << QStringList{QStringLiteral("zi"), QStringLiteral("𠀀")} << 1
        << QStringLiteral("不查“𠀀”：它不在字典所用的 GBK 字符集里\n");
    QTest::newRow("not in the dictionary")
        << QStringList{QStringLiteral("zi"), QString(QChar(0xfa0c))} << 1
        << QStringLiteral("没有找到你所要查找的字！");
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
    QVERIFY2(r.err.contains(stderrHolds), qPrintable(r.err));
    if (exitCode == 1) // one line
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
}

// The build records when the data was made and a digest of its inputs; --version shows both.
void TestCli::versionNamesTheData()
{
    const Run r = cli({QStringLiteral("--version")});
    QCOMPARE(r.exitCode, 0);
    static const QRegularExpression stamp(
        QStringLiteral("词典数据：\\d{4}-\\d\\d-\\d\\dT[\\d:]+Z 生成，摘要 [0-9a-f]{16}\n"));
    QVERIFY2(stamp.match(r.out).hasMatch(), qPrintable(r.out));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
