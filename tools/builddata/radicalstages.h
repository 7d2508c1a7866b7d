#pragma once

#include "tablesources.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The stages of the radical table (116+117+118), each a function of its own so that each can be
// tried on a few characters. buildRadicalTables runs them in this order:
//
//   parseReviewedRadicals   data/radicals.txt: header forms and extra groups
//   indexCrossReferences    the index's "車(见车)" items: the variant's group is the radical's
//   makeRadicalGroups       one group per radical of Unihan, joined where forms are the same
//   fileCharacters          each character into the group of its radical; a character with no
//                           strokes outside its Kangxi radical (由 甲 申 电) into the group of its
//                           mainland radical; the radical forms themselves into none
//   chooseVariants          the header's second form: the members' most written variant shape
//   countResidualStrokes    each member's strokes outside the form it is filed under, so that
//                           total less residual is that form's own count (以 under 人: 4 - 2)
//   addExtraGroups          the index radicals that are no radical of Unihan (业 其 毌)
//   missingIndexForms       the index forms that head no group
//   radicalGroupTexts       the groups as text: "人部亻部○(1)亿…(2)以…●"

struct RadicalGroup {
    QString key;     // the radical number of Unihan ("9", "120'"), empty for an extra group
    QString form;    // the radical's own form, first in the header
    QString variant; // a second form of the header, or empty
    QList<char16_t> members;
    QHash<char16_t, QString> filedForm; // a member -> the form it is filed under, if not form
    QMap<int, QList<char16_t>> runs;    // residual strokes -> members
};

struct ExtraRadical {
    QString form;
    QString furtherMembers;
};

struct ReviewedRadicals {
    QHash<QString, QString> headerForm; // radical number -> the form heading its group
    QList<ExtraRadical> extras;
};

struct RadicalLayout {
    QMap<int, RadicalGroup> groups;  // by place in the table
    QHash<QString, int> groupOfKey;  // radical number -> group
    QHash<QString, int> groupOfForm; // header form -> group
};

// What fileCharacters and countResidualStrokes changed, for the builder's report.
struct FilingReport {
    int members = 0;
    int radicalForms = 0;       // left out: a form of a radical itself
    int movedToMainland = 0;    // no strokes outside the Kangxi radical: the mainland radical's
    QString movedExamples;      // the first few of them
    int unfiled = 0;            // no group found
    int recounted = 0;          // a residual other than Unihan's
    int keptKangxiResidual = 0; // the form has more strokes than the character
};

bool parseReviewedRadicals(const QList<QStringList> &rows, ReviewedRadicals *reviewed,
                           QString *error);
// variant -> radical, from the index items that are cross references.
QHash<QString, QString> indexCrossReferences();
RadicalLayout makeRadicalGroups(const TableSources &sources, const ReviewedRadicals &reviewed,
                                const QHash<QString, QString> &crossReference);
void fileCharacters(const TableSources &sources, const QHash<QString, QString> &crossReference,
                    RadicalLayout *layout, FilingReport *report);
void chooseVariants(const TableSources &sources, const QHash<QString, QString> &crossReference,
                    RadicalLayout *layout);
void countResidualStrokes(const TableSources &sources, RadicalLayout *layout, FilingReport *report);
bool addExtraGroups(const TableSources &sources, const ReviewedRadicals &reviewed,
                    RadicalLayout *layout, int *members, QString *error);
QStringList missingIndexForms(const RadicalLayout &layout, const QStringList &needed);
// The group texts, with how often each character is listed.
QStringList radicalGroupTexts(const TableSources &sources, RadicalLayout *layout,
                              QHash<char16_t, int> *listed, int *runs);
