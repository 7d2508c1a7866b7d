#pragma once

#include "clioutput.h"

#include <QStringList>

// The word, idiom and full-text searches of the terminal program, with what the word, idiom and
// full-text windows list and show:
//
//   ci [--exact|--prefix|--contains] TEXT    the words the word window lists, in order
//   ci --show W                              the word window's text for W
//   cy [--prefix|--contains] TEXT            the idioms the idiom window lists
//   cy --show I                              the idiom window's text for I
//   qw [--scope 1|2|3] TEXT                  the words whose explanation holds TEXT
int runCi(const CliOptions &options, QStringList args);
int runCy(const CliOptions &options, QStringList args);
int runQw(const CliOptions &options, QStringList args);
