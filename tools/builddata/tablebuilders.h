#pragma once

#include "tables.h"
#include "tablesources.h"

// The steps of buildTables, one family of tables each. Every step puts its texts into
// tables->texts and writes a line per table into the report; a step fails when a source is
// missing or when its result would break the format the program reads.

// 101 (characters by stroke count), 113 (the stroke-count index) and 114, 115, 119 (stroke
// orders).
bool buildStrokeTables(const BuildContext &context, const TableSources &sources, TableSet *tables,
                       QString *error);
// 116, 117, 118: the characters by radical and residual strokes.
bool buildRadicalTables(const BuildContext &context, const TableSources &sources, TableSet *tables,
                        QString *error);
// 105, 106: the 五笔 input codes.
bool buildInputCodeTables(const BuildContext &context, const TableSources &sources,
                          TableSet *tables, QString *error);
// 107 (the syllables by initial) and 102, 104 (the characters of each syllable).
bool buildSyllableTables(const BuildContext &context, const TableSources &sources, TableSet *tables,
                         QString *error);
// 108 to 112 (one reading per character) and 121 (two-character words read otherwise).
bool buildReadingTables(const BuildContext &context, const TableSources &sources, TableSet *tables,
                        QString *error);

// Splits entries into `parts` texts of about the same length, never inside an entry.
QStringList splitEntries(const QStringList &entries, int parts);
// Reads a RIME dictionary: its "text<TAB>code<TAB>weight" lines after the "..." header line.
struct RimeEntry {
    QString text;
    QString code;
    double weight = 0;
};
bool readRimeDictionary(const QString &path, QList<RimeEntry> *entries, QString *error);
