#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A query typed in pinyin, as the word and idiom searches read it, and the test of a word's reading
// key (pinyinkey.h: " yin2 hang2 ") against it.
//
// A query reads as pinyin when it holds nothing but Latin letters (in either case, with or
// without tone marks), tone digits after syllables (1 to 4, 5 or 0 for the neutral tone), blanks
// and apostrophes. ü may be written ü, v or u:. Blanks and apostrophes split syllables; a run of
// letters between them is cut into syllables every way that spells pinyin, and each way is a
// reading of the query:
//
//   "yinhang", "yin hang", "yin2hang2", "yín háng", "yin2 hang"   yin hang (the last two with
//   tones) "xian"                                                       xian, or xi an "xi'an" xi
//   an only "lv", "lü", "lu:"                                            lü
//
// A tone given constrains its syllable; a syllable without one matches any tone, the neutral one
// included. Where a run cannot be cut into whole syllables, consonant initials stand for syllables
// that begin with them, the fewest possible ("yh" is y… h…, "yinh" yin h…, "zhg" zh… g…), as
// long as the query names at least two syllables; "b" alone is not pinyin.
//
// Matching a key: Whole wants the reading to be the whole key, Start its beginning, Anywhere any
// run of syllables inside it.
class PinyinQuery
{
public:
    enum class Span { Whole, Start, Anywhere };

    struct Unit {
        QString letters; // "yin", "lv"; for an initial "zh", "y"
        int tone = 0;    // 1 to 5; 0 for any
        bool initial = false;
    };
    using Reading = QList<Unit>;

    // Nothing when the text does not read as pinyin.
    static std::optional<PinyinQuery> read(const QString &text);

    const QList<Reading> &readings() const { return m_readings; }
    // The readings as the window tells them: "yín háng", "xian / xi an", "y h".
    QString shown() const;
    // A like-pattern over the keys (Criterion) that every key matching some reading meets, for an
    // index to narrow the search before matches() decides: " yin? hang? *" for Start.
    QString keyPattern(Span span) const;
    // key as stored, in UTF-8.
    bool matches(std::string_view key, Span span) const;
    // The syllable, toneless with ü written v, of a query that one of its readings takes for one
    // whole syllable ("hǎo", "hao3", "lü", and "hao", which is also ha o); nothing for any other.
    std::optional<QString> oneSyllable() const;

private:
    // The readings in the key's own letters, for matches(), which runs on every candidate key.
    struct KeyUnit {
        std::string letters;
        char tone = 0; // '1' … '5', 0 for any
        bool initial = false;
    };

    QList<Reading> m_readings;
    std::vector<std::vector<KeyUnit>> m_keyReadings;
};
