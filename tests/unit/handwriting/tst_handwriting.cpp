#include "characterranks.h"
#include "handwritingrecognizer.h"
#include "strokefixtures.h"
#include "strokes.h"
#include "strokeshaping.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace StrokeFixtures;

namespace
{
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// zinnia and the shaping alone: no rank list, so no guess is dropped or moved.
HandwritingRecognizer::Options modelOnly()
{
    HandwritingRecognizer::Options o;
    o.keepToRanked = false;
    o.commonness = 0;
    return o;
}
} // namespace

class TestHandwriting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void candidates_data();
    void candidates();
    void onlyRankedCharactersAreOffered();
    void hostileStrokes_data();
    void hostileStrokes();
    void json_data();
    void json();

private:
    std::unique_ptr<HandwritingRecognizer> m_recognizer;
};

void TestHandwriting::initTestCase()
{
    m_recognizer = std::make_unique<HandwritingRecognizer>(HandwritingRecognizer::modelPath(),
                                                           CharacterRanks(), modelOnly());
    QVERIFY2(m_recognizer->isReady(), "the model of tegaki-zinnia-simplified-chinese");
}

// The character is the first guess, or close to it where this model alone prefers a look-alike
// (口 after the radical 囗, 人 after 入; in the programs the rank list settles both); and the
// guesses are the same wherever and however large it was written: the shaping takes out the place
// and the scale before the model sees the strokes.
void TestHandwriting::candidates_data()
{
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<Strokes>("asWritten");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("within");
    const struct {
        const char *name;
        Strokes strokes;
        const char *character;
        int within;
    } fixtures[] = {{"一", yi(), "一", 1},
                    {"十", shi(), "十", 1},
                    {"口", kou(), "口", 2},
                    {"人", ren(), "人", 10}};
    for (const auto &f : fixtures) {
        const QString c = s(f.character);
        QTest::addRow("%s", f.name) << f.strokes << f.strokes << c << f.within;
        QTest::addRow("%s, small in a corner", f.name)
            << scaled(f.strokes, 0.2, {700, 5}) << f.strokes << c << f.within;
        QTest::addRow("%s, huge", f.name) << scaled(f.strokes, 1e7) << f.strokes << c << f.within;
        QTest::addRow("%s, coordinates near the largest", f.name)
            << scaled(f.strokes, 1e300) << f.strokes << c << f.within;
    }
}

void TestHandwriting::candidates()
{
    QFETCH(Strokes, strokes);
    QFETCH(Strokes, asWritten);
    QFETCH(QString, character);
    QFETCH(int, within);
    const QStringList found = m_recognizer->recognize(strokes);
    QCOMPARE(found.size(), 10);
    const qsizetype at = found.indexOf(character);
    QVERIFY2(at >= 0 && at < within, qPrintable(found.join(u' ')));
    QCOMPARE(found, m_recognizer->recognize(asWritten));
}

void TestHandwriting::onlyRankedCharactersAreOffered()
{
    const QStringList ranked = {s("人"), s("十")};
    const HandwritingRecognizer r(HandwritingRecognizer::modelPath(),
                                  CharacterRanks(ranked.join(QString())));
    QCOMPARE(r.recognize(shi()).value(0), s("十"));
    for (const Strokes &strokes : {shi(), kou(), yi()}) {
        for (const QString &c : r.recognize(strokes))
            QVERIFY2(ranked.contains(c), qPrintable(c));
    }
}

// Whatever comes in, an answer comes out: a list of at most ten, maybe empty.
void TestHandwriting::hostileStrokes_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double largest = std::numeric_limits<double>::max();
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<bool>("anyCandidate"); // whether the drawing is still something to read

    Stroke tenThousand;
    for (int i = 0; i < 10000; ++i)
        tenThousand.append({50 + 40 * std::cos(i * 0.01), 50 + 40 * std::sin(i * 0.013)});
    // Every turn a corner inside the last: a split inside a split, as deep as the points go.
    Stroke spiral;
    for (int i = 0; i < 4000; ++i) {
        const double r = 1 + i * 0.05, angle = i * 0.2;
        spiral.append({r * std::cos(angle), r * std::sin(angle)});
    }
    Strokes manyStrokes;
    for (int i = 0; i < 1000; ++i)
        manyStrokes.append({{double(i % 30), double(i / 30)}});

    QTest::newRow("no strokes") << Strokes() << false;
    QTest::newRow("empty strokes") << Strokes{{}, {}} << false;
    QTest::newRow("one point") << Strokes{{{5, 5}}} << true;
    QTest::newRow("one point, many times") << Strokes{Stroke(500, QPointF(3, 3))} << true;
    QTest::newRow("10,000 points") << Strokes{tenThousand} << true;
    QTest::newRow("a spiral of 127 turns") << Strokes{spiral} << true;
    QTest::newRow("1,000 strokes") << manyStrokes << false;
    QTest::newRow("NaN only") << Strokes{{{nan, nan}, {nan, 1}}} << false;
    QTest::newRow("NaN among points") << Strokes{{{12, 45}, {nan, 45}, {88, 44}}} << true;
    QTest::newRow("infinities") << Strokes{{{inf, 0}, {-inf, inf}}, {{0, 0}, {1, 1}}} << true;
    QTest::newRow("largest and smallest")
        << Strokes{{{largest, -largest}, {-largest, largest}}, {{0, 0}, {1e-300, 0}}} << true;
    QTest::newRow("a line with no height") << Strokes{{{0, 7}, {1e9, 7}}} << true;
}

void TestHandwriting::hostileStrokes()
{
    QFETCH(Strokes, strokes);
    QFETCH(bool, anyCandidate);
    const QStringList found = m_recognizer->recognize(strokes);
    QVERIFY(found.size() <= 10);
    QCOMPARE(!found.isEmpty(), anyCandidate);
}

void TestHandwriting::json_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("strokes"); // -1: refused
    QTest::newRow("integers") << QByteArray("[[[10,50],[90,50]],[[50,10],[50,90]]]") << 2;
    QTest::newRow("fractions and blanks") << QByteArray(" [ [ [1.5, -2e2] ] ]\n") << 1;
    QTest::newRow("no strokes") << QByteArray("[]") << 0;
    QTest::newRow("an empty stroke") << QByteArray("[[]]") << 1;
    QTest::newRow("not JSON") << QByteArray("十") << -1;
    QTest::newRow("nothing") << QByteArray() << -1;
    QTest::newRow("an object") << QByteArray("{\"strokes\":[]}") << -1;
    QTest::newRow("a stroke of numbers") << QByteArray("[[1,2]]") << -1;
    QTest::newRow("a point of three") << QByteArray("[[[1,2,3]]]") << -1;
    QTest::newRow("a point in words") << QByteArray("[[[\"1\",\"2\"]]]") << -1;
    QTest::newRow("null for a number") << QByteArray("[[[1,null]]]") << -1;
    QTest::newRow("cut short") << QByteArray("[[[1,2]]") << -1;
}

void TestHandwriting::json()
{
    QFETCH(QByteArray, json);
    QFETCH(int, strokes);
    QString error;
    const std::optional<Strokes> read = strokesFromJson(json, &error);
    QCOMPARE(read ? int(read->size()) : -1, strokes);
    QCOMPARE(error.isEmpty(), bool(read));
}

QTEST_GUILESS_MAIN(TestHandwriting)
#include "tst_handwriting.moc"
