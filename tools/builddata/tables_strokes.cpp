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

bool buildStrokeTables(const BuildContext &context, const TableSources &sources, TableSet *tables,
                       QString *error)
{
    // A character with several orders lists the mainland one last.
    QMap<char16_t, QString> orders;
    for (auto it = sources.strokeOrders.cbegin(); it != sources.strokeOrders.cend(); ++it)
        orders.insert(it.key(), it.value().last());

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
