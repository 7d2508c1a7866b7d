/*
 * Reads every public and reviewed source into one ContentSources, then writes data.db table by
 * table and reports counts and timings to context.report. The table zi is built first because it
 * fills the CharacterOrder that ci and cy sort their words by. The idioms loaded after it feed ci,
 * as entries and as another text of a word, and then cy. The ExampleColons learnt while building
 * zi is reused by ci. Every step returns false with *error set, and the first failure ends the
 * build.
 */
#include "content.h"

#include "contentsteps.h"
#include "datadbwriter.h"
#include "examplecolons.h"
#include "explanationtiers.h"
#include "kangxi.h"
#include "manifest.h"
#include "ownentries.h"
#include "reviewedlists.h"
#include "settings.h"
#include "tablesources.h"
#include "textnormalise.h"
#include "wordreadingsources.h"
#include "wordrepairs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Resolves relative inside the dictdata tree. With SourceReaders::several it reads through
// context.sources.readJson, otherwise through readJsonSource. A document that is not an array
// fails with an error naming the relative path, and *array is then left as it was.
bool readJsonArray(const BuildContext &context, const QString &relative, QJsonArray *array,
                   QString *error, SourceReaders readers)
{
    QJsonDocument doc;
    const QString path = context.sources.inDictdata(relative);
    if (readers == SourceReaders::several ? !context.sources.readJson(path, &doc, error)
                                          : !readJsonSource(path, &doc, error))
        return false;
    if (!doc.isArray()) {
        *error = relative + QStringLiteral(": not a JSON array");
        return false;
    }
    *array = doc.array();
    return true;
}

// Loads the sources in a fixed order and stops at the first failure, so on false *sources may be
// only partly filled. Rows of the reviewed lists must have the shape each check below names; a bad
// row fails the whole load and quotes the row tab-joined.
bool loadContentSources(const BuildContext &context, ContentSources *sources, QString *error)
{
    // The field list is kTotalStrokes plus whatever the main-reading and tier code name, so a
    // field used elsewhere must be added through those lists.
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
        !loadKangxi(context.sources, &sources->kangxi, error) ||
        !loadSenseOrders(&sources->senseOrders, error) ||
        !loadHeadwordFixes(&sources->headwordFixes, error))
        return false;
    if (!readJsonArray(context, QStringLiteral("netnr-zidian/word.json.xz"),
                       &sources->characterRecords, error) ||
        !readWordFrequencies(context.sources.wordFrequencies, &sources->wordFrequencies, error))
        return false;
    QList<QStringList> rows;
    if (!readReviewed(QStringLiteral("section_readings.txt"), &rows, error))
        return false;
    // The key must be exactly one code point, so a supplementary-plane character passes even
    // though it is two UTF-16 units. The fourth column (the reason) must be non-blank but is not
    // stored. A repeated source reading for one character keeps the later row's reading.
    for (const QStringList &row : std::as_const(rows)) {
        const QList<uint> c = row.value(0).toUcs4();
        if (row.size() < 4 || c.size() != 1 || row.at(1).isEmpty() || row.at(2).isEmpty() ||
            row.at(3).trimmed().isEmpty()) {
            *error = QStringLiteral("section_readings.txt: not character, source reading, reading "
                                    "and reason: %1")
                         .arg(row.join(u'\t'));
            return false;
        }
        sources->sectionReadings[c.first()].insert(row.at(1), row.at(2));
    }
    rows.clear();
    if (!readReviewed(QStringLiteral("detail_rewrites.txt"), &rows, error))
        return false;
    for (const QStringList &row : std::as_const(rows)) {
        const QList<uint> c = row.value(0).toUcs4();
        if (row.size() < 4 || c.size() != 1 || row.at(1).isEmpty() || row.at(2).isEmpty() ||
            row.at(3).trimmed().isEmpty()) {
            *error = QStringLiteral("detail_rewrites.txt: not character, start, sense and reason: %1")
                         .arg(row.join(u'\t'));
            return false;
        }
        // A "-" in the sense column stores an empty text, and recordsOf then erases the matching
        // detailed sense instead of rewriting it. Rewrites keep file order, and recordsOf applies
        // the first whose start matches.
        sources->detailRewrites[c.first()].append(
            {row.at(1), row.at(2) == QLatin1String("-") ? QString() : row.at(2)});
    }
    rows.clear();
    if (!readReviewed(QStringLiteral("reviewed_marks.txt"), &rows, error))
        return false;
    for (const QStringList &row : std::as_const(rows)) {
        const QList<uint> c = row.value(0).toUcs4();
        ReviewedMark mark;
        // Exactly two columns: the character and one mark that parseReviewedMark accepts.
        if (row.size() != 2 || c.size() != 1 || !parseReviewedMark(row.at(1), &mark)) {
            *error = QStringLiteral("reviewed_marks.txt: not a character and one mark in its "
                                    "context: %1")
                         .arg(row.join(u'\t'));
            return false;
        }
        sources->reviewedMarks[c.first()].append(mark);
    }
    QJsonDocument words;
    if (!context.sources.readJson(
            context.sources.inNpm(QStringLiteral("@pinyin-pro/data/json/complete.json")), &words,
            error))
        return false;
    const QJsonObject wordObject = words.object();
    sources->wordFrequency.reserve(wordObject.size());
    // A value that is not an array with a number at index 1 reads as 0, so it is skipped along
    // with zero frequencies; only counts above 0 are stored.
    for (auto it = wordObject.begin(); it != wordObject.end(); ++it) {
        // "银行": ["yín háng", 7.684e-9]
        const double f = it.value().toArray().at(1).toDouble();
        if (f > 0)
            sources->wordFrequency.insert(it.key(), f);
    }
    const QString relative = QStringLiteral("chinese-data-chinese-data/word.json");
    QJsonDocument doc;
    if (!context.sources.readJson(context.sources.inDictdata(relative), &doc, error))
        return false;
    if (!doc.isObject()) {
        *error = relative + QStringLiteral(": not a JSON object");
        return false;
    }
    const QJsonObject object = doc.object();
    // Only single-code-point keys are kept, as space-separated readings with empty pieces dropped;
    // a non-string value gives an empty list.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QList<uint> ucs4 = it.key().toUcs4();
        if (ucs4.size() == 1)
            sources->readings.insert(
                ucs4.first(), it.value().toString().split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return true;
}

// Comparing keys unit by unit sorts ranked characters by place and puts unranked ones after them
// by code point. For example, place 5 gives units 0x0000 0x0005, while unranked 中 (U+4E2D) gives
// 0x14E2D, that is 0x0001 0x4E2D. A word that starts another word sorts before it: 一 comes before
// 一个.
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
QString residueReport(const ResidueCounts &n)
{
    // Each chained arg fills the lowest remaining marker, so the order of the .arg calls must
    // follow %1 to %12 in the text.
    return QStringLiteral("residue: removed %1 garbled runs, %2 stray symbols, %3 unpaired "
                          "brackets, %4 English tags, %5 dangling dashes, %6 empty sense numbers, "
                          "%7 bare sense numbers; repaired %8 stray symbols, %9 lost headings, %10 "
                          "broken lines; %11 example separators written as ｜; %12 opening quotation "
                          "marks put back")
        .arg(n.garbled)
        .arg(n.strayRemoved)
        .arg(n.brackets)
        .arg(n.englishTags)
        .arg(n.danglingDashes)
        .arg(n.emptySenses)
        .arg(n.bareNumbers)
        .arg(n.strayRepaired)
        .arg(n.headingsRestored)
        .arg(n.brokenLines)
        .arg(n.separators)
        .arg(n.quotesRestored);
}

// As in residueReport, the eleven .arg calls must follow the markers' order.
QString wordRepairReport(const WordRepairCounts &r)
{
    return QStringLiteral(
               "word texts: %1 characters read back from runs shifted by a lost byte, %2 "
               "sentences or examples with a garbled run left out, %3 garbled records replaced by "
               "the other source's text; lost characters: %4 restored from another text of the "
               "word, %5 written □; %6 question marks written ？; %7 formulas and abbreviations "
               "given their capitals; %8 senses run together put on lines of their own; %9 page "
               "references left out; %10 senses that only point at their own word left out; %11 "
               "separators │ written ｜")
        .arg(r.realigned)
        .arg(r.garbledDropped)
        .arg(r.garbledReplaced)
        .arg(r.lostRestored)
        .arg(r.lostMarked)
        .arg(r.questionMarks)
        .arg(r.capitals)
        .arg(r.sensesSplit)
        .arg(r.pageReferences)
        .arg(r.selfSenses)
        .arg(r.separators);
}

} // namespace

// The order of steps matters: zi fills the CharacterOrder that ci and cy sort by, and the idioms
// come before ci. The write ends with finish, but only after the manifest sources have been added.
bool buildDatabase(const BuildContext &context, const TableSet &tables, QString *error)
{
    QElapsedTimer timer;
    timer.start();
    QTextStream &report = *context.report;
    ContentSources sources;
    if (!loadContentSources(context, &sources, error))
        return false;
    // The timer keeps running, so the final "written in" time includes this reading time.
    report << "data.db: sources read in " << timer.elapsed() << " ms\n";

    DataDbWriter writer;
    const QString path = QDir(context.outDir).filePath(QStringLiteral("data.db"));
    // The database is created with the password and the key sets from Settings before any table is
    // built; if that fails, no table is built.
    if (!writer.create(path, Settings::databasePassword(), Settings::characterKeys(),
                       Settings::wordKeys())) {
        *error = writer.errorString();
        return false;
    }
    CharacterOrder order;
    QList<Idiom> idioms;
    ResidueCounts ziResidue;
    ResidueCounts cyResidue;
    ResidueCounts ciResidue;
    // colons keeps a pointer to sources.wordFrequency, so sources must outlive it; both are locals
    // here.
    ExampleColons colons(&sources.wordFrequency);
    // Besides filling order, buildZi trains colons. ci reports only the increase of its counters
    // over their values after zi.
    if (!buildZi(context, tables, sources, colons, writer, &order, &ziResidue, error))
        return false;
    report << "zi: " << residueReport(ziResidue) << "\n";
    // One WordRepairCounts gathers the repairs of the idiom load and of ci, reported once after
    // ci.
    WordRepairCounts wordRepairs;
    if (!loadIdioms(context, sources, &idioms, &wordRepairs, &cyResidue, error))
        return false;
    report << "cy: " << residueReport(cyResidue) << "\n";
    // The readings start from the tables' annotations; loadWordReadings then adds to them, using
    // the idioms.
    WordReadings readings = annotationReadings(tables);
    if (!loadWordReadings(context, sources, idioms, &readings, error) ||
        !buildCi(context, sources, order, idioms, readings, &wordRepairs, colons, writer,
                 &ciResidue, error))
        return false;
    report << "ci: " << residueReport(ciResidue) << "\n";
    report << wordRepairReport(wordRepairs) << "\n";
    if (!buildCy(context, sources, order, idioms, readings, writer, error) ||
        !buildBs(context, writer, error))
        return false;
    reportWordReadings(readings, *context.report);
    if (context.manifest) {
        // The manifest entries are stored as the file's sources only when a manifest was given.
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
    // The size is whole MiB by integer division, so a 5.9 MiB file reports 5.
    report << "data.db: written in " << timer.elapsed() << " ms, "
           << QFileInfo(path).size() / (1024 * 1024) << " MiB\n";
    return true;
}
