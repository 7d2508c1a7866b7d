#include "annotation.h"
#include "rubytext.h"

#include <QtTest>

namespace
{
// Tables in the embedded formats. 钻营's entry has a blank before its reading, so its first
// syllable comes out empty; 空 has an empty reading (a tab right after the character).
const QString kReadings =
    QStringLiteral("银yín 行xínɡ 很hěn 好hǎo 钻zuān 营yínɡ 一yī 阿ā 甲jiǎ 乙yǐ 双shuānɡ 空\t唉āi "
                   "得dé 儿ér 长chánɡ 获huò 婴yīnɡ 地dì 在zài 主zhǔ ");
const QString kWords =
    QStringLiteral("银行yín hánɡ 钻营 zuān yínɡ  阿一ā yī 唉，ài ， 长得zhǎnɡ de "
                   "获得huò dé 婴儿yīnɡ ér \t\t\r\n");
const QString kCr = QStringLiteral("\r");

QStringList strings(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *s : list)
        out.append(QString::fromUtf8(s));
    return out;
}

QString annotate(const QString &source, AnnotationVariant v)
{
    return annotateText(source, v, kReadings, kWords).value_or(QStringLiteral("<abandoned>"));
}
} // namespace

class TestAnnotation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void spacing_data();
    void spacing();
    void variants_data();
    void variants();
    void longLineBreaksAt32Columns();
    void unitsReadAsTheTextDoes_data();
    void unitsReadAsTheTextDoes();
    void rubyCells_data();
    void rubyCells();
    void breaksKeepMarksWithTheirText_data();
    void breaksKeepMarksWithTheirText();
    void abandonedRunGivesNothing();
    void hostileInputNeitherCrashesNorHangs();
};

void TestAnnotation::spacing_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lead");
    QTest::addColumn<int>("trail");
    QTest::newRow("0") << 0 << -1 << 0;
    QTest::newRow("1") << 1 << -1 << 1;
    QTest::newRow("2") << 2 << 0 << 1;
    QTest::newRow("3") << 3 << 0 << 2;
    QTest::newRow("4") << 4 << 1 << 2;
    QTest::newRow("5") << 5 << 1 << 3;
    QTest::newRow("6") << 6 << 2 << 3;
}

void TestAnnotation::spacing()
{
    QFETCH(int, length);
    QFETCH(int, lead);
    QFETCH(int, trail);
    QCOMPARE(annotationLead(length), lead);
    QCOMPARE(annotationTrail(length), trail);
}

void TestAnnotation::variants_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("result");
    const int zi = int(AnnotationVariant::CharacterWindow);
    const int ci = int(AnnotationVariant::WordWindow);
    const int cy = int(AnnotationVariant::IdiomWindow);

    QTest::newRow("empty") << QString() << zi << QString();
    QTest::newRow("word step") << QStringLiteral("银行很好。") << zi
                               << QStringLiteral("yín hánɡ hěn hǎo 。 ") + kCr +
                                      QStringLiteral("银   行  很  好  。 ") + kCr;
    QTest::newRow("word step in the word window")
        << QStringLiteral("银行") << ci
        << QStringLiteral("yín hánɡ ") + kCr + QStringLiteral("银   行  ") + kCr;
    QTest::newRow("word step in the idiom window")
        << QStringLiteral("银行") << cy
        << QStringLiteral("yín hánɡ ") + kCr + QStringLiteral("银   行  ") + kCr;
    QTest::newRow("one-letter first syllable")
        << QStringLiteral("阿一") << zi
        << QStringLiteral("ā yī ") + kCr + QStringLiteral("阿一 ") + kCr;
    QTest::newRow("one-letter single character")
        << QStringLiteral("阿好") << zi
        << QStringLiteral("ā hǎo ") + kCr + QStringLiteral("阿好  ") + kCr;
    // The empty first syllable cannot carry 钻: the character line gets nothing for the pair.
    QTest::newRow("empty syllable of a word")
        << QStringLiteral("钻营好") << zi
        << QStringLiteral(" zuān hǎo ") + kCr + QStringLiteral("好  ") + kCr;
    QTest::newRow("empty reading of a character")
        << QStringLiteral("空好") << ci
        << QStringLiteral(" hǎo ") + kCr + QStringLiteral("好  ") + kCr;
    QTest::newRow("missing character vanishes")
        << QStringLiteral("好龘好") << ci
        << QStringLiteral("hǎo hǎo ") + kCr + QStringLiteral("好  好  ") + kCr;
    QTest::newRow("Latin and symbols")
        << QStringLiteral("A1，") << zi
        << QStringLiteral("A1， ") + kCr + QStringLiteral("A1， ") + kCr;
    // CR ends a pair; the LF after it is dropped; a final line break adds one more empty pair.
    QTest::newRow("line breaks") << QStringLiteral("甲\r\n\r\n乙\r\n") << zi
                                 << QStringLiteral("jiǎ ") + kCr + QStringLiteral("甲  ") + kCr +
                                        kCr + kCr + QStringLiteral("yǐ ") + kCr +
                                        QStringLiteral("乙 ") + kCr + kCr + kCr;
    QTest::newRow("toned letters are symbols")
        << QStringLiteral("yín") << zi
        << QStringLiteral("yí n") + kCr + QStringLiteral("yí n") + kCr;
    // In the idiom window ɡ is looked up: its first place in the table ends a reading (empty).
    // After a character that was read, 得 is the particle de and 儿 the r of a word said with
    // -r, unless a word keeps dé or ér; not at the start.
    QTest::newRow("长得好") << QStringLiteral("长得好") << zi
                            << QStringLiteral("zhǎnɡ de hǎo ") + kCr +
                                   QStringLiteral(" 长   得 好  ") + kCr;
    QTest::newRow("particle de") << QStringLiteral("好得很") << zi
                                 << QStringLiteral("hǎo de hěn ") + kCr +
                                        QStringLiteral("好  得 很  ") + kCr;
    QTest::newRow("a word keeps dé")
        << QStringLiteral("好获得") << ci
        << QStringLiteral("hǎo huò dé ") + kCr + QStringLiteral("好  获  得 ") + kCr;
    QTest::newRow("dé at the start")
        << QStringLiteral("。得") << zi
        << QStringLiteral("。 dé ") + kCr + QStringLiteral("。 得 ") + kCr;
    QTest::newRow("r of 好儿") << QStringLiteral("好儿") << zi
                               << QStringLiteral("hǎo r ") + kCr + QStringLiteral("好  儿") + kCr;
    QTest::newRow("a word keeps ér")
        << QStringLiteral("好婴儿") << zi
        << QStringLiteral("hǎo yīnɡ ér ") + kCr + QStringLiteral("好   婴  儿 ") + kCr;
    // 地 is the particle de between a manner and its verb, the ground where nothing follows, after
    // a word of place (在地) and at the start of a word of the ground (地主).
    QTest::newRow("particle de of 地") << QStringLiteral("好好地长") << zi
                                       << QStringLiteral("hǎo hǎo de chánɡ ") + kCr +
                                              QStringLiteral("好  好  地  长   ") + kCr;
    QTest::newRow("地 at a clause's end") << QStringLiteral("好地。") << zi
                                          << QStringLiteral("hǎo dì 。 ") + kCr +
                                                 QStringLiteral("好  地 。 ") + kCr;
    QTest::newRow("在地") << QStringLiteral("在地好") << zi
                          << QStringLiteral("zài dì hǎo ") + kCr +
                                 QStringLiteral("在  地 好  ") + kCr;
    QTest::newRow("地主") << QStringLiteral("好地主") << zi
                          << QStringLiteral("hǎo dì zhǔ ") + kCr +
                                 QStringLiteral("好  地 主  ") + kCr;
    QTest::newRow("the idiom window too")
        << QStringLiteral("好得") << cy
        << QStringLiteral("hǎo de ") + kCr + QStringLiteral("好  得 ") + kCr;
    QTest::newRow("script g in the idiom window")
        << QStringLiteral("ɡ") << cy << QStringLiteral(" ") + kCr + kCr;
    QTest::newRow("script g elsewhere")
        << QStringLiteral("ɡ") << zi << QStringLiteral("ɡ") + kCr + QStringLiteral("ɡ") + kCr;
    QTest::newRow("ü is a symbol in the idiom window only")
        << QStringLiteral("ü") << cy << QStringLiteral("ü ") + kCr + QStringLiteral("ü ") + kCr;
}

void TestAnnotation::variants()
{
    QFETCH(QString, source);
    QFETCH(int, variant);
    QFETCH(QString, result);
    QCOMPARE(annotate(source, AnnotationVariant(variant)), result);
}

void TestAnnotation::longLineBreaksAt32Columns()
{
    // 双 is shuānɡ (6 letters, 7 columns): 双双双双 is 28 columns, the fifth crosses 32 and stays.
    const QString r = annotate(QString(7, QChar(0x53cc)), AnnotationVariant::WordWindow);
    const QStringList lines = r.split(kCr);
    QCOMPARE(lines.size(), 5); // two pairs and the empty text after the last CR
    QCOMPARE(lines[0], QStringLiteral("shuānɡ ").repeated(5));
    QCOMPARE(lines[1], QStringLiteral("  双   ").repeated(5));
    QCOMPARE(lines[2], QStringLiteral("shuānɡ ").repeated(2));
}

// The units give each character the syllable the text annotation writes over it: "character
// syllable" for Read, "character=" for Copied, "character?" for Unread, "|" for a line break.
void TestAnnotation::unitsReadAsTheTextDoes_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("units");
    const int zi = int(AnnotationVariant::CharacterWindow);
    const int cy = int(AnnotationVariant::IdiomWindow);
    QTest::newRow("word step") << QStringLiteral("银行很好。") << zi
                               << strings({"银 yín", "行 hánɡ", "很 hěn", "好 hǎo", "。="});
    QTest::newRow("words in the idiom window too")
        << QStringLiteral("银行") << cy << strings({"银 yín", "行 hánɡ"});
    QTest::newRow("empty syllable of a word")
        << QStringLiteral("钻营") << zi << strings({"钻 ", "营 zuān"});
    QTest::newRow("missing, copied, line break")
        << QStringLiteral("龘A\r\n好") << zi << strings({"龘?", "A=", "|", "\n?", "好 hǎo"});
    QTest::newRow("script g looked up in the idiom window")
        << QStringLiteral("ɡ") << cy << strings({"ɡ "});
}

void TestAnnotation::unitsReadAsTheTextDoes()
{
    QFETCH(QString, source);
    QFETCH(int, variant);
    QFETCH(QStringList, units);
    const AnnotationVariant v = AnnotationVariant(variant);
    const auto got = annotateUnits(source, v, kReadings, kWords);
    QVERIFY(got);
    QStringList written;
    for (const AnnotatedUnit &u : *got) {
        switch (u.kind) {
        case AnnotatedUnit::Kind::LineBreak:
            written << QStringLiteral("|");
            break;
        case AnnotatedUnit::Kind::Copied:
            written << QString(u.character) + QLatin1Char('=');
            break;
        case AnnotatedUnit::Kind::Read:
            written << QString(u.character) + QLatin1Char(' ') + u.reading;
            break;
        case AnnotatedUnit::Kind::Unread:
            written << QString(u.character) + QLatin1Char('?');
            break;
        }
    }
    QCOMPARE(written, units);
}

namespace
{
// A line of ruby cells written "base/reading" for a syllable, "[base]" for a run, "<base>" for
// a sign and "_" for a gap; lines apart by "|".
QStringList written(const QList<RubyLine> &lines)
{
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out << QStringLiteral("|");
        for (const RubyCell &c : lines.at(i)) {
            switch (c.kind) {
            case RubyCell::Kind::Syllable:
                out << c.base + QLatin1Char('/') + c.reading;
                break;
            case RubyCell::Kind::Run:
                out << QLatin1Char('[') + c.base + QLatin1Char(']');
                break;
            case RubyCell::Kind::Sign:
                out << QLatin1Char('<') + c.base + QLatin1Char('>');
                break;
            case RubyCell::Kind::Space:
                out << QStringLiteral("_");
                break;
            }
        }
    }
    return out;
}
} // namespace

// What a reader sees: each Chinese character under its syllable, and letters, digits and marks
// once on the character line, a run of letters as one cell, whatever the variant made of them.
void TestAnnotation::rubyCells_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("cells");
    const int zi = int(AnnotationVariant::CharacterWindow);
    const int ci = int(AnnotationVariant::WordWindow);
    const int cy = int(AnnotationVariant::IdiomWindow);
    QTest::newRow("heading: the entry's own reading once, as one run")
        << QStringLiteral("好 hǎo") << zi << strings({"好/hǎo", "_", "[hǎo]"});
    QTest::newRow("reading line of the idiom window: ɡ and ü stay in their runs")
        << QStringLiteral("拼音：  yīnɡ lǜ nü") << cy
        << strings({"<拼>", "<音>", "<：>", "[yīnɡ]", "_", "[lǜ]", "_", "[nü]"});
    QTest::newRow("codes and formulas are one cell each")
        << QStringLiteral("wwww，C13H9N。") << ci
        << strings({"[wwww]", "<，>", "[C13H9N]", "<。>"});
    QTest::newRow("joined by an apostrophe, a point, a hyphen; one gap for two blanks")
        << QStringLiteral("xi'an  3.14 a-b -") << ci
        << strings({"[xi'an]", "_", "[3.14]", "_", "[a-b]", "_", "<->"});
    QTest::newRow("punctuation once, words as words")
        << QStringLiteral("“银行”很好。") << zi
        << strings({"<“>", "银/yín", "行/hánɡ", "<”>", "很/hěn", "好/hǎo", "<。>"});
    QTest::newRow("unread and empty-syllable characters stand bare")
        << QStringLiteral("钻营龘\U00029351") << zi
        << strings({"<钻>", "营/zuān", "<龘>", "<\U00029351>"});
    QTest::newRow("lines") << QStringLiteral("甲\r\n\r\n乙\r\n") << zi
                           << strings({"甲/jiǎ", "|", "|", "乙/yǐ", "|"});
}

void TestAnnotation::rubyCells()
{
    QFETCH(QString, source);
    QFETCH(int, variant);
    QFETCH(QStringList, cells);
    const AnnotationVariant v = AnnotationVariant(variant);
    const auto units = annotateUnits(source, v, kReadings, kWords);
    QVERIFY(units);
    QCOMPARE(written(rubyLines(*units)), cells);
}

void TestAnnotation::breaksKeepMarksWithTheirText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("between characters") << QStringLiteral("好") << QStringLiteral("很") << true;
    QTest::newRow("before a closing quote") << QStringLiteral("好") << QStringLiteral("”") << false;
    QTest::newRow("before a full stop") << QStringLiteral("好") << QStringLiteral("。") << false;
    QTest::newRow("after a closing quote") << QStringLiteral("”") << QStringLiteral("好") << true;
    QTest::newRow("after an opening quote") << QStringLiteral("“") << QStringLiteral("好") << false;
    QTest::newRow("before an opening bracket")
        << QStringLiteral("好") << QStringLiteral("（") << true;
    QTest::newRow("inside a dash") << QStringLiteral("—") << QStringLiteral("—") << false;
    QTest::newRow("after a blank") << QStringLiteral(" ") << QStringLiteral("hǎo") << true;
}

void TestAnnotation::breaksKeepMarksWithTheirText()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, allowed);
    auto cell = [](const QString &s) {
        RubyCell c;
        c.kind = s == QLatin1String(" ") ? RubyCell::Kind::Space : RubyCell::Kind::Sign;
        c.base = s;
        return c;
    };
    QCOMPARE(breakAllowed(cell(before), cell(after)), allowed);
}

void TestAnnotation::abandonedRunGivesNothing()
{
    int calls = 0;
    const auto r = annotateText(QStringLiteral("好好好"), AnnotationVariant::CharacterWindow,
                                kReadings, kWords, [&] { return ++calls < 2; });
    QVERIFY(!r);
    QCOMPARE(calls, 2);
}

void TestAnnotation::hostileInputNeitherCrashesNorHangs()
{
    QString s;
    for (int i = 0; i < 100000; ++i)
        s += QChar(char16_t(i % 7 == 0 ? 0xd800 + i % 0x800 : (i % 5 == 0 ? i % 32 : 0x4e00 + i)));
    for (auto v : {AnnotationVariant::CharacterWindow, AnnotationVariant::WordWindow,
                   AnnotationVariant::IdiomWindow})
        QVERIFY(annotateText(s, v, kReadings, kWords).has_value());
}

QTEST_APPLESS_MAIN(TestAnnotation)
#include "tst_annotation.moc"
