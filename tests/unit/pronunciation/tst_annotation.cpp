#include "annotation.h"
#include "annotationcells.h"

#include <QtTest>

namespace
{
// Tables in the embedded formats. 钻营's entry has a blank before its reading, so its first
// syllable comes out empty; 空 has an empty reading (a tab right after the character).
const QString kReadings =
    QStringLiteral("银yín 行xínɡ 很hěn 好hǎo 钻zuān 营yínɡ 一yī 阿ā 甲jiǎ 乙yǐ 双shuānɡ 空\t唉āi ");
const QString kWords = QStringLiteral("银行yín hánɡ 钻营 zuān yínɡ  阿一ā yī 唉，ài ， \t\t\r\n");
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
    return annotateText(source, v, kReadings,
                        v != AnnotationVariant::IdiomWindow ? kWords : QString())
        .value_or(QStringLiteral("<abandoned>"));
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
    void cellsFollowTheText_data();
    void cellsFollowTheText();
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
    QTest::newRow("no word step in the idiom window")
        << QStringLiteral("银行") << cy
        << QStringLiteral("yín xínɡ ") + kCr + QStringLiteral("银   行  ") + kCr;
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

// The cells a view sets, found again in the annotation's text: "syllable/character" each, the
// pairs apart by "|".
void TestAnnotation::cellsFollowTheText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("cells");
    const int zi = int(AnnotationVariant::CharacterWindow);
    const int ci = int(AnnotationVariant::WordWindow);
    const int cy = int(AnnotationVariant::IdiomWindow);
    QTest::newRow("word step") << QStringLiteral("银行很好。") << zi
                               << strings({"yín/银", "hánɡ/行", "hěn/很", "hǎo/好", "。/。"});
    QTest::newRow("one-letter syllables")
        << QStringLiteral("阿一阿好") << zi << strings({"ā/阿", "yī/一", "ā/阿", "hǎo/好"});
    QTest::newRow("Latin, digits, symbols, script g")
        << QStringLiteral("A1，好ɡ") << zi << strings({"A/A", "1/1", "，/，", "hǎo/好", "ɡ/ɡ"});
    QTest::newRow("toned letters copied")
        << QStringLiteral("yín") << zi << strings({"y/y", "í/í", "n/n"});
    QTest::newRow("blank copied") << QStringLiteral("好 好") << ci << strings({"hǎo/好", "hǎo/好"});
    QTest::newRow("empty syllable of a word")
        << QStringLiteral("钻营好") << zi << strings({"zuān/", "hǎo/好"});
    QTest::newRow("empty reading of a character")
        << QStringLiteral("空好") << ci << strings({"hǎo/好"});
    QTest::newRow("empty reading of script g")
        << QStringLiteral("ɡ好") << cy << strings({"hǎo/好"});
    QTest::newRow("pairs") << QStringLiteral("甲\r\n\r\n乙") << zi
                           << strings({"jiǎ/甲", "|", "|", "yǐ/乙"});
    QTest::newRow("long line") << QString(6, QChar(0x53cc)) << ci
                               << strings({"shuānɡ/双", "shuānɡ/双", "shuānɡ/双", "shuānɡ/双",
                                           "shuānɡ/双", "|", "shuānɡ/双"});
}

void TestAnnotation::cellsFollowTheText()
{
    QFETCH(QString, source);
    QFETCH(int, variant);
    QFETCH(QStringList, cells);
    const QStringList lines = annotate(source, AnnotationVariant(variant)).split(kCr);
    QStringList got;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (i > 0)
            got.append(QStringLiteral("|"));
        for (const AnnotationCell &c : annotationCells(lines[i], lines[i + 1])) {
            got.append(lines[i].mid(c.readingStart, c.readingLength) + QLatin1Char('/') +
                       lines[i + 1].mid(c.characterStart, c.characterLength));
        }
    }
    QCOMPARE(got, cells);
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
