#pragma once

#include "clioutput.h"

#include <QStringList>

// The three indexes in the terminal, each printing one list: the items on one line separated by
// blanks, or {"items": [...]} with --json.
//
//   pinyin INITIAL | pinyin --syllable SYLLABLE
//   bushou ITEM [--residual N | --total N] | bushou --group GROUP
//   bihua N
int runPinyinIndex(const CliOptions &options, QStringList args);
int runRadicalIndex(const CliOptions &options, QStringList args);
int runStrokeIndex(const CliOptions &options, QStringList args);
