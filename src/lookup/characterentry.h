#pragma once

#include "attributetables.h"

#include <QString>

#include <array>

// The tables a character entry is computed from. The character window loads its own copy.
struct EntryTables {
    AttributeTables attributes;
    QString readings; // the character reading table
};

// What the character window shows for one entry: the formatted explanation and the seven
// attribute boxes, indexed as the window's boxes are.
struct CharacterDisplay {
    enum Box {
        Radical = 0,         // "部首": the form counted against (氵 for 江), or two joined by
                             // "|" where the header's forms have one count (亻|人)
        ResidualStrokes = 1, // "部首外笔画"
        TotalStrokes = 2,    // "总笔画"
        InputCode = 3,       // "五笔字型码"
        Reading = 4,         // "拼音"
        RadicalStrokes = 5,  // "部首笔画": total minus residual
        StrokeOrder = 6,     // "笔顺": 横竖撇捺折
    };

    QString character;
    QString explanation;
    std::array<QString, 7> boxes;
};

// The seven attribute values of a character; a table that does not know it leaves its box empty.
std::array<QString, 7> characterAttributes(const QString &character, const EntryTables &tables);

// Reads a number the way the old boxes did: leading blanks, then digits; stops at anything else.
int leadingNumber(const QString &text);
