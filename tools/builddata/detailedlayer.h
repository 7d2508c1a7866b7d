#pragma once

#include "zientry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The character source's complete text of a character (its "more" field), taken apart. After a
// head line and the English and near-synonym lines, it holds blocks, each led by the character
// (with a number when it has several), its other forms and a reading:
//
//   好1 / hǎo / 〈形〉 / (1) / (会意。…) / (2) / 指女子貌美 [beautiful] / 好,美也。--《说文》 / …
//   国 / (1) / 囯、國 / guó / (2) / (会意。…) / (3) / 周代,… [state] / …
//   好办 / hǎobàn / [can be easily arranged] 易于处理 / …          (the word list)
//   术1 / shù　ㄕㄨ╝ / (1) / 技艺技～。… / 郑码… / 笔画数…        (the basic explanation)
//
// The detailed blocks give the detailed record, the basic blocks (a reading with its zhuyin) a
// modern section for a reading the modern text lacks; the word list is left out, since the word
// table holds those words.
struct DetailedBlock {
    QString forms;        // "（囯、國）", or empty
    QString reading;      // "hǎo"
    QString partOfSpeech; // "〈形〉", or empty
    // Each item as the source numbers it, "(n)" lines removed; an item is a list of lines.
    QList<QStringList> items;
};

struct DetailedLayer {
    QList<DetailedBlock> blocks; // the detailed explanation, in the source's order
    QList<ReadingSection> basic; // the basic explanation, one section per reading
    QStringList words;           // the word list's headwords
    QHash<QString, QString> wordTexts; // a headword -> the lines of its explanation, joined
    int glosses = 0;             // English glosses dropped
};

// What the clean-up removes and repairs is added to *residue, where one is given (residue.h).
DetailedLayer parseDetailedLayer(QChar character, const QString &more,
                                 ResidueCounts *residue = nullptr);

struct DetailedRecordCounts {
    int senses = 0;      // numbered senses
    int continued = 0;   // "又如" and "又" items kept under the sense before them
    int etymologies = 0; // notes on the origin, unnumbered
    ResidueCounts residue; // what the clean-up of its lines removed and repaired
};

// The detailed record: each block a paragraph led by the character, its forms, its reading and
// its part of speech, the note on the origin unnumbered after it, every sense numbered ① ② … with
// its quotations and examples on lines of their own under it. Empty when no block has a sense.
//
//   "好 hǎo〈形〉\r\n（会意。…）①指女子貌美\r\n好，美也。——《说文》…"
QString detailedRecordText(QChar character, const QList<DetailedBlock> &blocks,
                           DetailedRecordCounts *counts = nullptr);
