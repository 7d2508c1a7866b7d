#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Our own entries for common words that no source has, or that the sources explain only with an
// archaic or wrong sense (data/own_words.txt, written and reviewed for this dictionary). One line
// per word, its reason on the comment line right above it:
//
//   # 手机: the source knows only the handset of a telephone
//   手机<TAB>shǒujī<TAB>可以随身携带的无线电话机：用～打电话｜～没电了。
//
// A word of two or more Han characters; the reading in toned pinyin, one syllable a character,
// without blanks; then one field per sense, each "explanation：example｜example" or the
// explanation alone. The stored text is the sense alone, or "1.…" "2.…" one a line (CR LF), as
// the word table writes numbered senses. Blank lines and lines starting with "#" are comments.
// A word read two ways with two meanings has a line for each reading, each a record of its own,
// the commoner first:
//
//   # 东西: east and west, and the everyday "thing".
//   东西<TAB>dōngxi<TAB>泛指各种具体或抽象的事物：买～｜他写的～很有意思。
//   # 东西: east and west, and the everyday "thing".
//   东西<TAB>dōngxī<TAB>东边和西边：～长安街｜这座城～三里。
struct OwnWord {
    QString word;
    QString reading;
    QString text;
};

// Returns false when a line is malformed; *error then names every such line with its number
// ("own_words.txt:12: …"), one a line, and *words is unchanged.
bool parseOwnWords(const QString &text, const QString &name, QList<OwnWord> *words, QString *error);
bool loadOwnWords(QList<OwnWord> *words, QString *error); // data/own_words.txt
