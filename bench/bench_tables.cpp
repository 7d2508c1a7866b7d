// The look-ups on the embedded tables: the plain substring scan that the tables were designed
// for, against the look-ups the programs use (an index of each table's first occurrences), with
// a count of the results in which the two differ.
//
//   bench_tables [ROUNDS]
//
// textReading of a 10,000-character text (the polyphonic words with punctuation and Latin), and
// the four attribute look-ups for every character of the stroke count table.

#include "attributetables.h"
#include "characterclass.h"
#include "embeddedtables.h"
#include "readings.h"
#include "resourcetable.h"
#include "tablenumbers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace
{

// The look-ups as plain scans of the table text, step by step as the tables' format describes.
struct PlainTables {
    QString counts, radicals, codes1, codes2, orders, readings;

    QString strokeCount(const QString &x) const
    {
        const qsizetype p = counts.indexOf(x);
        if (p < 0)
            return {};
        const qsizetype a = counts.indexOf(u' ', p);
        const qsizetype b = a < 0 ? -1 : counts.indexOf(u' ', a + 1);
        return b < 0 ? QString() : counts.mid(a + 1, b - a - 1);
    }
    QString radical(const QString &x) const
    {
        const QString &t = radicals;
        qsizetype p = t.indexOf(x);
        if (p >= 0 && p + 1 < t.size() && t.at(p + 1) == u'部')
            p = t.indexOf(x, p + 1);
        if (p < 0)
            return u"/"_s;
        QString residual, radical;
        qsizetype close = -1;
        bool open = false;
        for (qsizetype k = p; k >= 0; --k) {
            if (!open && t.at(k) == u')')
                close = k;
            else if (!open && t.at(k) == u'(') {
                residual = t.mid(k + 1, close - k - 1);
                open = true;
            }
            if (t.at(k) == u'○') {
                if (t.at(k - 2) == u'）')
                    radical = t.at(k - 5);
                else {
                    radical = t.at(k - 2);
                    if (t.at(k - 3) == u'部')
                        radical += u'|' + t.at(k - 4);
                }
                break;
            }
        }
        return radical + u'/' + residual;
    }
    static QString entry(const QString &t, qsizetype p)
    {
        const qsizetype a = t.indexOf(u' ', p);
        return a < 0 ? QString() : t.mid(p + 1, a - p - 1);
    }
    QString inputCode(const QString &x) const
    {
        qsizetype p = codes1.indexOf(x);
        if (p >= 0)
            return entry(codes1, p);
        p = codes2.indexOf(x);
        return p < 0 ? QString() : entry(codes2, p);
    }
    QString strokeOrder(const QString &x) const
    {
        const qsizetype p = orders.indexOf(x);
        if (p < 0)
            return {};
        QString d = entry(orders, p);
        d.replace(u'1', u"横"_s).replace(u'2', u"竖"_s).replace(u'3', u"撇"_s);
        return d.replace(u'4', u"捺"_s).replace(u'5', u"折"_s);
    }
    QString plainTextReading(const QString &s) const
    {
        QString out;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar ch = s.at(i);
            switch (characterClass(ch, ClassVariant::ReadingAndIdiomAnnotation)) {
            case CharClass::LineBreak:
                out += ch;
                ++i;
                break;
            case CharClass::PlainLatin:
            case CharClass::FullWidthSymbol:
                out += ch;
                break;
            default: {
                const qsizetype p = readings.indexOf(ch);
                if (p >= 0) {
                    const QString after = readings.mid(p + 1, 7);
                    qsizetype e = 0;
                    while (e < after.size() && after.at(e) != u' ' && after.at(e) != u'\t')
                        ++e;
                    out += after.left(e) + u' ';
                }
            }
            }
        }
        return out;
    }
};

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
    using ResourceTable::text;

    const AttributeTables shipped = Embedded::attributeTables();
    const PlainTables plain{text(TableNumbers::strokeCounts),
                            Embedded::radicalTable(),
                            text(TableNumbers::inputCodes[0]),
                            text(TableNumbers::inputCodes[1]),
                            ResourceTable::joined(TableNumbers::strokeOrders),
                            Embedded::characterReadings()};

    QStringList characters;
    for (const QChar c : plain.counts) {
        if (c.unicode() >= 0x4e00)
            characters.append(c);
    }

    // A text of 10,000 code units: common words, punctuation, now and then Latin and a line break.
    const QString words = Embedded::polyphonicWords();
    QString sample;
    int n = 0;
    for (qsizetype i = 0; i + 1 < words.size() && sample.size() < 10000; ++i) {
        if (words.at(i).unicode() < 0x4e00 || words.at(i + 1).unicode() < 0x4e00)
            continue;
        sample += words.mid(i, 2);
        ++i;
        ++n;
        sample += n % 7 == 0 ? u"。"_s : n % 3 == 0 ? u"，"_s : QString();
        if (n % 50 == 0)
            sample += u"ABC 123\r\n"_s;
    }
    sample.truncate(10000);

    int differ = 0;
    int radicalDiffer = 0;
    for (const QString &c : characters) {
        const AttributeTables::Radical r = shipped.radicalOf(c);
        differ += shipped.strokeCountOf(c) != plain.strokeCount(c);
        differ += shipped.inputCodeOf(c) != plain.inputCode(c);
        differ += shipped.strokeOrderOf(c) != plain.strokeOrder(c);
        if ((r.radical + u'/' + r.residual) != plain.radical(c) && ++radicalDiffer <= 5)
            out << c << ": " << r.radical << '/' << r.residual << ", plain " << plain.radical(c)
                << "\n";
    }
    const QString readings = Embedded::characterReadings();
    differ += textReading(readings, sample) != plain.plainTextReading(sample);

    const double plainText = timeIt(rounds, [&] { plain.plainTextReading(sample); });
    const double shippedText = timeIt(rounds, [&] { textReading(readings, sample); });
    const double plainAttributes = timeIt(rounds, [&] {
        for (const QString &c : characters) {
            plain.strokeCount(c);
            plain.radical(c);
            plain.inputCode(c);
            plain.strokeOrder(c);
        }
    });
    const double shippedAttributes = timeIt(rounds, [&] {
        for (const QString &c : characters) {
            shipped.strokeCountOf(c);
            shipped.radicalOf(c);
            shipped.inputCodeOf(c);
            shipped.strokeOrderOf(c);
        }
    });
    QElapsedTimer load;
    load.start();
    const AttributeTables loaded = Embedded::attributeTables();
    const double loadMs = double(load.nsecsElapsed()) / 1e6;

    out << "textReading of " << sample.size() << " code units: plain scan " << plainText
        << " ms, shipped " << shippedText << " ms\n"
        << "four look-ups for " << characters.size() << " characters: plain scan "
        << plainAttributes << " ms, shipped " << shippedAttributes << " ms\n"
        << "Embedded::attributeTables(): " << loadMs << " ms\n"
        << "differing results: " << differ << " (radicalOf: " << radicalDiffer
        << ", where a literal scan reads a header form)\n";
    return differ == 0 ? 0 : 1;
}
