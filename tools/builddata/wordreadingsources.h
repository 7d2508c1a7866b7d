#pragma once

#include "buildcontext.h"
#include "contentsteps.h"
#include "wordreadings.h"

#include <QTextStream>

// The readers of the word-reading sources, in the order they win ties: the idiom source's pinyin,
// the readings of chinese-data's dictionary.json, and the word list of @pinyin-pro/data.

// The chooser with the annotation's tables as the program embeds them (108..112 and 121).
WordReadings annotationReadings(const TableSet &tables);
// Also gives the chooser every reading Unihan knows of each character, and the reviewed readings
// of data/word_readings.txt.
bool loadWordReadings(const BuildContext &context, const ContentSources &sources,
                      const QList<Idiom> &idioms, WordReadings *readings, QString *error);
void reportWordReadings(const WordReadings &readings, QTextStream &report);
