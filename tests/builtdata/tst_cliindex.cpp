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

Run cli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(YANLAN_CLI), args);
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
    QTest::newRow("爿(见丬) as 丬") << words("bushou 爿(见丬)") << words("bushou 丬");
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
    QCOMPARE(r.out.trimmed(), QStringLiteral(R"({"items":[]})"));
}

void TestCliIndex::emptyAndUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("initial without a group") << words("pinyin i") << 1;
    QTest::newRow("part of a syllable") << words("pinyin --syllable g") << 1;
    QTest::newRow("radical not in the table") << words("bushou 龘") << 1;
    QTest::newRow("total none has") << words("bushou 一 --total 11") << 1;
    QTest::newRow("stroke count without entry") << words("bihua 34") << 1;
    QTest::newRow("0 is no count") << words("bihua 0") << 1;
    QTest::newRow("unknown group") << words("bushou --group 十三画") << 1;
    QTest::newRow("pinyin without argument") << words("pinyin") << 2;
    QTest::newRow("syllable without value") << words("pinyin --syllable") << 2;
    QTest::newRow("both filters") << words("bushou 一 --residual 1 --total 2") << 2;
    QTest::newRow("residual not a number") << words("bushou 一 --residual x") << 2;
    QTest::newRow("group and radical") << words("bushou 一 --group 一画") << 2;
    QTest::newRow("stroke count not a number") << words("bihua 三") << 2;
    QTest::newRow("two stroke counts") << words("bihua 1 2") << 2;
}

void TestCliIndex::emptyAndUsage()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    const Run r = cli(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.isEmpty(), exitCode == 1);
}

QTEST_GUILESS_MAIN(TestCliIndex)
#include "tst_cliindex.moc"
