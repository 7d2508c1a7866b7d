#include "content.h"

#include "contentsteps.h"
#include "datadbwriter.h"
#include "explanationtiers.h"
#include "kangxi.h"
#include "ownentries.h"
#include "settings.h"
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
        !loadKangxi(context.sources, &sources->kangxi, error))
        return false;
    if (!readJsonArray(context, QStringLiteral("netnr-zidian/word.json.xz"),
                       &sources->characterRecords, error))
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
    if (!buildZi(context, tables, sources, writer, &order, error) ||
        !loadIdioms(context, &idioms, error))
        return false;
    WordReadings readings = annotationReadings(tables);
    if (!loadWordReadings(context, idioms, &readings, error) ||
        !buildCi(context, sources, order, idioms, readings, writer, error) ||
        !buildCy(context, order, idioms, readings, writer, error) ||
        !buildBs(context, writer, error))
        return false;
    reportWordReadings(readings, *context.report);
    if (!writer.finish()) {
        *error = writer.errorString();
        return false;
    }
    report << "data.db: written in " << timer.elapsed() << " ms, "
           << QFileInfo(path).size() / (1024 * 1024) << " MiB\n";
    return true;
}
