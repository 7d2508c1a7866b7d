// The idiom table cy: every idiom of the idiom source, with its explanation in plain text, then
// a line "出处：…" and a line "例子：…" where the source has them. The idioms go into the word
// table too, with the same text, where that has no entry of its own.

#include "contentsteps.h"
#include "datadbwriter.h"
#include "wordentry.h"
#include "wordreadings.h"
#include "wordrepairs.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace
{

// "无" is the source's word for "none".
QString sourceField(const QJsonObject &record, const char *name)
{
    const QString value = record.value(QLatin1String(name)).toString().trimmed();
    return value == QStringLiteral("无") ? QString() : value;
}

} // namespace

bool loadIdioms(const BuildContext &context, const ContentSources &sources, QList<Idiom> *idioms,
                WordRepairCounts *repairs, ResidueCounts *residue, QString *error)
{
    QJsonArray array;
    if (!readJsonArray(context, QStringLiteral("netnr-zidian/idiom.json.xz"), &array, error))
        return false;
    QSet<QString> names;
    for (const QJsonValue &value : std::as_const(array))
        names.insert(sourceField(value.toObject(), "word"));
    // Headwords the source writes wrong (data/idiom_headwords.txt): the right form takes the
    // record, or where the source has that form too, the wrong one goes.
    QStringList fixed;
    QStringList dropped;
    QStringList unused = sources.headwordFixes.keys();
    for (const QJsonValue &value : std::as_const(array)) {
        const QJsonObject record = value.toObject();
        Idiom idiom;
        idiom.name = sourceField(record, "word");
        if (const auto fix = sources.headwordFixes.constFind(idiom.name);
            fix != sources.headwordFixes.constEnd()) {
            unused.removeOne(idiom.name);
            if (names.contains(*fix)) {
                dropped << idiom.name + QStringLiteral("→") + *fix;
                continue;
            }
            fixed << idiom.name + QStringLiteral("→") + *fix;
            idiom.name = *fix;
        }
        idiom.text = idiomText(sourceField(record, "explanation"),
                               sourceField(record, "derivation"), sourceField(record, "example"),
                               residue);
        idiom.text = markLostCharacters(repairWordText(idiom.text, QString(), repairs), {}, repairs);
        idiom.reading = sourceField(record, "pinyin");
        if (!idiom.name.isEmpty())
            idioms->append(idiom);
    }
    *context.report << "cy: " << fixed.size() << " headwords corrected ("
                    << fixed.join(QStringLiteral(" ")) << "), " << dropped.size()
                    << " records of a wrong headword left out beside the right one ("
                    << dropped.join(QStringLiteral(" ")) << ")\n";
    if (!unused.isEmpty()) {
        unused.sort();
        *error = QStringLiteral("idiom_headwords.txt: not idioms of the source: ") +
                 unused.join(QStringLiteral(" "));
        return false;
    }
    return true;
}

bool buildCy(const BuildContext &context, const ContentSources &sources,
             const CharacterOrder &order, const QList<Idiom> &idioms, const WordReadings &readings,
             DataDbWriter &writer, QString *error)
{
    QList<QPair<QString, int>> keys;
    keys.reserve(idioms.size());
    for (int i = 0; i < idioms.size(); ++i)
        keys.append({order.sortKey(idioms[i].name), i});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    int written = 0;
    int empty = 0;
    int counted = 0;
    for (const auto &key : keys) {
        const Idiom &idiom = idioms[key.second];
        const qint64 frequency = sources.wordFrequencies.value(idiom.name);
        if (!writer.addCy(idiom.name, idiom.text, readings.readingOf(idiom.name), frequency)) {
            *error = writer.errorString();
            return false;
        }
        ++written;
        empty += idiom.text.isEmpty() ? 1 : 0;
        counted += frequency > 0 ? 1 : 0;
    }
    *context.report << "cy: " << written << " idioms (" << empty << " without an explanation), "
                    << counted << " with a count in the word-frequency list\n";
    return true;
}
