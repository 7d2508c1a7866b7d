#include "kangxi.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// A small file in the edition's shape, with its defects: front matter, a stand-in headword,
// page breaks and notes inside the text, glyph references, private-use glyphs, U+FEFF, 𡘋,
// 〔增〕 markers, a 注音 inside <t>, a headword with no usable code point.
static const char fixture[] = R"(<xml src="kx01-01-01.xml">
<pb ed="twsj" id="0000"/>
<wh n="k000000" unicode=" " wid="000">開放康熙字典開始</wh>
<t>
</t>
<juan n="01-01-01">子集上</juan>
<part>尸部</part>
<wh n="k000000" unicode="5C4E" wid="025">屎</wh>
<sc n="9"/>
<ps n="尸部6畫"/>
<zy>ㄕˇ,ㄒ〡-</zy>
<an><ch n="k000000" unicode="00" aid="001">&kxr-00001;</ch><ch n="k000000" unicode="5F0C" aid="002">一</ch></an>
<t>
<ph/>{BOM}《甲韻》：式視切，𡘋音豕。糞也<note n="(案，乙本作「某」[某版，頁12]) --"/>。
<d/>又，星名。
<pb ed="wyd" id="001b"/>
<d/>又，作&kxr-01192;，或作{PUA}。
<ph/>又，許夷切──呻也。
</t>
〔增〕<wh n="k000000" unicode="4E46" wid="003">久</wh>
<ps n="丿部2畫"/>
<t>
<d/>《乙書》：俗久字。【丙書】云然。
</t>
<wh n="k000000" unicode="000" wid="004">丒</wh>
<ps n="一部3畫"/>
<t>
<zy>ㄔㄡˇ</zy>
<d/>《丁書》：同丑。<note n="(案，*) --"/>
</t>
<wh n="k000000" unicode="F400" wid="005"></wh>
<t>
<d/>私用字。
</t>
<wh n="k000000" unicode="2AC55" wid="006">&kxr-01629;</wh>
<ps n="一部4畫"/>
<t>
<d/>《戊書》：音未詳。
</t>
<wh n="k000000" unicode="4E47" wid="007">乇</wh>
<t>
</t>
<wh wid="057">1559頁全本完</wh>
<t>
全本完。
</t>
)";

static const char appendix[] = R"(<xml src="kx02-01.xml">
<wh n="kby0000" unicode="5c4e" wid="001">屎</wh>
<ps n="尸部6畫"/>
<t>
<d/>《己書》：又一說。
</t>
)";

// The fixture with the invisible characters put in.
static QString fixtureText()
{
    return QString::fromUtf8(fixture)
        .replace(QStringLiteral("{BOM}"), QChar(0xfeff))
        .replace(QStringLiteral("{PUA}"), QChar(0xf1a4));
}

static QString shown(const QString &entry)
{
    return QString(entry).replace(QStringLiteral("\r\n"), QStringLiteral("↵"));
}

class TestKangxi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanText_data();
    void cleanText();
    void zhuyin_data();
    void zhuyin();
    void parsesEntries();
    void headwordsOfOneCharacterAreJoined();
    void everyEntryIsClean();
    void loadsFilesInListOrder();
    void missingFileIsAnError();
    void realEdition_data();
    void realEdition();

private:
    QHash<char32_t, QString> parsed() const
    {
        QHash<char32_t, QString> entries;
        parseKangxiXml(fixtureText(), &entries);
        return entries;
    }
};

void TestKangxi::cleanText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");
    QTest::newRow("glyph reference")
        << QStringLiteral("作&kxr-01192;。") << QStringLiteral("作□。");
    QTest::newRow("reference without & and ;")
        << QStringLiteral("案，kxr-01059即才字") << QStringLiteral("案，□即才字");
    QTest::newRow("odd reference")
        << QStringLiteral("原作&kxr-00251-twsj;") << QStringLiteral("原作□");
    QTest::newRow("other entity") << QStringLiteral("甲&foo;乙") << QStringLiteral("甲□乙");
    QTest::newRow("private use") << QStringLiteral("或作\uF1A4。") << QStringLiteral("或作□。");
    QTest::newRow("supplementary private use")
        << QStringLiteral("甲") + QString::fromUcs4(U"\U000F0001", 1) << QStringLiteral("甲□");
    QTest::newRow("BOM") << QStringLiteral("\uFEFF同萬。") << QStringLiteral("同萬。");
    QTest::newRow("竝") << QStringLiteral("𡘋音豕") << QStringLiteral("竝音豕");
    QTest::newRow("sub-entry brackets")
        << QStringLiteral("【博古圖】王命") << QStringLiteral("《博古圖》王命");
    QTest::newRow("sense numbers")
        << QStringLiteral("①甲⒉乙⑾丙") << QStringLiteral("（1）甲（2）乙（11）丙");
    QTest::newRow("blanks and marks")
        << QStringLiteral("★詳 丨\u3000部\t") << QStringLiteral("詳丨部");
    QTest::newRow("radical symbol") << QStringLiteral("\u2F4F棳") << QStringLiteral("毋棳");
    QTest::newRow("extension B stays") << QStringLiteral("𠆤") << QStringLiteral("𠆤");
}

void TestKangxi::cleanText()
{
    QFETCH(QString, text);
    QFETCH(QString, clean);
    QCOMPARE(cleanKangxiText(text), clean);
}

void TestKangxi::zhuyin_data()
{
    QTest::addColumn<QString>("zy");
    QTest::addColumn<QString>("readable");
    QTest::newRow("two readings") << QStringLiteral("ㄕˇ,ㄒㄧ-") << QStringLiteral("ㄕˇ、ㄒㄧ");
    QTest::newRow("label and 〡") << QStringLiteral("注音：ㄑ〡ㄡˊ") << QStringLiteral("ㄑㄧㄡˊ");
    QTest::newRow("blank before tone")
        << QStringLiteral("ㄒㄩㄣ\u3000ˊ") << QStringLiteral("ㄒㄩㄣˊ");
    QTest::newRow("empty") << QString() << QString();
}

void TestKangxi::zhuyin()
{
    QFETCH(QString, zy);
    QFETCH(QString, readable);
    QCOMPARE(cleanKangxiZhuyin(zy), readable);
}

void TestKangxi::parsesEntries()
{
    const QHash<char32_t, QString> entries = parsed();
    // Front matter, the end marker, a private-use headword and an empty text give nothing.
    QCOMPARE(entries.size(), 4);
    QVERIFY(!entries.contains(0x4e47));

    QCOMPARE(shown(entries.value(0x5c4e)),
             QStringLiteral("【康熙字典】尸部六畫。注音：ㄕˇ、ㄒㄧ。古文：□、弌。↵"
                            "《甲韻》：式視切，竝音豕。糞也（案，乙本作「某」）。↵"
                            "又，星名。↵"
                            "又，作□，或作□。↵"
                            "↵"
                            "又，許夷切──呻也。"));
    // The unicode attribute names the true headword, not the stand-in written inline.
    QCOMPARE(shown(entries.value(0x4e46)),
             QStringLiteral("【康熙字典】丿部二畫。↵《乙書》：俗久字。《丙書》云然。"));
    QVERIFY(!entries.contains(0x4e45));
    // No usable attribute: the inline character; a 注音 inside the text goes to the header;
    // a note that says nothing is dropped.
    QCOMPARE(shown(entries.value(0x4e12)),
             QStringLiteral("【康熙字典】一部三畫。注音：ㄔㄡˇ。↵《丁書》：同丑。"));
    // A glyph reference as headword, with the attribute naming it.
    QCOMPARE(shown(entries.value(0x2ac55)),
             QStringLiteral("【康熙字典】一部四畫。↵《戊書》：音未詳。"));
}

void TestKangxi::headwordsOfOneCharacterAreJoined()
{
    QHash<char32_t, QString> entries = parsed();
    parseKangxiXml(QString::fromUtf8(appendix), &entries);
    const QString entry = entries.value(0x5c4e);
    QVERIFY(entry.startsWith(kangxiLabel()));
    QCOMPARE(entry.count(kangxiLabel()), 1);
    QVERIFY2(
        entry.endsWith(QStringLiteral("呻也。\r\n\r\n〔補遺〕尸部六畫。\r\n《己書》：又一說。")),
        qPrintable(shown(entry)));
}

void TestKangxi::everyEntryIsClean()
{
    const QHash<char32_t, QString> entries = parsed();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QString &e = it.value();
        const QString name = shown(e);
        QVERIFY2(e.startsWith(kangxiLabel()), qPrintable(name));
        QVERIFY2(e.count(QStringLiteral("【")) == 1, qPrintable(name));
        for (const QString &bad :
             {QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("&"), QStringLiteral("kxr"),
              QStringLiteral("\uFEFF"), QStringLiteral("𡘋"), QStringLiteral("〔增〕"),
              QStringLiteral("\r\n\r\n\r\n"), QStringLiteral("\n\n")})
            QVERIFY2(!e.contains(bad), qPrintable(name + QStringLiteral(" holds ") + bad));
        QVERIFY2(!e.endsWith(QStringLiteral("\n")), qPrintable(name));
    }
}

void TestKangxi::loadsFilesInListOrder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString xml = dir.filePath(QStringLiteral("ksanaforge-kangxizidian/xml"));
    QVERIFY(QDir().mkpath(xml));
    auto write = [&](const QString &name, const QByteArray &content) {
        QFile f(xml + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    // The appendix comes first in the list, so its text comes first; no newline after the last.
    write(QStringLiteral("kangxizidian.lst"), "kx02-01.xml\nkx01-01-01.xml");
    write(QStringLiteral("kx02-01.xml"), appendix);
    write(QStringLiteral("kx01-01-01.xml"), fixtureText().toUtf8());
    // The main file as the source ships it, compressed.
    QCOMPARE(QProcess::execute(QStringLiteral("xz"), {xml + QStringLiteral("/kx01-01-01.xml")}), 0);
    QVERIFY(QFile::exists(xml + QStringLiteral("/kx01-01-01.xml.xz")));

    SourcePaths paths;
    paths.dictdata = dir.path();
    QHash<char32_t, QString> entries;
    QString error;
    QVERIFY2(loadKangxi(paths, &entries, &error), qPrintable(error));
    QCOMPARE(entries.size(), 4);
    const QString e = entries.value(0x5c4e);
    QVERIFY2(e.startsWith(QStringLiteral(
                 "【康熙字典】〔補遺〕尸部六畫。\r\n《己書》：又一說。\r\n\r\n尸部六畫。")),
             qPrintable(shown(e)));
}

void TestKangxi::missingFileIsAnError()
{
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("ksanaforge-kangxizidian/xml"));
    QVERIFY(QDir().mkpath(xml));
    QFile list(xml + QStringLiteral("/kangxizidian.lst"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("kx09-99.xml\n");
    list.close();
    SourcePaths paths;
    paths.dictdata = dir.path();
    QHash<char32_t, QString> entries;
    QString error;
    QVERIFY(!loadKangxi(paths, &entries, &error));
    QVERIFY2(error.contains(QStringLiteral("kx09-99.xml")), qPrintable(error));

    paths.dictdata = dir.filePath(QStringLiteral("nowhere"));
    error.clear();
    QVERIFY(!loadKangxi(paths, &entries, &error));
    QVERIFY(error.contains(QStringLiteral("kangxizidian.lst")));
}

// The edition itself, where it is at hand: the entries the dictionary will show.
void TestKangxi::realEdition_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("holds");
    QTest::newRow("屎") << QStringLiteral("屎")
                        << QStringLiteral("【康熙字典】尸部六畫。注音：ㄕˇ、ㄒㄧ。\r\n《廣韻》")
                        << QStringLiteral("\r\n\r\n又，《玉篇》：許夷切");
    QTest::newRow("鋁") << QStringLiteral("鋁") << QStringLiteral("【康熙字典】金部七畫。")
                        << QStringLiteral("與鑢同");
    QTest::newRow("乆 (stand-in 久)")
        << QStringLiteral("乆") << QStringLiteral("【康熙字典】丿部二畫。")
        << QStringLiteral("俗久字");
    QTest::newRow("一 (古文)") << QStringLiteral("一")
                               << QStringLiteral("【康熙字典】一部。注音：ㄧ。古文：弌。")
                               << QStringLiteral("竝漪入聲");
    QTest::newRow("丁 (notes)") << QStringLiteral("丁") << QStringLiteral("【康熙字典】一部一畫。")
                                << QStringLiteral("（案，應作《物類相感志》）");
    QTest::newRow("補遺") << QStringLiteral("𥢇")
                          << QStringLiteral("【康熙字典】〔補遺〕禾部十一畫。")
                          << QStringLiteral("小束也");
    QTest::newRow("備考") << QStringLiteral("𤢃")
                          << QStringLiteral("【康熙字典】〔備考〕犬部十二畫。")
                          << QStringLiteral("與獢同");
    QTest::newRow("main and 備考")
        << QStringLiteral("靵") << QStringLiteral("【康熙字典】革部四畫。")
        << QStringLiteral("\r\n\r\n〔備考〕革部四畫。");
}

void TestKangxi::realEdition()
{
    static QHash<char32_t, QString> entries;
    if (entries.isEmpty()) {
        SourcePaths paths;
        paths.dictdata = QStringLiteral(YANLAN_DICTDATA);
        if (!QFile::exists(paths.inDictdata(QStringLiteral("ksanaforge-kangxizidian"))))
            QSKIP("the 康熙字典 source is not at hand");
        QString error;
        QVERIFY2(loadKangxi(paths, &entries, &error), qPrintable(error));
        QVERIFY(entries.size() > 46000);
        qsizetype boxes = 0;
        for (const QString &e : std::as_const(entries)) {
            if (e.contains(QLatin1Char('&')) || e.contains(QLatin1Char('<')) ||
                e.contains(QStringLiteral("kxr")) || e.count(QStringLiteral("【")) != 1)
                QFAIL(qPrintable(QStringLiteral("not clean: ") + shown(e)));
            boxes += e.count(QStringLiteral("□"));
        }
        // The glyph references are shown, not dropped.
        QVERIFY(boxes > 2000);
    }
    QFETCH(QString, character);
    QFETCH(QString, begins);
    QFETCH(QString, holds);
    const QString e = entries.value(character.toUcs4().first());
    QVERIFY2(e.startsWith(begins), qPrintable(shown(e)));
    QVERIFY2(e.contains(holds), qPrintable(shown(e)));
}

QTEST_APPLESS_MAIN(TestKangxi)
#include "tst_kangxi.moc"
