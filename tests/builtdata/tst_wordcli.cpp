// The word, idiom and full-text commands of yanlan-cli end to end, on the data.db the build made.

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

Run cli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(YANLAN_CLI), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QStringList items(const Run &r)
{
    QStringList out;
    const QJsonArray a =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("items")).toArray();
    for (const QJsonValue &v : a)
        out << v.toString();
    return out;
}

QString shown(const Run &r)
{
    return QJsonDocument::fromJson(r.out.toUtf8())
        .object()
        .value(QStringLiteral("text"))
        .toString();
}

} // namespace

class TestWordCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void words();
    void idioms();
    void fullText();
    void readAsPinyinOrSimplified_data();
    void readAsPinyinOrSimplified();
    void errors_data();
    void errors();
};

void TestWordCli::words()
{
    Run r = cli({QStringLiteral("ci"), QStringLiteral("银行")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(!r.out.isEmpty());
    for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QCOMPARE(line, QStringLiteral("银行"));
    // The word's own reading, where py reads each character alone.
    r = cli({QStringLiteral("--json"), QStringLiteral("ci"), QStringLiteral("--show"),
             QStringLiteral("银行")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(
        shown(r).startsWith(QStringLiteral("词语： 银行\r\n\r\n拼音： yín hánɡ \r\n\r\n解释： ")),
        qPrintable(shown(r)));
    r = cli({QStringLiteral("py"), QStringLiteral("银行")});
    QCOMPARE(r.out, QStringLiteral("yín xínɡ \n"));

    r = cli({QStringLiteral("--json"), QStringLiteral("ci"), QStringLiteral("--prefix"),
             QStringLiteral("一心")});
    const QStringList prefixed = items(r);
    QVERIFY(prefixed.contains(QStringLiteral("一心一意")));
    for (const QString &w : prefixed)
        QVERIFY2(w.startsWith(QStringLiteral("一心")), qPrintable(w));

    r = cli({QStringLiteral("--json"), QStringLiteral("ci"), QStringLiteral("--contains"),
             QStringLiteral("天")});
    const QStringList containing = items(r);
    QVERIFY(containing.size() > 1000);
    QVERIFY(containing.contains(QStringLiteral("天空")) &&
            containing.contains(QStringLiteral("今天")));
    for (const QString &w : containing)
        QVERIFY2(w.contains(QStringLiteral("天")), qPrintable(w));
}

void TestWordCli::idioms()
{
    Run r = cli({QStringLiteral("--json"), QStringLiteral("cy"), QStringLiteral("一心")});
    QCOMPARE(r.exitCode, 0);
    const QStringList found = items(r);
    QVERIFY(found.contains(QStringLiteral("一心一意")));
    for (const QString &i : found)
        QVERIFY2(i.startsWith(QStringLiteral("一心")), qPrintable(i));
    r = cli({QStringLiteral("--json"), QStringLiteral("cy"), QStringLiteral("--contains"),
             QStringLiteral("天")});
    QVERIFY(items(r).contains(QStringLiteral("一手遮天")));
    r = cli({QStringLiteral("cy"), QStringLiteral("--show"), QStringLiteral("一心一意")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(
        r.out.startsWith(QStringLiteral("成语：  一心一意\n\n拼音：  yī xīn yī yì \n\n解释：  ")),
        qPrintable(r.out));
}

void TestWordCli::fullText()
{
    const Run third = cli({QStringLiteral("--json"), QStringLiteral("qw"),
                           QStringLiteral("--scope"), QStringLiteral("1"), QStringLiteral("天")});
    QCOMPARE(third.exitCode, 0);
    const Run all = cli({QStringLiteral("--json"), QStringLiteral("qw"), QStringLiteral("天")});
    QCOMPARE(all.exitCode, 0);
    // The whole table holds more than its first third, which it begins with.
    QVERIFY(items(all).size() > items(third).size());
    QCOMPARE(items(all).mid(0, int(items(third).size())), items(third));
}

void TestWordCli::readAsPinyinOrSimplified_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("within"); // the word is among the first so many items
    QTest::addColumn<QString>("readAs");
    QTest::addColumn<QString>("searched");
    auto row = [](const char *name, std::initializer_list<const char *> args, const char *word,
                  int within, const char *readAs, const char *searched) {
        QStringList list;
        for (const char *a : args)
            list << QString::fromUtf8(a);
        QTest::newRow(name) << list << QString::fromUtf8(word) << within
                            << QString::fromUtf8(readAs) << QString::fromUtf8(searched);
    };
    row("run together", {"ci", "yinhang"}, "银行", 1, "pinyin", "yin hang");
    row("blank", {"ci", "yin hang"}, "银行", 1, "pinyin", "yin hang");
    row("tone digits", {"ci", "yin2hang2"}, "银行", 1, "pinyin", "yín háng");
    row("tone marks", {"ci", "yín háng"}, "银行", 1, "pinyin", "yín háng");
    row("one tone", {"ci", "yin2 hang"}, "银行", 1, "pinyin", "yín hang");
    row("apostrophe", {"ci", "xi'an"}, "西安", 1, "pinyin", "xi an");
    row("two readings", {"ci", "xian"}, "西安", 10, "pinyin", "xian / xi an");
    row("ü", {"ci", "lüse"}, "绿色", 1, "pinyin", "lü se");
    row("v", {"ci", "lvse"}, "绿色", 1, "pinyin", "lü se");
    row("u:", {"ci", "nu:er"}, "女儿", 1, "pinyin", "nü er");
    row("initials", {"ci", "yh"}, "银行", 5, "pinyin", "y h");
    row("initials, common", {"ci", "zg"}, "中国", 1, "pinyin", "z g");
    row("beginning", {"ci", "--prefix", "yinhang"}, "银行", 1, "pinyin", "yin hang");
    row("text of a word", {"ci", "--contains", "OK"}, "卡拉OK", 1, "pinyin", "o k");
    row("idiom", {"cy", "yixinyiyi"}, "一心一意", 1, "pinyin", "yi xin yi yi");
    row("idiom initials", {"cy", "yjzq"}, "一见钟情", 1, "pinyin", "y j z q");
    row("traditional word", {"ci", "銀行"}, "银行", 1, "simplified", "银行");
    row("traditional, beginning", {"ci", "--prefix", "學習"}, "学习", 1, "simplified", "学习");
    row("traditional idiom", {"cy", "一見鍾情"}, "一见钟情", 1, "simplified", "一见钟情");
}

// The terminal reads a query as the windows do, and says how in its answer.
void TestWordCli::readAsPinyinOrSimplified()
{
    QFETCH(QStringList, args);
    QFETCH(QString, word);
    QFETCH(int, within);
    QFETCH(QString, readAs);
    QFETCH(QString, searched);
    const Run r = cli(QStringList{QStringLiteral("--json")} + args);
    QCOMPARE(r.exitCode, 0);
    const QStringList found = items(r);
    QVERIFY2(found.mid(0, within).contains(word), qPrintable(found.mid(0, 10).join(u' ')));
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(o.value(QStringLiteral("readAs")).toString(), readAs);
    QCOMPARE(o.value(QStringLiteral("searched")).toString(), searched);
    // Without --json the note goes to standard error, the list alone to standard output.
    const Run plain = cli(args);
    QCOMPARE(plain.out.split(u'\n', Qt::SkipEmptyParts), found);
    QVERIFY2(plain.err.contains(searched), qPrintable(plain.err));
}

void TestWordCli::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHolds");
    QTest::newRow("no word") << QStringList{QStringLiteral("ci")} << 2 << QStringLiteral("ci");
    QTest::newRow("two modes") << QStringList{QStringLiteral("ci"), QStringLiteral("--exact"),
                                              QStringLiteral("--prefix"), QStringLiteral("天")}
                               << 2 << QString();
    QTest::newRow("bad scope") << QStringList{QStringLiteral("qw"), QStringLiteral("--scope"),
                                              QStringLiteral("4"), QStringLiteral("天")}
                               << 2 << QStringLiteral("--scope");
    QTest::newRow("word not found")
        << QStringList{QStringLiteral("ci"), QStringLiteral("不是词语的'--")} << 1
        << QStringLiteral("抱歉，本电子字典中未加入你所要查找的词：不是词语的'--");
    QTest::newRow("idiom pattern") << QStringList{QStringLiteral("cy"), QStringLiteral("一*不")}
                                   << 1 << QStringLiteral("本字典中未加入此成语！");
    QTest::newRow("idiom not there")
        << QStringList{QStringLiteral("cy"), QStringLiteral("--show"), QStringLiteral("天天向上好")}
        << 1 << QStringLiteral("本字典中未加入此成语！");
    QTest::newRow("text not there")
        << QStringList{QStringLiteral("qw"), QStringLiteral("--scope"), QStringLiteral("1"),
                       QStringLiteral("不会有的文字ZZ")}
        << 1 << QStringLiteral("抱歉，本电子字典中未加入你所要查找的词语！");
}

void TestWordCli::errors()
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

QTEST_GUILESS_MAIN(TestWordCli)
#include "tst_wordcli.moc"
