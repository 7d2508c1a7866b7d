#pragma once

#include "sources.h"

#include <QStringList>
#include <QTextStream>

struct Manifest;

// What every step of the builder is given: where the sources are, where the results go, and the
// report that tells the person running the build what was made.
struct BuildContext {
    SourcePaths sources;
    QString outDir;    // data.db goes here
    QString tablesDir; // the reference tables, one "NNN.txt" (UTF-8) per table number
    QTextStream *report = nullptr;
    // Where set, the word table's headwords in stored order (for the coverage check).
    QStringList *headwords = nullptr;
    // Where to write the character records in plain text ("character<TAB>record" a line, line
    // breaks as \n), for the review scripts; empty for none.
    QString ziTextPath;
    // What the build is made from; written into data.db's table laiyuan.
    const Manifest *manifest = nullptr;
};
