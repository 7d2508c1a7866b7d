// The reading tables.
//
// 108 to 112, one reading per character, sorted by reading; a tab stands where the first letter
// of the readings changes. The five parts cover the alphabet in the order 108, 112, 109, 110,
// 111, and are read joined in number order:
//   "吖ā 阿ā 啊ā … 澳ào\t八bā 巴bā …"
// 121, two-character words read otherwise than their characters' own readings:
//   "我们wǒ men 银行yín hánɡ … \t\t\r\n"
// and the words that keep 得 dé and 儿 ér where running text reads them otherwise (获得huò dé
// 婴儿yīnɡ ér): the annotation reads a 得 or 儿 that follows another character as the particle
// de and the r of 心眼儿, unless a word of the table says how.
// Every g of a reading is written ɡ (U+0261).

#include "tablebuilders.h"

#include <algorithm>

namespace
{

// The reading tables cut a reading at seven code units; a word syllable must leave room for
// the space and the second syllable within fourteen.
constexpr int longestReading = 6;

// The word list writes 一 and 不 with their tone changes (一种 yì zhǒng, 不是 bú shì); a word
// that differs from its characters' own readings only by these is not read otherwise.
bool isToneSandhi(QChar c, const QString &syllable)
{
    if (c == u'一')
        return plainSyllable(syllable) == QLatin1String("yi");
    if (c == u'不')
        return plainSyllable(syllable) == QLatin1String("bu");
    return false;
}

// A reading is pinyin letters; the main source writes "uu" where it knows none.
bool isReading(const QString &r)
{
    return !r.isEmpty() && r.size() <= longestReading && plainSyllable(r) != QLatin1String("uu");
}

// The frequency that the word list gives the words it only generated, not counted (坐得 dé,
// 喝得 dé): those are no words to keep a reading by.
constexpr double generatedFrequency = 3.5e-12;

// 得 and 儿 after another character are read as running text reads them (de, r); a word that
// holds either keeps its own reading in the table, whether or not it differs from the
// characters' own ones.
bool keepsParticleReading(const ReadWord &w)
{
    return w.frequency > generatedFrequency && (w.word.contains(u'得') || w.word.contains(u'儿'));
}

// The word list writes the r of 心眼儿 as a syllable er without a tone; it is read r, run on to
// the syllable before it.
QStringList withErhua(const ReadWord &w)
{
    QStringList syllables = w.syllables;
    if (w.word.at(1) == u'儿' && syllables.value(1) == QLatin1String("er"))
        syllables[1] = QStringLiteral("r");
    return syllables;
}

} // namespace

bool buildReadingTables(const BuildContext &context, const TableSources &sources, TableSet *tables,
                        QString *error)
{
    struct Entry {
        char16_t c;
        QString reading; // as written in the table
        QString plain;
        int tone;
        double frequency;
    };
    QList<Entry> entries;
    QHash<char16_t, QString> main;
    int changed = 0; // main readings other than the word list's first one
    QList<char16_t> characters = sources.characters;
    for (auto it = sources.mainReading.cbegin(); it != sources.mainReading.cend(); ++it) {
        if (!sources.totalStrokes.contains(it.key()))
            characters.append(it.key()); // 〇, outside the ideograph block
    }
    for (const char16_t c : std::as_const(characters)) {
        const QString r = sources.mainReading.value(c);
        if (!isReading(r))
            continue;
        const QString listed = sources.readings.value(c).value(0);
        if (!listed.isEmpty() && withScriptG(listed) != withScriptG(r))
            ++changed;
        main.insert(c, r);
        entries.append(
            {c, withScriptG(r), plainSyllable(r), toneOf(r), sources.frequency.value(c)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.plain != b.plain)
            return a.plain < b.plain;
        if (a.tone != b.tone)
            return a.tone < b.tone;
        return a.frequency != b.frequency ? a.frequency > b.frequency : a.c < b.c;
    });

    QStringList texts;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry &e = entries.at(i);
        const bool letterChanges =
            i + 1 < entries.size() && entries.at(i + 1).plain.at(0) != e.plain.at(0);
        texts.append(QChar(e.c) + e.reading + (letterChanges ? u'\t' : u' '));
    }
    QStringList parts = splitEntries(texts, 5);
    // The parts in alphabet order are 108, 112, 109, 110, 111. 108 and 112 end with a space
    // and the others with a tab, so that every entry of the joined text ends at a separator.
    const int numbers[5] = {108, 112, 109, 110, 111};
    for (int i = 0; i < 5; ++i) {
        QString &p = parts[i];
        p.chop(1);
        p += (numbers[i] == 108 || numbers[i] == 112) ? u' ' : u'\t';
        tables->texts.insert(numbers[i], p);
    }

    // Words whose reading is not the plain sum of their characters' readings.
    QList<ReadWord> words;
    QSet<QString> seen;
    int kept = 0;
    for (const ReadWord &source : sources.twoCharacterWords) {
        ReadWord w = source;
        if (!main.contains(w.word.at(0).unicode()) || !main.contains(w.word.at(1).unicode()))
            continue;
        w.syllables = withErhua(w);
        bool differs = false;
        bool fits = true;
        for (int i = 0; i < 2; ++i) {
            const QString &s = w.syllables.at(i);
            fits = fits && !s.isEmpty() && s.size() <= longestReading;
            if (withScriptG(s) != withScriptG(main.value(w.word.at(i).unicode())) &&
                !isToneSandhi(w.word.at(i), s))
                differs = true;
        }
        const bool keeps = !differs && keepsParticleReading(w);
        if ((differs || keeps) && fits && !seen.contains(w.word)) {
            seen.insert(w.word);
            words.append(w);
            kept += keeps;
        }
    }
    // The most common words first: they are the ones looked up most.
    std::stable_sort(words.begin(), words.end(), [](const ReadWord &a, const ReadWord &b) {
        return a.frequency != b.frequency ? a.frequency > b.frequency : a.word < b.word;
    });
    // Our own readings of words the sources lack or read wrong stand first, so that they count.
    QList<QStringList> rows;
    if (!readReviewed(QStringLiteral("word_readings.txt"), &rows, error))
        return false;
    QList<ReadWord> own;
    for (const QStringList &row : std::as_const(rows)) {
        const QStringList syllables = row.value(1).split(u' ', Qt::SkipEmptyParts);
        if (row.size() < 3 || row.at(0).size() != 2 || syllables.size() != 2 ||
            !main.contains(row.at(0).at(0).unicode()) ||
            !main.contains(row.at(0).at(1).unicode()) || syllables.at(0).size() > longestReading ||
            syllables.at(1).size() > longestReading) {
            *error = QStringLiteral("word_readings.txt: bad entry %1").arg(row.join(u'\t'));
            return false;
        }
        own.append({row.at(0), syllables, 0});
    }
    words = own + words;
    QString wordTable;
    for (const ReadWord &w : words) {
        wordTable +=
            w.word + withScriptG(w.syllables.at(0)) + u' ' + withScriptG(w.syllables.at(1)) + u' ';
    }
    wordTable += QStringLiteral("\t\t\r\n");
    tables->texts.insert(121, wordTable);

    if (entries.isEmpty() || words.isEmpty()) {
        *error = QStringLiteral("reading tables: no readings");
        return false;
    }
    QTextStream &r = *context.report;
    qsizetype units = 0;
    for (int n = 108; n <= 112; ++n)
        units += tables->texts.value(n).size();
    r << "  108-112 character readings: " << entries.size() << " characters ("
      << characters.size() - entries.size() << " without a reading; " << changed
      << " main readings other than the word list's first), " << units << " code units\n";
    r << "  121 polyphonic words: " << words.size() << " words (" << own.size() << " our own, "
      << kept << " that keep 得 dé or 儿 ér), " << wordTable.size() << " code units\n";
    return true;
}
