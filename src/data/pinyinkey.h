#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The form in which the pinyin search matches a word's reading (the field jiansuo of ci and cy):
// one token per syllable, its letters without tone marks (ü written v, ɡ written g) followed by
// its tone as a digit, 5 for the neutral tone, every token between blanks, so that a pattern can
// ask for whole syllables (" yin? hang? " is 银行 in any tones):
//
//   ofReading("yín hánɡ")         == " yin2 hang2 "
//   ofReading("lǜ sè")            == " lv4 se4 "
//   ofReading("yī huì er")        == " yi1 hui4 er5 "
//   ofReading("āi lián ，āi mǐn")  == " ai1 lian2 ai1 min3 "    punctuation dropped
//   ofReading("kǎ lā OK")         == " ka3 la1 #ok "           # marks what is not pinyin
//   ofReading("ā Qzhènɡ zhuàn")   == " a1 #q zheng4 zhuan4 "   capitals are Latin letters
namespace PinyinKey
{

// Empty for a reading without a single token.
QString ofReading(const QString &reading);

// A syllable of Mandarin, toneless and in lower case, ü written v: "yin", "lve", "zhuang", "er",
// and the interjections "m", "n", "ng", "hm", "hng". "ju" is a syllable, "jv" is not.
bool isSyllable(QStringView letters);

// The spelling isSyllable() knows for the ways people write ü: "jv" (and qv, xv, yv) is "ju",
// "lue" and "nue" are "lve" and "nve". Anything else is returned as it is.
QString standardSpelling(const QString &letters);

// The letters of a text with their tone marks taken off: combining or precomposed marks over any
// letter (ā á ǎ à, ń ň ǹ ḿ, ǖ ǘ ǚ ǜ), ü and u with a combining diaeresis written v, ɡ written g, ê
// written e. Every other character is kept as it is, case included. tones, when given, receives
// one entry per character of the result: the tone of the mark it carried, 1 to 4, else 0.
//
//   plainLetters("Lǜ", &tones) == "Lv", tones == {0, 4}
QString plainLetters(const QString &text, QList<int> *tones = nullptr);

// The reading of a key token as it is printed: the tone mark over the vowel that carries it, ü for
// v. markedSyllable("lve", 4) == "lüè"; a tone of 0 or 5 gives the letters alone.
QString markedSyllable(const QString &letters, int tone);

} // namespace PinyinKey
