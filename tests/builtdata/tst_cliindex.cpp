// The index commands of yanlan-cli end to end, on the tables the build made.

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

QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}
} // namespace

class TestCliIndex : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lists_data();
    void lists();
    void sameList_data();
    void sameList();
    void json();
    void emptyAndUsage_data();
    void emptyAndUsage();
    void handwriting_data();
    void handwriting();
};

// The items as a reader sees them in the windows, in their order (the built tables').
void TestCliIndex::lists_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("initial a") << words("pinyin a") << words("a ai an ang ao");
    QTest::newRow("initial h, not zh") << words("pinyin h")
                                       << words("ha hai han hang hao he hei hen heng hong hou "
                                                "hu hua huai huan huang hui hun huo");
    QTest::newRow("syllable m") << words("pinyin --syllable m") << words("呣 呒 嘸");
    QTest::newRow("radical 一, residual 7") << words("bushou 一 --residual 7") << words("丧 並");
    QTest::newRow("radical 一, total 2")
        << words("bushou 一 --total 2") << words("七 丁 丂 丆 丄 丅");
    QTest::newRow("cross reference") << words("bushou 爿(见丬)") << words("牀 牁 牂 牃 牄 牅 牆");
    QTest::newRow("group 一画") << words("bushou --group 一画") << words("丶 一 丨 丿 乙");
    QTest::newRow("group 二画 draws the variant")
        << words("bushou --group 二画")
        << words("亠 冫 冖 讠 二 十 厂 匚 卜 刂 冂 八 人 亻 勹 ⺈(见刀) 儿 几 厶 又 廴 卩 "
                 "阝（左） 阝（右） 凵 刀 力 ⺋(见卩)");
    QTest::newRow("stroke 48") << words("bihua 48") << words("龘");
}

void TestCliIndex::lists()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, items);
    const Run r = cli(args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, items.join(u' ') + u'\n');
}

void TestCliIndex::sameList_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("sameAs");
    QTest::newRow("lü as lv") << words("pinyin --syllable lü") << words("pinyin --syllable lv");
    QTest::newRow("lüe as lue") << words("pinyin --syllable lüe") << words("pinyin --syllable lue");
    QTest::newRow("nü as nv") << words("pinyin --syllable nü") << words("pinyin --syllable nv");
    QTest::newRow("人 as 亻") << words("bushou 人") << words("bushou 亻");
    // Radicals as people type them: bare, or with the index's brackets in either width.
    QTest::newRow("爿(见丬) as 丬") << words("bushou 爿(见丬)") << words("bushou 丬");
    QTest::newRow("爿 as 丬") << words("bushou 爿") << words("bushou 丬");
    QTest::newRow("爿（见丬） as 丬") << words("bushou 爿（见丬）") << words("bushou 丬");
    QTest::newRow("車 as 车") << words("bushou 車") << words("bushou 车");
    QTest::newRow("阝(左) as 阝（左）") << words("bushou 阝(左)") << words("bushou 阝（左）");
    QTest::newRow("⺈(见刀) as 刀") << words("bushou ⺈(见刀)") << words("bushou 刀");
    QTest::newRow("stored variant as 刀")
        << QStringList{QStringLiteral("bushou"), QStringLiteral("\ue81c(见刀)")}
        << words("bushou 刀");
}

void TestCliIndex::sameList()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, sameAs);
    const Run a = cli(args);
    QCOMPARE(a.exitCode, 0);
    QCOMPARE(a.out, cli(sameAs).out);
}

void TestCliIndex::json()
{
    Run r = cli(words("--json bihua 1"));
    QCOMPARE(r.exitCode, 0);
    const QJsonArray items = QJsonDocument::fromJson(r.out.toUtf8())[u"items"].toArray();
    QCOMPARE(items.first().toString(), QStringLiteral("一"));
    QVERIFY(items.size() >= 9);
    for (const QJsonValue &v : items)
        QCOMPARE(v.toString().size(), 1);

    // 3 and 13 strokes share no character.
    const QStringList three = cli(words("bihua 3")).out.trimmed().split(u' ');
    const QStringList thirteen = cli(words("bihua 13")).out.trimmed().split(u' ');
    QVERIFY(three.contains(QStringLiteral("三")));
    for (const QString &c : thirteen)
        QVERIFY2(!three.contains(c), qPrintable(c));

    r = cli(words("--json bushou 一 --residual 11"));
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out.trimmed(),
             QStringLiteral(
                 R"({"status":"notFound","input":"一","message":"“一”部没有部首外 11 画的字"})"));
}

void TestCliIndex::emptyAndUsage_data()
{
    // Nothing found is said on standard error, as a usage error is.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHolds");
    QTest::newRow("radical the index lacks")
        << words("bushou 龘") << 1 << QStringLiteral("部首索引中没有“龘”\n");
    QTest::newRow("initial without a group") << words("pinyin i") << 1 << QString();
    QTest::newRow("part of a syllable") << words("pinyin --syllable g") << 1 << QString();
    QTest::newRow("total none has") << words("bushou 一 --total 11") << 1 << QString();
    QTest::newRow("stroke count without entry") << words("bihua 34") << 1 << QString();
    QTest::newRow("0 is no count") << words("bihua 0") << 1 << QString();
    QTest::newRow("unknown group") << words("bushou --group 十三画") << 1 << QString();
    QTest::newRow("pinyin without argument") << words("pinyin") << 2 << QString();
    QTest::newRow("syllable without value") << words("pinyin --syllable") << 2 << QString();
    QTest::newRow("both filters") << words("bushou 一 --residual 1 --total 2") << 2 << QString();
    QTest::newRow("residual not a number") << words("bushou 一 --residual x") << 2 << QString();
    QTest::newRow("group and radical") << words("bushou 一 --group 一画") << 2 << QString();
    QTest::newRow("stroke count not a number") << words("bihua 三") << 2 << QString();
    QTest::newRow("two stroke counts") << words("bihua 1 2") << 2 << QString();
}

void TestCliIndex::emptyAndUsage()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHolds);
    const Run r = cli(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    QVERIFY(!r.err.isEmpty());
    QVERIFY2(r.err.contains(stderrHolds), qPrintable(r.err));
}

// 十 written on a screen 200 pixels high; a line of candidates, or a usage error for what is not
// strokes.
void TestCliIndex::handwriting_data()
{
    const QByteArray shi = "[[[24,90],[70,90],[120,88],[176,88]],[[100,20],[100,70],[100,184]]]";
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("first"); // the first candidate; empty: nothing on standard output
    QTest::newRow("十") << words("shouxie") << shi << 0 << QStringLiteral("十");
    QTest::newRow("十 from -") << words("shouxie -") << shi << 0 << QStringLiteral("十");
    QTest::newRow("十 as JSON") << words("--json shouxie") << shi << 0 << QStringLiteral("十");
    QTest::newRow("no strokes") << words("shouxie") << QByteArray("[]") << 1 << QString();
    QTest::newRow("no strokes as JSON")
        << words("--json shouxie") << QByteArray("[]") << 1 << QString();
    QTest::newRow("not JSON") << words("shouxie") << QByteArray("十") << 2 << QString();
    QTest::newRow("not strokes") << words("shouxie") << QByteArray("[[1,2]]") << 2 << QString();
    QTest::newRow("nothing") << words("shouxie") << QByteArray() << 2 << QString();
    QTest::newRow("an argument") << words("shouxie 十") << shi << 2 << QString();
}

void TestCliIndex::handwriting()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, first);
    const Run r = cli(args, input);
    QCOMPARE(r.exitCode, exitCode);
    // Nothing found is said on standard error, or in the JSON answer.
    const bool json = args.contains(QStringLiteral("--json"));
    QCOMPARE(r.err.isEmpty(), exitCode == 0 || (json && exitCode == 1));
    if (args.contains(QStringLiteral("--json")) && exitCode != 2) {
        const QJsonArray items = QJsonDocument::fromJson(r.out.toUtf8())[u"items"].toArray();
        QCOMPARE(items.isEmpty(), first.isEmpty());
        QCOMPARE(items.isEmpty() ? QString() : items.first().toString(), first);
        return;
    }
    const QStringList candidates = r.out.trimmed().split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(candidates.value(0), first);
    QVERIFY(candidates.size() <= 10);
    QCOMPARE(r.out.count(u'\n'), first.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestCliIndex)
#include "tst_cliindex.moc"
