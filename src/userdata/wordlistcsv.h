#pragma once

#include "wordlist.h"

#include <QByteArray>
#include <QList>

// The word list as a CSV file: UTF-8, one word a line, the fields word, reading, first sense and
// date added. The file opens with the header lines that Anki reads as its import settings (older
// versions skip them as comments), so that it imports there as it is, a note a word:
//
//   #separator:Comma
//   #html:false
//   #columns:词语,拼音,释义,加入日期
//   银行,yín hánɡ,办理存款、贷款、汇兑、储蓄等业务的金融机构。,2026-12-14
//   东西,dōnɡ xī,"东边和西边，从东到西。",2026-12-14
//
// A field is quoted where it holds the separator, a quote or a blank at either end. A field that
// a spreadsheet would take for a formula (it starts with =, +, - or @) is written after an
// apostrophe, which reading it back takes off again.
QByteArray wordListToCsv(const QList<WordListEntry> &entries);

// What a CSV file gives: its words, still to be cleaned by the word list, and the lines that gave
// none. Reading takes the file above back, and as much as it can of anything else: a header row
// of column names, a byte order mark, ";" or tab as the separator (named in a #separator: line),
// fields left out at the end. A quote that is never closed spoils its own line only. Nothing in
// the file is more than text: no field names a file, a command or a formula.
struct CsvWords {
    QList<WordListEntry> entries;
    int skipped = 0;       // lines with no word of Chinese, or with a broken quote
    bool tooLarge = false; // longer than kLargestCsv: nothing was read
};
constexpr qsizetype kLargestCsv = 16 * 1024 * 1024;
CsvWords wordListFromCsv(const QByteArray &bytes);
