#pragma once

#include <QString>
#include <QStringList>

// The two tables of the pinyin index.
//
// The syllable list (107) gives the syllables offered under each initial:
//   "@a@a ai an ang ao @b@ba bai … @zh@zha … zhuo @"
// The syllable character table (102 and 104, two halves of one table) gives each syllable's
// characters, most common first. The first half starts with a blank; the second starts with its
// first key and ends with a tab:
//   " a 啊阿呵 ai 爱哀 … pu 普铺 "   "qi 起其七 … zuo 做作坐 \t"
//
//   syllablesOfInitial("h") == {"ha", "hai", …, "huo"}   (not those of "zh", "ch", "sh")
//   charactersOfSyllable("qi") == {"起", "其", "七", …}; charactersOfSyllable("g") == {}
class SyllableTables
{
public:
    SyllableTables(QString syllableList, QString firstHalf, QString secondHalf);
    SyllableTables() = default;

    QStringList syllablesOfInitial(const QString &initial) const;
    // A listed syllable with ü finds the key that writes it v, or u in "lue" and "nue".
    QStringList charactersOfSyllable(const QString &syllable) const;

private:
    QStringList runOf(const QString &key) const;

    QString m_list;
    QString m_first;
    QString m_second;
};
