#pragma once

#include "cliarguments.h"

// What yanlan-cli does for each command of cliCommands(): every function answers the call's
// operand, or with "-" every line of standard input (answerQueries), and returns the exit status.
// The character commands are in clicommands.cpp, the word, idiom and full-text searches in
// wordcommands.cpp, the three indexes in indexcommands.cpp, handwriting in handwritingcommand.cpp,
// the history and the word list in usercommands.cpp.
class TerminalCommands final : public CliRunner
{
public:
    int zi(const CliCall &call) override;      // the character window's entry
    int py(const CliCall &call) override;      // the reading of a text, or of one character
    int zhuyin(const CliCall &call) override;  // the annotation of a text
    int ci(const CliCall &call) override;      // the words the word window lists, or its text
    int cy(const CliCall &call) override;      // the idioms the idiom window lists, or its text
    int qw(const CliCall &call) override;      // the words whose explanation holds a text
    int pinyin(const CliCall &call) override;  // the syllables of an initial, characters of one
    int bushou(const CliCall &call) override;  // the characters of a radical, radicals of a group
    int bihua(const CliCall &call) override;   // the characters of a stroke count
    int shouxie(const CliCall &call) override; // the characters likeliest for strokes written
    int history(const CliCall &call) override;  // the look-ups kept, newest first
    int wordlist(const CliCall &call) override; // the word list: list, add, remove, export, import
};
