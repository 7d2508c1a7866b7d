// The stroke tables: 101 and 113 group the characters by total stroke count, 114, 115 and 119
// give each character's strokes in writing order.
//
//   101: " 一丨丶丿乀乁乙乚乛亅 1 丁丂七… 2 … 龘 48 "   (the count follows its run)
//   113: "1一丨丶… 2丁七… 3… 48龘 "                  (the count leads its run)
//   114+115+119: "一1 丁12 七15 万153 … "

#include "tablebuilders.h"
#include "tablenumbers.h"

#include <QMap>

#include <algorithm>

namespace
{

// Stroke orders of the stroke input dictionary: h s p n z for 横 竖 撇 点 折.
bool loadStrokeOrders(const BuildContext &context, QMap<char16_t, QString> *orders, QString *error)
{
    QList<RimeEntry> entries;
    if (!readRimeDictionary(context.sources.inRime(QStringLiteral("stroke.dict.yaml")), &entries,
                            error))
        return false;
    static const QString letters = QStringLiteral("hspnz");
    for (const RimeEntry &e : entries) {
        if (e.text.size() != 1 || !isBmpIdeograph(e.text.at(0).unicode()))
            continue;
        QString digits;
        for (const QChar l : e.code) {
            const qsizetype d = letters.indexOf(l);
            if (d < 0) {
                digits.clear();
                break;
            }
            digits += QChar(char16_t(u'1' + d));
        }
        // A character with several orders lists the mainland one last.
        if (!digits.isEmpty())
            orders->insert(e.text.at(0).unicode(), digits);
    }
    return true;
}

} // namespace

bool buildStrokeTables(const BuildContext &context, const TableSources &sources, TableSet *tables,
                       QString *error)
{
    QMap<char16_t, QString> orders;
    if (!loadStrokeOrders(context, &orders, error))
        return false;

    QMap<int, QList<char16_t>> byCount;
    for (const char16_t c : sources.characters)
        byCount[sources.totalStrokes.value(c)].append(c);
    if (byCount.contains(0) || byCount.isEmpty()) {
        *error = QStringLiteral("stroke counts: a character without a count");
        return false;
    }

    // 101 keeps code-point order; the index window lists a count's characters the way a
    // dictionary's stroke index does, by their strokes in writing order.
    QString counts = QStringLiteral(" ");
    QString index;
    for (auto it = byCount.cbegin(); it != byCount.cend(); ++it) {
        const QString n = QString::number(it.key());
        QString run;
        for (const char16_t c : it.value())
            run += QChar(c);
        counts += run + u' ' + n + u' ';

        QList<char16_t> ordered = it.value();
        std::stable_sort(ordered.begin(), ordered.end(), [&](char16_t a, char16_t b) {
            const QString oa = orders.value(a), ob = orders.value(b);
            if (oa.isEmpty() != ob.isEmpty())
                return ob.isEmpty();
            return oa != ob ? oa < ob : a < b;
        });
        index += n;
        for (const char16_t c : ordered)
            index += QChar(c);
        index += u' ';
    }
    tables->texts.insert(101, counts);
    tables->texts.insert(113, index);

    QStringList entries;
    for (auto it = orders.cbegin(); it != orders.cend(); ++it) {
        if (sources.totalStrokes.contains(it.key()))
            entries.append(QChar(it.key()) + it.value() + u' ');
    }
    const QStringList parts = splitEntries(entries, int(TableNumbers::strokeOrders.size()));
    for (int i = 0; i < int(TableNumbers::strokeOrders.size()); ++i)
        tables->texts.insert(TableNumbers::strokeOrders[i], parts.at(i));

    QTextStream &r = *context.report;
    r << "  101 stroke counts: " << sources.characters.size() << " characters in " << byCount.size()
      << " counts (" << byCount.firstKey() << " to " << byCount.lastKey() << "), " << counts.size()
      << " code units\n";
    r << "  113 stroke-count index: " << index.size() << " code units\n";
    r << "  114+115+119 stroke orders: " << entries.size() << " characters, "
      << (parts.at(0).size() + parts.at(1).size() + parts.at(2).size()) << " code units\n";
    return true;
}
