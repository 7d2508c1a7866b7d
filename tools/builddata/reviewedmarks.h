#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Marks the scrape took out of the character texts and a reader put back where no pattern could
// tell their place (data/reviewed_marks.txt): the colon between a gloss and its first example,
// the opening quote of a quotation, a lost sub-headword (［了解］ before the senses of 了解 in
// 了), or a stray quote or misplaced colon that goes.
//
// A mark is written in its context, copied from the text: "的人[+：]形影相" puts a colon between
// "的人" and "形影相"; "[-”]" takes a quote out, "[-：]" a colon. The context must occur exactly once in the
// character's texts, so that a mark never lands anywhere but where the reader put it.
struct ReviewedMark {
    QString before; // the context as the text reads now
    QString after;  // the context with the mark put in or taken out
    QString mark; // "：", "“", "”" or a sub-headword "［了解］"
    bool removes = false;
};

// Reads "LEFT[+X]RIGHT" or "LEFT[-X]RIGHT" for X one of "：", "“", "”", "LEFT[-；]RIGHT", or
// "LEFT[+［了解］]RIGHT";
// false when the field holds no single such mark, or no context on either side.
bool parseReviewedMark(const QString &field, ReviewedMark *mark);

struct MarkCounts {
    int colons = 0;
    int quotes = 0;
    int subheadings = 0;
    int removed = 0;   // stray or misplaced quotes and colons taken out
    int notFound = 0;  // the context no longer occurs: the text changed since the review
    int ambiguous = 0; // the context occurs more than once
};

// Applies each mark whose context occurs exactly once in all of one character's texts.
void applyReviewedMarks(const QList<ReviewedMark> &marks, QStringList *texts, MarkCounts *counts);
