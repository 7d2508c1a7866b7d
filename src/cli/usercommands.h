#pragma once

#include "clioutput.h"

#include <QStringList>

// What the dictionary keeps for the reader, in the terminal: the same files the windows keep
// (UserFiles), so that a word added here is in the window's word list and the other way round.
//
//   history [--limit N]                    the look-ups, newest first
//   wordlist list                          the word list, in the order the words were added
//   wordlist add 词语 | wordlist remove 词语
//   wordlist export 文件|-                  as CSV (- writes standard output)
//   wordlist import 文件|-                  adds the words of a CSV file that are not there yet
int runHistory(const CliOptions &options, QStringList args);
int runWordList(const CliOptions &options, QStringList args);
