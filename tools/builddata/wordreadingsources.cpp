#include "wordreadingsources.h"

#include "mainreading.h"
#include "reviewedlists.h"
#include "sources.h"
#include "tablenumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

WordReadings annotationReadings(const TableSet &tables)
{
    QString characters;
    for (int n : TableNumbers::characterReadings)
        characters += tables.texts.value(n);
    return WordReadings(characters, tables.texts.value(TableNumbers::polyphonicWords));
}

bool loadWordReadings(const BuildContext &context, const ContentSources &sources,
                      const QList<Idiom> &idioms, WordReadings *readings, QString *error)
{
    QHash<char32_t, QStringList> characterReadings;
    for (auto it = sources.unihan.all().constBegin(); it != sources.unihan.all().constEnd(); ++it) {
        QStringList all;
        for (const QString &field : MainReadings::unihanFields())
            all += unihanReadingList(field, it.value().value(field));
        if (!all.isEmpty())
            characterReadings.insert(it.key(), all);
    }
    readings->setCharacterReadings(characterReadings);
    QHash<QString, QString> reviewed;
    if (!loadReviewedReadings(&reviewed, error))
        return false;
    readings->setReviewed(reviewed);

    QHash<QString, QString> idiomSource;
    for (const Idiom &idiom : idioms) {
        if (!idiom.reading.isEmpty())
            idiomSource.insert(idiom.name, idiom.reading);
    }
    readings->addSource(idiomSource);

    // [{"word": "一代", "pinyin": "yī dài", "explanation": …}, …]
    QJsonArray dictionary;
    if (!readJsonArray(context, kSupplementaryDictionary, &dictionary, error, SourceReaders::several))
        return false;
    QHash<QString, QString> dictionarySource;
    for (const QJsonValue &value : std::as_const(dictionary)) {
        const QJsonObject record = value.toObject();
        const QString word = record.value(QStringLiteral("word")).toString().trimmed();
        const QString pinyin = record.value(QStringLiteral("pinyin")).toString();
        if (!word.isEmpty() && !pinyin.isEmpty() && !dictionarySource.contains(word))
            dictionarySource.insert(word, pinyin);
    }
    readings->addSource(dictionarySource);

    // {"银行": ["yín háng", 7.684e-9], …}
    const QString path =
        context.sources.inNpm(QStringLiteral("@pinyin-pro/data/json/complete.json"));
    QJsonDocument doc;
    if (!context.sources.readJson(path, &doc, error))
        return false;
    if (!doc.isObject()) {
        *error = path + QStringLiteral(": not a JSON object");
        return false;
    }
    const QJsonObject words = doc.object();
    QHash<QString, QString> wordList;
    wordList.reserve(words.size());
    for (auto it = words.constBegin(); it != words.constEnd(); ++it)
        wordList.insert(it.key(), it.value().toArray().at(0).toString());
    readings->addSource(wordList);
    return true;
}

void reportWordReadings(const WordReadings &readings, QTextStream &report)
{
    const WordReadings::Counts c = readings.counts();
    report << "word readings: " << c.agreed << " where the sources agree, " << c.majority
           << " by the majority, " << c.tieBroken << " by the first source on a tie, "
           << c.annotation << " from the annotation (no source has the word), " << c.reviewed
           << " reviewed (data/word_readings.txt); " << c.voted
           << " voted syllable by syllable where a syllable was no reading of its character, "
           << c.impossible << " still with such a syllable\n";
}
