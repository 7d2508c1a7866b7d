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
//   parseReviewedRadicals   data/radicals.txt: header forms, extra groups, further forms of a
//                           radical and the forms a few characters contain
//   indexCrossReferences    the index's "車(见车)" items: the variant's group is the radical's
//   makeRadicalGroups       one group per radical of Unihan, joined where forms are the same
//   fileCharacters          each character into the group of its radical, or of the form of it
//                           that it contains where that form heads a group of its own (脸 under
//                           月, not 肉); a character with no strokes outside its Kangxi radical
//                           (由 甲 申 电) into the group of its mainland radical; the radical
//                           forms themselves into none
//   chooseVariants          the header's second form: the members' most written variant shape
//   addRadicalCharacters    a radical's own character that heads no group joins the header of
//                           its radical's group (辵部辶部, 长部長部), or where a header form has
//                           its count stands at 0 beside it (戶 under 户)
//   countResidualStrokes    each member's strokes outside the form of its radical it contains
//                           (脸 月 4 + 7, 现 王 4 + 4, 鳩 鳥 11 + 2), or else the form it is filed
//                           under, so that total less residual is that form's own count (以
//                           under 人: 4 - 2); a contained form of a count no header form has
//                           joins the header (鳥部鸟部)
//   addExtraGroups          the index radicals that are no radical of Unihan (业 其 毌)
//   listHeadsAtZero         every header form that is a character of its own stands in its
//                           group with no strokes outside it (女 under 女, 0), and in no other
//   missingIndexForms       the index forms that head no group
//   radicalGroupTexts       the groups as text: "人部亻部○(0)人亻(1)亿…(2)以…●"

struct RadicalGroup {
    QString key;     // the radical number of Unihan ("9", "120'"), empty for an extra group
    QString form;    // the radical's own form, first in the header
    QString variant; // a second form of the header, or empty
    // Further forms of the radical that members contain, each of a stroke count that neither
    // form nor variant has; they open the header ("鳥部鸟部"), so that the last two stay the
    // pair the look-up names.
    QStringList further;
    QList<char16_t> members;
    QHash<char16_t, QString> filedForm; // a member -> the form it is filed under, if not form
    QHash<char16_t, char16_t> contained; // a member -> the form of its radical it contains
    QList<char16_t> heads;               // header forms listed at 0, in header order
    QMap<int, QList<char16_t>> runs;    // residual strokes -> members
};

struct ExtraRadical {
    QString form;
    QString furtherMembers;
};

struct ReviewedRadicals {
    QHash<QString, QString> headerForm; // radical number -> the form heading its group
    QList<ExtraRadical> extras;
    QHash<QString, QString> furtherForms; // radical number -> forms Unihan does not file there
    QHash<char16_t, char16_t> contains;   // a character -> the form of its radical it contains
};

// The forms of each radical of Unihan (its number without the simplified mark): the characters
// that CJKRadicals.txt names for it, the ideographs that Unihan files under it with no strokes
// of their own (亻 氵 王 氺), and the reviewed further forms (月 of 肉).
using RadicalForms = QHash<QString, QList<char16_t>>;
RadicalForms radicalForms(const TableSources &sources, const ReviewedRadicals &reviewed);

// The form of its Unihan radical that c contains, 0 where the sources do not tell. Of the forms
// of fewer strokes than c whose writing opens or closes c's own: the mainland source's radical
// (琉 王, not the 玉 that 王 and the 丶 of 㐬 spell), else the one whose count is c's total less
// Unihan's residual (泳 氵, not the 水 that closes 永), else the longest (摹 手, where Unihan
// counts 艹 in four strokes). Where no form's writing does, the form of that count (背 月, 求 氺),
// else the mainland source's radical where it is a form. A reviewed entry comes first.
char16_t containedForm(char16_t c, const TableSources &sources, const RadicalForms &forms,
                       const ReviewedRadicals &reviewed);

struct RadicalLayout {
    QMap<int, RadicalGroup> groups;  // by place in the table
    QHash<QString, int> groupOfKey;  // radical number -> group
    QHash<QString, int> groupOfForm; // header form -> group
    RadicalForms forms;              // radicalForms, for the stages that need them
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
    int contained = 0;          // counted against the form of the radical the member contains
    int movedToForm = 0;        // filed under that form's own group (脸 under 月)
    int furtherForms = 0;       // forms that joined a header
    int headsAtZero = 0;        // header forms listed in their own group at 0
    int radicalCharacters = 0;  // radicals' own characters that headed no group
};

bool parseReviewedRadicals(const QList<QStringList> &rows, ReviewedRadicals *reviewed,
                           QString *error);
// variant -> radical, from the index items that are cross references.
QHash<QString, QString> indexCrossReferences();
RadicalLayout makeRadicalGroups(const TableSources &sources, const ReviewedRadicals &reviewed,
                                const QHash<QString, QString> &crossReference);
void fileCharacters(const TableSources &sources, const QHash<QString, QString> &crossReference,
                    const ReviewedRadicals &reviewed, RadicalLayout *layout, FilingReport *report);
void chooseVariants(const TableSources &sources, const QHash<QString, QString> &crossReference,
                    RadicalLayout *layout);
void addRadicalCharacters(const TableSources &sources, RadicalLayout *layout,
                          FilingReport *report);
void countResidualStrokes(const TableSources &sources, RadicalLayout *layout, FilingReport *report);
bool addExtraGroups(const TableSources &sources, const ReviewedRadicals &reviewed,
                    RadicalLayout *layout, int *members, QString *error);
void listHeadsAtZero(const TableSources &sources, RadicalLayout *layout, FilingReport *report);
QStringList missingIndexForms(const RadicalLayout &layout, const QStringList &needed);
// The group texts, with how often each character is listed.
QStringList radicalGroupTexts(const TableSources &sources, RadicalLayout *layout,
                              QHash<char16_t, int> *listed, int *runs);
