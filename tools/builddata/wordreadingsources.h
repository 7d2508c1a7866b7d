#pragma once

#include "buildcontext.h"
#include "contentsteps.h"
#include "wordreadings.h"

#include <QTextStream>

// The readers of the word-reading sources, in the order they win ties: the idiom source's pinyin,
// the readings of chinese-data's dictionary.json, and the word list of @pinyin-pro/data.

// The chooser with the annotation's tables as the program embeds them (108..112 and 121).
WordReadings annotationReadings(const TableSet &tables);
bool loadWordReadings(const BuildContext &context, const QList<Idiom> &idioms,
                      WordReadings *readings, QString *error);
void reportWordReadings(const WordReadings &readings, QTextStream &report);
