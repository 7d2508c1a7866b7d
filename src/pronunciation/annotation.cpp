#include "annotation.h"

#include "characterclass.h"
#include "readings.h"

namespace
{

QString spaces(int n)
{
    return QString(qMax(0, n), QLatin1Char(' '));
}

// The character line's part for one character under a syllable of length L, or nothing when the
// syllable cannot carry it.
std::optional<QString> padded(QChar c, int length)
{
    if (annotationLead(length) < 0)
        return std::nullopt;
    return spaces(annotationLead(length)) + c + spaces(annotationTrail(length));
}

} // namespace

int annotationLead(int length)
{
    // Floor division: a syllable of length 1 gives -1, like one of length 0.
    const int d = length - 2;
    return d >= 0 ? d / 2 : -((-d + 1) / 2);
}

int annotationTrail(int length)
{
    return length - annotationLead(length) - 1;
}

std::optional<QString> annotateText(const QString &source, AnnotationVariant variant,
                                    const QString &readingTable, const QString &wordTable,
                                    const std::function<bool()> &keepGoing)
{
    const ClassVariant classes = variant == AnnotationVariant::IdiomWindow
                                     ? ClassVariant::ReadingAndIdiomAnnotation
                                     : ClassVariant::CharacterAndWordAnnotation;
    const bool wordStep = variant != AnnotationVariant::IdiomWindow;
    const QLatin1Char space(' ');
    const QLatin1Char cr('\r');

    QString result, readingLine, characterLine;
    qint64 width = 0;
    auto endPair = [&] {
        result += readingLine + cr + characterLine + cr;
        readingLine.clear();
        characterLine.clear();
        width = 0;
    };

    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (keepGoing && !keepGoing())
            return std::nullopt;
        const QChar ch = source.at(i);
        const CharClass cls = characterClass(ch, classes);
        bool handled = false;

        if (cls == CharClass::LineBreak) {
            endPair();
            handled = true;
        } else if (cls == CharClass::PlainLatin || cls == CharClass::ScriptG) {
            readingLine += ch;
            characterLine += ch;
            width += 1;
            handled = true;
        } else if (cls == CharClass::FullWidthSymbol) {
            readingLine += ch + QString(space);
            characterLine += ch + QString(space);
            width += 3;
            handled = true;
        }

        if (!handled && wordStep) {
            const QString pair = source.mid(i, 2);
            if (const auto syllables = wordReading(wordTable, pair)) {
                const QString &s1 = syllables->first;
                const QString &s2 = syllables->second;
                const int l1 = int(s1.size());
                const int l2 = int(s2.size());
                readingLine += s1 + space + s2 + space;
                const QChar c1 = pair.at(0);
                const QChar c2 = pair.at(1);
                std::optional<QString> part;
                if (l1 == 1 && l2 == 1) {
                    part = QString(c1) + c2;
                } else if (l1 == 1) {
                    if (const auto second = padded(c2, l2))
                        part = c1 + *second;
                } else if (l2 == 1) {
                    if (const auto first = padded(c1, l1))
                        part = *first + c2;
                } else {
                    const auto first = padded(c1, l1);
                    const auto second = padded(c2, l2);
                    if (first && second)
                        part = *first + *second;
                }
                if (part)
                    characterLine += *part;
                width += l1 + l2 + 2;
                ++i; // the second character is consumed
                handled = true;
            }
        }

        if (!handled) {
            if (const auto reading = characterReading(readingTable, QString(ch))) {
                const int length = int(reading->size());
                readingLine += *reading + space;
                if (length == 1) {
                    characterLine += ch;
                    width += 2;
                } else {
                    if (const auto part = padded(ch, length))
                        characterLine += *part;
                    width += length + 1;
                }
            }
        }

        if (i >= n - 1 || width >= 32)
            endPair();
    }
    return result;
}
