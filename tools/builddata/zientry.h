#pragma once

#include "residue.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One character's explanation as the character source gives it, taken apart.
//
// The source's text has two layers. First, optionally, a detailed layer without sense numbers:
// part-of-speech headings ("好〈形〉"), the etymology in brackets, senses, quotations with their
// source after "--" and "又如" examples, one per line. Then one section per reading, each led by
// the character and the reading ("好hǎo", "爱（愛）ài", "行hàng 1.刚强貌。"):
//
//   好〈形〉\n\n (会意。…)\n\n 指女子貌美 \n\n 好,美也。--《说文》\n\n
//   好hǎo\n\n ⒈勇敢…\n\n ⒉友爱…\n\n 好hào爱，喜欢爱～。
//
// gives details "好〈形〉 …" and the sections (好, hǎo, "⒈勇敢…⒉友爱…") and (好, hào, "爱，…").
struct ReadingSection {
    QString heading; // the character, with the forms the source gives beside it: "爱（愛）"
    QString reading; // as written, with g and a for the source's ɡ and ɑ: "ài"
    QString body;    // the source's text of the section
};

struct CharacterSource {
    QStringList details; // the lines of the detailed layer
    QList<ReadingSection> sections;
    int foreignSections = 0; // sections of another character that the scraper mixed in, dropped
};

// Numbered senses that follow the detailed layer without a heading of their own are taken as a
// section of the given reading, the one the source record is filed under.
// What the clean-up removes and repairs is added to *counts, where one is given (residue.h).
CharacterSource splitCharacterSource(QChar character, const QString &explanation,
                                     const QString &reading, ResidueCounts *counts = nullptr);

// The record text of one reading: "好 hǎo⒈勇敢…", or "好 hào\r\n爱，喜欢…" when the first sense has
// no number. Empty when the section has nothing but its heading. A sense made only of numbered
// sub-senses gets back the heading the scraper lost where the examples show it ("～生" under 好:
// "⒐［好生］①…"), with the help of the character's words; else it loses its bare number. Sub-
// senses that follow a sense's own text get back the heading they lost the same way ("⒉温柔…
// ～气致祥。［和平］①没有战争～平共处。②…～平。"). Where the examples do not tell, the word of
// the character's word list whose explanation the sub-senses repeat gives it (了: "⒌［了解］
// ①很明白，知道得很清楚。②调查，打听。", 了解 "知道得很清楚…打听;调查").
QString sectionRecordText(const ReadingSection &section, const QStringList &words = {},
                          const QHash<QString, QString> &wordTexts = {},
                          ResidueCounts *counts = nullptr);

// Whether a section's text starts in the middle of a quotation whose beginning the scraper
// lost: its first sentence closes a quotation it never opened ("投掷荆轲废，乃引其匕首～秦王”。").
bool startsMidQuotation(const QString &body);

// The record text of the detailed layer: part-of-speech groups, each sense numbered ① ② …, every
// quotation and example on a line of its own under its sense; the etymology after the heading.
// Last lines cut off in the middle (an unclosed 《 or bracket) are left out. Empty when nothing
// of substance is left.
QString detailsRecordText(QChar character, const QStringList &details,
                          ResidueCounts *counts = nullptr);

// The record of a character whose only text is a word of it: the source lists "蛱蝶" in the
// detailed layer and leaves the reading's section empty, which gives "蛱（蛺） jiá\r\n见“蛱蝶”。".
// Empty when the details name no such word.
QString crossReferenceRecordText(const QString &head, QChar character, const QStringList &details);

// The short record of a character that no source explains in Chinese: its readings and the
// English definition of the Unihan database, labelled as such.
//
//   "㐀 qiū\r\n【英文释义】(same as U+4E18 丘) hillock or mound"
QString fallbackRecordText(QChar character, const QStringList &readings,
                           const QString &englishDefinition);
