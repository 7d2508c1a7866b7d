// The word table ci: every word of the word source that has an explanation, every idiom that the
// word source lacks, the words of the supplementary dictionary, then those the character source
// lists with its characters, each where no source before it has the word, each with its
// explanation enciphered with the word table's keys, line breaks CR LF. Words are stored in the
// order of their characters' places in the character table.

#include "contentsteps.h"
#include "datadbwriter.h"
#include "ownwords.h"
#include "textnormalise.h"
#include "wordentry.h"
#include "wordreadings.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace
{

struct Word {
    QString word;
    QString text;
    QString reading; // our own entries bring theirs; the rest are chosen from the sources
};

} // namespace

bool buildCi(const BuildContext &context, const ContentSources &sources,
             const CharacterOrder &order, const QList<Idiom> &idioms, const WordReadings &readings,
             DataDbWriter &writer, QString *error)
{
    QList<Word> words;
    QSet<QString> known;
    QSet<QString> seen; // word and text, to drop the source's exact repetitions
    int empty = 0;
    int repeated = 0;
    int noted = 0;
    QStringList repairedKeys;
    QStringList droppedKeys;

    // Our own entries (data/own_words.txt) stand in place of every source's.
    QList<OwnWord> own;
    if (!loadOwnWords(&own, error))
        return false;
    QSet<QString> ownWords;
    for (const OwnWord &w : std::as_const(own)) {
        ownWords.insert(w.word);
        known.insert(w.word);
        const QString reading = readings.splitJoined(w.word, w.reading);
        words.append({w.word, w.text, reading.isEmpty() ? readings.readingOf(w.word) : reading});
    }
    int ownReplacing = 0;

    QJsonArray array;
    if (!readJsonArray(context, QStringLiteral("netnr-zidian/ci.json.xz"), &array, error))
        return false;
    const int sourceWords = int(array.size());
    for (const QJsonValue &value : array) {
        const QJsonObject record = value.toObject();
        WordKey key = splitWordKey(record.value(QStringLiteral("ci")).toString());
        const QString explanation =
            normaliseWordExplanation(record.value(QStringLiteral("explanation")).toString());
        if (const KeyRepair repair = repairGarbledKey(key.word, explanation); repair.garbled) {
            if (repair.word.isEmpty()) {
                droppedKeys << key.word;
                continue;
            }
            repairedKeys << key.word + QStringLiteral("→") + repair.word;
            key.word = repair.word;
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
        const QString text = key.note + explanation;
        if (seen.contains(key.word + QChar(0) + text)) {
            ++repeated;
            continue;
        }
        seen.insert(key.word + QChar(0) + text);
        known.insert(key.word);
        words.append({key.word, text, {}});
    }
    array = {};

    int idiomWords = 0;
    for (const Idiom &idiom : idioms) {
        if (known.contains(idiom.name) || !hasContent(idiom.text))
            continue;
        known.insert(idiom.name);
        words.append({idiom.name, idiom.text, {}});
        ++idiomWords;
    }

    if (!readJsonArray(context, QStringLiteral("chinese-data-chinese-data/dictionary.json.xz"),
                       &array, error))
        return false;
    int supplementary = 0;
    int supplementaryEmpty = 0;
    for (const QJsonValue &value : array) {
        const QJsonObject record = value.toObject();
        const QString word = record.value(QStringLiteral("word")).toString().trimmed();
        if (word.isEmpty() || known.contains(word))
            continue;
        const QString explanation =
            normaliseWordExplanation(record.value(QStringLiteral("explanation")).toString());
        if (!hasContent(explanation)) {
            ++supplementaryEmpty;
            continue;
        }
        known.insert(word);
        words.append({word, explanation, {}});
        ++supplementary;
    }

    int detailWords = 0;
    for (const QJsonValue &value : sources.characterRecords) {
        const QJsonObject record = value.toObject();
        const QString character = record.value(QStringLiteral("word")).toString();
        if (character.size() != 1)
            continue;
        const QString more = record.value(QStringLiteral("more")).toString();
        for (const DetailWord &w : wordsOfCharacterDetail(character[0], more)) {
            if (known.contains(w.word))
                continue;
            known.insert(w.word);
            words.append({w.word, w.text, {}});
            ++detailWords;
        }
    }

    QList<QPair<QString, int>> keys;
    keys.reserve(words.size());
    for (int i = 0; i < words.size(); ++i)
        keys.append({order.sortKey(words[i].word), i});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    int counted = 0;
    for (const auto &key : keys) {
        const Word &w = words[key.second];
        const qint64 frequency = sources.wordFrequencies.value(w.word);
        counted += frequency > 0 ? 1 : 0;
        if (!writer.addCi(w.word, w.text,
                          w.reading.isEmpty() ? readings.readingOf(w.word) : w.reading,
                          frequency)) {
            *error = writer.errorString();
            return false;
        }
        if (context.headwords)
            context.headwords->append(words[key.second].word);
    }
    *context.report << "ci: " << words.size()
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
                    << " dropped (" << droppedKeys.join(QStringLiteral(" ")) << ")\n";
    return true;
}
