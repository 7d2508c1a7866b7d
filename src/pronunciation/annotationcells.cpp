#include "annotationcells.h"

#include "annotation.h"

namespace
{
bool isBlank(const QString &s, qsizetype i)
{
    return i < s.size() && s.at(i) == QLatin1Char(' ');
}
} // namespace

// The walk follows how the annotation writes each unit, in step on both lines:
//   a copied Latin letter or symbol   "x" or "x " on both lines
//   a syllable of length L >= 2       "r " over lead(L) blanks, the character, trail(L) blanks
//   a syllable of one letter          "r " over the bare character
//   an empty syllable                 " " over nothing
QList<AnnotationCell> annotationCells(const QString &readingLine, const QString &characterLine)
{
    const QString &p = readingLine;
    const QString &c = characterLine;
    QList<AnnotationCell> cells;
    qsizetype i = 0; // in the reading line
    qsizetype j = 0; // in the character line
    while (i < p.size()) {
        const QChar x = p.at(i);
        if (j < c.size() && c.at(j) == x) {
            // Copied alike onto both lines; a full-width symbol brings its blank along.
            if (x != QLatin1Char(' '))
                cells.append({int(i), 1, int(j), 1});
            const int step =
                x != QLatin1Char(' ') && isBlank(p, i + 1) && isBlank(c, j + 1) ? 2 : 1;
            i += step;
            j += step;
            continue;
        }
        if (x == QLatin1Char(' ')) { // an empty syllable: nothing under it
            ++i;
            continue;
        }
        qsizetype end = p.indexOf(QLatin1Char(' '), i);
        if (end < 0)
            end = p.size();
        const int length = int(end - i);
        AnnotationCell cell{int(i), length, int(j), 0};
        const int lead = length == 1 ? 0 : annotationLead(length);
        bool placed = j + lead < c.size();
        for (int k = 0; placed && k < lead; ++k)
            placed = c.at(j + k) == QLatin1Char(' ');
        if (placed && c.at(j + lead) != QLatin1Char(' ')) {
            cell.characterStart = int(j + lead);
            cell.characterLength = 1;
            j += lead + 1;
            const int trail = length == 1 ? 0 : annotationTrail(length);
            for (int k = 0; k < trail && isBlank(c, j); ++k)
                ++j;
        }
        cells.append(cell);
        i = end + (isBlank(p, end) ? 1 : 0);
    }
    return cells;
}
