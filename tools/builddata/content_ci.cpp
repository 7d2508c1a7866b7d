// The word table ci: every word of the word source that has an explanation, every idiom that the
// word source lacks, the words of the supplementary dictionary, then those the character source
// lists with its characters, each where no source before it has the word, each with its
// explanation enciphered with the word table's keys, line breaks CR LF. Words are stored in the
// order of their characters' places in the character table. Every text gets the repairs of
// wordrepairs.h; a record that only points at its own word gives way to the word's other records
// and sources; the senses of the words in data/word_order.txt are put in their reviewed order.

#include "contentsteps.h"
#include "examplecolons.h"
#include "datadbwriter.h"
#include "ownwords.h"
#include "senseorder.h"
#include "textnormalise.h"
#include "wordentry.h"
#include "wordreadings.h"
#include "wordrepairs.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace
{

struct Word {
    QString word;
    QString text;
    QString reading; // our own entries bring theirs; the rest are chosen from the sources
    bool own = false;
};

// The records of one word, in the order they were found.
using WordIndex = QHash<QString, QList<int>>;

// A "?" for a lost character, restored where another record of the word or another source has
// the same words around it.
void restoreLostCharacters(QList<Word> &words, const WordIndex &index,
                           const QMultiHash<QString, QString> &otherSources, WordRepairCounts *counts)
{
    for (int i = 0; i < words.size(); ++i) {
        Word &w = words[i];
        if (w.own || !w.text.contains(u'?'))
            continue;
        QStringList others;
        for (const int j : index.value(w.word)) {
            if (j != i)
                others << words[j].text;
        }
        others << otherSources.values(w.word);
        w.text = markLostCharacters(w.text, others, counts);
    }
}

// The reviewed orders of senses, each applied to the first record of its word that a source
// gave; a word without such a record, or whose numbers do not fit, is an error.
bool applySenseOrders(QList<Word> &words, const WordIndex &index,
                      const QHash<QString, QList<int>> &orders, int *applied, QString *error)
{
    QStringList problems;
    for (auto it = orders.constBegin(); it != orders.constEnd(); ++it) {
        int target = -1;
        for (const int j : index.value(it.key())) {
            if (!words[j].own) {
                target = j;
                break;
            }
        }
        if (target < 0) {
            problems << QStringLiteral("word_order.txt: %1 has no record of the sources (an own "
                                       "entry stands in their place, or the word is missing)")
                            .arg(it.key());
            continue;
        }
        QString reordered;
        if (!reorderSenses(words[target].text, it.value(), &reordered)) {
            problems << QStringLiteral("word_order.txt: %1: the numbers do not fit its senses")
                            .arg(it.key());
            continue;
        }
        words[target].text = reordered;
        ++*applied;
    }
    if (problems.isEmpty())
        return true;
    problems.sort();
    *error = problems.join(u'\n');
    return false;
}

} // namespace

bool buildCi(const BuildContext &context, const ContentSources &sources,
             const CharacterOrder &order, const QList<Idiom> &idioms, const WordReadings &readings,
             WordRepairCounts *repairs, ExampleColons &colons, DataDbWriter &writer,
             ResidueCounts *residue,
             QString *error)
{
    QList<Word> words;
    QSet<QString> known;
    QSet<QString> seen; // word and text, to drop the source's exact repetitions
    int empty = 0;
    int repeated = 0;
    int noted = 0;
    QStringList repairedKeys;
    QStringList droppedKeys;
    QStringList fixedKeys;
    // Records that only point at their own word ("见“这里”"): they give way to any other record
    // of the word; where there is none, another source fills the word, or it goes.
    QSet<QString> pointing;
    int pointingRecords = 0;
    int pointingFilled = 0;
    auto pointsAtItself = [&](const QString &word, const QString &text) {
        if (!isSelfReference(word, text))
            return false;
        pointing.insert(word);
        ++pointingRecords;
        return true;
    };
    auto addFromLaterSource = [&](const QString &word, const QString &text) {
        if (pointing.contains(word))
            ++pointingFilled;
        known.insert(word);
        words.append({word, text, {}});
    };

    // Our own entries (data/own_words.txt) stand in place of every source's.
    QList<OwnWord> own;
    if (!loadOwnWords(&own, error))
        return false;
    QSet<QString> ownWords;
    for (const OwnWord &w : std::as_const(own)) {
        ownWords.insert(w.word);
        known.insert(w.word);
        const QString reading = readings.splitJoined(w.word, w.reading);
        words.append(
            {w.word, w.text, reading.isEmpty() ? readings.readingOf(w.word) : reading, true});
    }
    int ownReplacing = 0;

    // The supplementary dictionary is read first: where it has a word, its text is the other
    // source for the word source's garbled and lost text; its own words come after the idioms.
    QJsonArray supplementaryArray;
    if (!readJsonArray(context, kSupplementaryDictionary, &supplementaryArray, error, SourceReaders::several))
        return false;
    QList<QPair<QString, QString>> supplementaryWords;
    QMultiHash<QString, QString> otherSources; // word -> its texts in the other sources
    int supplementaryEmpty = 0;
    for (const QJsonValue &value : std::as_const(supplementaryArray)) {
        const QJsonObject record = value.toObject();
        const QString word = record.value(QStringLiteral("word")).toString().trimmed();
        if (word.isEmpty())
            continue;
        const QString explanation =
            normaliseWordExplanation(record.value(QStringLiteral("explanation")).toString(), residue);
        if (!hasContent(explanation)) {
            ++supplementaryEmpty;
            continue;
        }
        supplementaryWords.append({word, explanation});
        if (!hasGarbledRun(explanation))
            otherSources.insert(word, explanation);
    }
    supplementaryArray = {};
    for (const Idiom &idiom : idioms)
        otherSources.insert(idiom.name, idiom.text);

    QJsonArray array;
    if (!readJsonArray(context, QStringLiteral("netnr-zidian/ci.json.xz"), &array, error))
        return false;
    const int sourceWords = int(array.size());
    for (const QJsonValue &value : std::as_const(array)) {
        const QJsonObject record = value.toObject();
        WordKey key = splitWordKey(record.value(QStringLiteral("ci")).toString());
        const QString explanation =
            normaliseWordExplanation(record.value(QStringLiteral("explanation")).toString(), residue);
        if (const KeyRepair repair = repairGarbledKey(key.word, explanation); repair.garbled) {
            if (repair.word.isEmpty()) {
                droppedKeys << key.word;
                continue;
            }
            repairedKeys << key.word + QStringLiteral("→") + repair.word;
            key.word = repair.word;
        }
        if (const auto fix = sources.headwordFixes.constFind(key.word);
            fix != sources.headwordFixes.constEnd()) {
            fixedKeys << key.word + QStringLiteral("→") + *fix;
            key.word = *fix;
        }
        if (key.word.isEmpty() || !hasContent(explanation)) {
            ++empty;
            continue;
        }
        if (ownWords.contains(key.word)) {
            ++ownReplacing;
            continue;
        }
        noted += key.note.isEmpty() ? 0 : 1;
        const QString text =
            key.note + repairWordText(explanation, otherSources.value(key.word), repairs);
        if (seen.contains(key.word + QChar(0) + text)) {
            ++repeated;
            continue;
        }
        seen.insert(key.word + QChar(0) + text);
        if (pointsAtItself(key.word, text))
            continue;
        known.insert(key.word);
        words.append({key.word, text, {}});
    }
    array = {};

    int idiomWords = 0;
    for (const Idiom &idiom : idioms) {
        if (known.contains(idiom.name) || !hasContent(idiom.text) ||
            pointsAtItself(idiom.name, idiom.text))
            continue;
        addFromLaterSource(idiom.name, idiom.text);
        ++idiomWords;
    }

    int supplementary = 0;
    for (const auto &[word, explanation] : std::as_const(supplementaryWords)) {
        if (known.contains(word))
            continue;
        const QString text = repairWordText(explanation, QString(), repairs);
        if (pointsAtItself(word, text))
            continue;
        addFromLaterSource(word, text);
        ++supplementary;
    }

    int detailWords = 0;
    for (const QJsonValue &value : sources.characterRecords) {
        const QJsonObject record = value.toObject();
        const QString character = record.value(QStringLiteral("word")).toString();
        if (character.size() != 1)
            continue;
        const QString more = record.value(QStringLiteral("more")).toString();
        for (const DetailWord &w : wordsOfCharacterDetail(character[0], more, residue)) {
            if (known.contains(w.word))
                continue;
            const QString text = repairWordText(w.text, QString(), repairs);
            if (pointsAtItself(w.word, text))
                continue;
            addFromLaterSource(w.word, text);
            ++detailWords;
        }
    }
    int pointingAlone = 0;
    for (const QString &word : std::as_const(pointing))
        pointingAlone += known.contains(word) ? 0 : 1;

    WordIndex index;
    for (int i = 0; i < words.size(); ++i)
        index[words[i].word].append(i);
    restoreLostCharacters(words, index, otherSources, repairs);
    int reordered = 0;
    if (!applySenseOrders(words, index, sources.senseOrders, &reordered, error))
        return false;
    int emptied = 0;
    for (Word &w : words) {
        if (w.own)
            continue;
        w.text = finishSenses(w.word, w.text, &repairs->selfSenses);
        if (!hasContent(w.text) || isSelfReference(w.word, w.text)) {
            w.text.clear();
            ++emptied;
        }
    }

    QList<QPair<QString, int>> keys;
    keys.reserve(words.size());
    for (int i = 0; i < words.size(); ++i) {
        if (!words[i].text.isEmpty())
            keys.append({order.sortKey(words[i].word), i});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    const int restoredBefore = colons.restored();
    const int undecidedBefore = colons.undecided();
    int counted = 0;
    for (const auto &key : keys) {
        const Word &w = words[key.second];
        const qint64 frequency = sources.wordFrequencies.value(w.word);
        counted += frequency > 0 ? 1 : 0;
        if (!writer.addCi(w.word, colons.restore(w.word, w.text),
                          w.reading.isEmpty() ? readings.readingOf(w.word) : w.reading,
                          frequency)) {
            *error = writer.errorString();
            return false;
        }
        if (context.headwords)
            context.headwords->append(words[key.second].word);
    }
    *context.report << "ci: " << keys.size()
                    << " words: " << sourceWords - empty - repeated - ownReplacing << " of "
                    << sourceWords << " from the word source (dropped " << empty
                    << " without an explanation and " << repeated << " exact repetitions; " << noted
                    << " keys with a bracketed note moved into the explanation), " << idiomWords
                    << " idioms, " << supplementary
                    << " from the supplementary dictionary (dropped " << supplementaryEmpty
                    << " without an explanation), " << detailWords
                    << " listed with the characters of the character source; " << own.size()
                    << " own entries, " << ownReplacing
                    << " source records of their words left out; " << counted
                    << " with a count in the word-frequency list\n"
                    << "ci: garbled keys: " << repairedKeys.size() << " repaired ("
                    << repairedKeys.join(QStringLiteral(" ")) << "), " << droppedKeys.size()
                    << " dropped (" << droppedKeys.join(QStringLiteral(" ")) << "); "
                    << fixedKeys.size() << " idiom keys corrected ("
                    << fixedKeys.join(QStringLiteral(" ")) << ")\n"
                    << "ci: " << pointingRecords
                    << " records that only point at their own word left out (" << pointing.size()
                    << " words: " << pointing.size() - pointingFilled - pointingAlone
                    << " with another record of the same source, " << pointingFilled
                    << " filled from another source, " << pointingAlone
                    << " without any other record); " << emptied
                    << " records left with nothing to say after the repairs; " << reordered
                    << " words with their senses in a reviewed order (data/word_order.txt)\n"
                    << "ci: colons before the first example put back in "
                    << colons.restored() - restoredBefore << " senses; left out in "
                    << colons.undecided() - undecidedBefore << " where the gloss's end is unclear\n";
    return true;
}
