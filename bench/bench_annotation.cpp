// Annotation of a 10,000-character text in process, in each window's variant, beside textReading
// of the same text (the reading alone, without the layout).
//
//   bench_annotation [ROUNDS]
//
// Limit: under 100 ms.

#include "annotation.h"
#include "embeddedtables.h"
#include "readings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

namespace
{
double timeIt(int rounds, const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i)
        f();
    return double(t.nsecsElapsed()) / 1e6 / rounds;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    QTextStream out(stdout);
    const QString table = Embedded::characterReadings();
    const QString words = Embedded::polyphonicWords();

    // Common words with punctuation, now and then Latin and a line break.
    QString sample;
    int n = 0;
    for (qsizetype i = 0; i + 1 < words.size() && sample.size() < 10000; ++i) {
        if (words.at(i).unicode() < 0x4e00 || words.at(i + 1).unicode() < 0x4e00)
            continue;
        sample += words.mid(i, 2);
        ++i;
        ++n;
        sample += n % 7 == 0 ? QStringLiteral("。") : n % 3 == 0 ? QStringLiteral("，") : QString();
        if (n % 50 == 0)
            sample += QStringLiteral("ABC 123\r\n");
    }
    sample.truncate(10000);

    const double reading = timeIt(rounds, [&] { (void)textReading(table, sample); });
    out << "text: " << sample.size() << " code units\n"
        << "textReading ms: " << QString::number(reading, 'f', 2) << "\n";
    const struct {
        const char *name;
        AnnotationVariant variant;
    } variants[] = {{"character", AnnotationVariant::CharacterWindow},
                    {"word", AnnotationVariant::WordWindow},
                    {"idiom", AnnotationVariant::IdiomWindow}};
    for (const auto &v : variants) {
        const QString wordTable = v.variant == AnnotationVariant::IdiomWindow ? QString() : words;
        const double ms =
            timeIt(rounds, [&] { (void)annotateText(sample, v.variant, table, wordTable); });
        out << "annotation " << v.name << " ms: " << QString::number(ms, 'f', 2) << "\n";
    }
    return 0;
}
