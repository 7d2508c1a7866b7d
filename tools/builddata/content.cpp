#include "content.h"

#include "contentsteps.h"
#include "datadbwriter.h"
#include "explanationtiers.h"
#include "kangxi.h"
#include "manifest.h"
#include "ownentries.h"
#include "settings.h"
#include "textnormalise.h"
#include "wordreadingsources.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

bool readJsonArray(const BuildContext &context, const QString &relative, QJsonArray *array,
                   QString *error)
{
    QJsonDocument doc;
    if (!readJsonSource(context.sources.inDictdata(relative), &doc, error))
        return false;
    if (!doc.isArray()) {
        *error = relative + QStringLiteral(": not a JSON array");
        return false;
    }
    *array = doc.array();
    return true;
}

bool loadContentSources(const BuildContext &context, ContentSources *sources, QString *error)
{
    QStringList unihanFields{QStringLiteral("kTotalStrokes")};
    unihanFields << MainReadings::unihanFields(); // kMandarin, kHanyuPinyin …
    unihanFields << tierUnihanFields();           // kDefinition and the variants
    if (!sources->unihan.load(context.sources, unihanFields, error) ||
        !sources->mainReadings.loadReviewed(error))
        return false;
    if (!loadOwnEntries(QStringLiteral(YANLAN_BUILDDATA_DATA "/own_entries.txt"),
                        &sources->ownEntries, error) ||
        !loadOwnEntries(QStringLiteral(YANLAN_BUILDDATA_DATA "/own_senses.txt"),
                        &sources->ownSenses, error) ||
        !loadKangxi(context.sources, &sources->kangxi, error))
        return false;
    if (!readJsonArray(context, QStringLiteral("netnr-zidian/word.json.xz"),
                       &sources->characterRecords, error) ||
        !readWordFrequencies(context.sources.wordFrequencies, &sources->wordFrequencies, error))
        return false;
    const QString relative = QStringLiteral("chinese-data-chinese-data/word.json");
    QJsonDocument doc;
    if (!readJsonSource(context.sources.inDictdata(relative), &doc, error))
        return false;
    if (!doc.isObject()) {
        *error = relative + QStringLiteral(": not a JSON object");
        return false;
    }
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QList<uint> ucs4 = it.key().toUcs4();
        if (ucs4.size() == 1)
            sources->readings.insert(
                ucs4.first(), it.value().toString().split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return true;
}

QString CharacterOrder::sortKey(const QString &text) const
{
    // Two code units per character: the place, or 0x10000 + the code point after all places.
    QString key;
    key.reserve(text.size() * 2);
    for (const char32_t c : text.toUcs4()) {
        const auto it = m_rank.constFind(c);
        const quint32 place = it != m_rank.constEnd() ? quint32(*it) : 0x10000u + quint32(c);
        key += QChar(char16_t(place >> 16));
        key += QChar(char16_t(place & 0xffff));
    }
    return key;
}

namespace
{

// What the residue clean-up did for one table.
QString residueReport(const ResidueCounts &a, const ResidueCounts &b)
{
    return QStringLiteral("residue: removed %1 garbled runs, %2 stray symbols, %3 unpaired "
                          "brackets, %4 English tags, %5 dangling dashes, %6 empty sense numbers, "
                          "%7 bare sense numbers; repaired %8 stray symbols, %9 lost headings, %10 "
                          "broken lines; %11 example separators written as ｜")
        .arg(b.garbled - a.garbled)
        .arg(b.strayRemoved - a.strayRemoved)
        .arg(b.brackets - a.brackets)
        .arg(b.englishTags - a.englishTags)
        .arg(b.danglingDashes - a.danglingDashes)
        .arg(b.emptySenses - a.emptySenses)
        .arg(b.bareNumbers - a.bareNumbers)
        .arg(b.strayRepaired - a.strayRepaired)
        .arg(b.headingsRestored - a.headingsRestored)
        .arg(b.brokenLines - a.brokenLines)
        .arg(b.separators - a.separators);
}

} // namespace

bool buildDatabase(const BuildContext &context, const TableSet &tables, QString *error)
{
    QElapsedTimer timer;
    timer.start();
    QTextStream &report = *context.report;
    ContentSources sources;
    if (!loadContentSources(context, &sources, error))
        return false;
    report << "data.db: sources read in " << timer.elapsed() << " ms\n";

    DataDbWriter writer;
    const QString path = QDir(context.outDir).filePath(QStringLiteral("data.db"));
    if (!writer.create(path, Settings::databasePassword(), Settings::characterKeys(),
                       Settings::wordKeys())) {
        *error = writer.errorString();
        return false;
    }
    CharacterOrder order;
    QList<Idiom> idioms;
    ResidueCounts before = residueCounts();
    auto reportResidue = [&](const char *table) {
        report << table << ": " << residueReport(before, residueCounts()) << "\n";
        before = residueCounts();
    };
    if (!buildZi(context, tables, sources, writer, &order, error))
        return false;
    reportResidue("zi");
    if (!loadIdioms(context, &idioms, error))
        return false;
    reportResidue("cy");
    WordReadings readings = annotationReadings(tables);
    if (!loadWordReadings(context, idioms, &readings, error) ||
        !buildCi(context, sources, order, idioms, readings, writer, error))
        return false;
    reportResidue("ci");
    if (!buildCy(context, sources, order, idioms, readings, writer, error) ||
        !buildBs(context, writer, error))
        return false;
    reportWordReadings(readings, *context.report);
    if (context.manifest) {
        for (const auto &[name, value] : context.manifest->entries) {
            if (!writer.addSource(name, value)) {
                *error = writer.errorString();
                return false;
            }
        }
    }
    if (!writer.finish()) {
        *error = writer.errorString();
        return false;
    }
    report << "data.db: written in " << timer.elapsed() << " ms, "
           << QFileInfo(path).size() / (1024 * 1024) << " MiB\n";
    return true;
}
