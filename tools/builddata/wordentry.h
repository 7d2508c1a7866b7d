#pragma once

#include "residue.h"

#include <QList>
#include <QString>

// The words and idioms of the public sources, made ready for the word and idiom tables.

// A word of the word source whose key carries a note in brackets: the dates of a person or the
// reading of one character. The note goes in front of the explanation, so that the word itself
// is found by an exact search:
//
//   "董卓(?-192)"       -> word "董卓",  note "（?-192）"
//   "闯将(-ｊｉàｎｇ)"  -> word "闯将",  note "（-jiàng）"
struct WordKey {
    QString word;
    QString note; // empty, or the bracketed note in full-width brackets
};
WordKey splitWordKey(const QString &key);

// A word key that the scraper garbled: Latin letters or a private code in place of a character it
// could not write ("发j", "斗fda6", "不v魀"). The character comes back where the explanation
// writes the word in full ("不j手", "……谓之不龟手。" -> "不龟手"); a few keys really hold Latin
// letters, which become capitals ("阿q" -> "阿Q", "卡拉ok" -> "卡拉OK"). Otherwise the key is
// garbled beyond repair and the result is empty.
struct KeyRepair {
    bool garbled = false;
    QString word; // the repaired word; empty when garbled beyond repair
};
KeyRepair repairGarbledKey(const QString &word, const QString &explanation);

// Whether an explanation says anything: at least one letter or ideograph ("；。" does not).
bool hasContent(const QString &explanation);

// The stored text of an idiom: the explanation, then "出处：" and the work with the quotation,
// then "例子：" and the example, each on a line of its own where the source has it.
//
//   "《论语·学而》就有道而正焉。”" -> "出处：《论语·学而》：“就有道而正焉。”"
//   "人们总羡慕～。★朱自清《飞》"  -> "例子：人们总羡慕～。（朱自清《飞》）"
// What the clean-up removes and repairs is added to *residue, where one is given (residue.h).
QString idiomText(const QString &explanation, const QString &derivation, const QString &example,
                  ResidueCounts *residue = nullptr);

// The words that the character source lists after a character's detailed explanation (its
// "more" text): the word, its reading on the next line, then either one sense or numbered ones,
// "(1)" "(2)" …, each an English gloss in brackets, the Chinese gloss, and example lines:
//
//   好办\nhǎobàn\n[can be easily arranged;easy to handle] 易于处理\n这事不好办
//
// gives 好办 "易于处理：这事不好办。". Several senses are numbered "1." "2." one per line; examples
// are joined with "丨"; the English glosses are left out. A word listed twice is one entry.
struct DetailWord {
    QString word;
    QString text;
};
QList<DetailWord> wordsOfCharacterDetail(QChar character, const QString &more,
                                         ResidueCounts *residue = nullptr);
