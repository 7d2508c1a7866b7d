#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The small hand-kept lists of the builder's data folder that mend the word and idiom tables.
// Each has one entry a line, fields parted by tabs, and the reason for the entry on the comment
// line right above it; blank lines and lines starting with "#" are comments:
//
//   word_order.txt      # 时候: the source opens with the archaic 季节；节候.
//                       时候<TAB>2 3 1
//     the source's senses of the word in a new order: the numbers its text shows, the listed
//     ones first, the rest after them in their old order; "-N" leaves sense N out.
//   idiom_headwords.txt # 已 (yǐ) written for 己 (jǐ); the explanation has 安分守己.
//                       安分守已<TAB>安分守己
//     an idiom the source writes wrong, and its right form.
//   word_readings.txt   # 间 and 界 read gān and gà here, as in 尴尬.
//                       半间不界<TAB>bàn gān bù gà
//     the reading of a word or idiom where the sources and the vote of wordreadings.h go wrong:
//     toned pinyin, a blank between syllables.
//
// Each parser returns false when a line is malformed or a word is given twice; *error then names
// every such line with its number ("word_order.txt:12: …"), one a line, and the result is
// unchanged.

bool parseSenseOrders(const QString &text, const QString &name, QHash<QString, QList<int>> *orders,
                      QString *error);
bool parseHeadwordFixes(const QString &text, const QString &name, QHash<QString, QString> *fixes,
                        QString *error);
bool parseReviewedReadings(const QString &text, const QString &name,
                           QHash<QString, QString> *readings, QString *error);

// The lists of the data folder (data/word_order.txt …).
bool loadSenseOrders(QHash<QString, QList<int>> *orders, QString *error);
bool loadHeadwordFixes(QHash<QString, QString> *fixes, QString *error);
bool loadReviewedReadings(QHash<QString, QString> *readings, QString *error);
