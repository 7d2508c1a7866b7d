#pragma once

#include <QChar>

// The code of a character in code page 936 (GBK), read as a signed 16-bit number: a single byte
// gives itself, a double-byte character lead × 256 + trail − 65536 (so every such code is
// negative), and a character GBK cannot write (or a lone surrogate half) the code of "?", 63.
//   characterCode(u'好') == 0xBAC3 - 65536; characterCode(u'ɡ') == 0xA8C0 - 65536
int characterCode(QChar c);

// How the reading and annotation steps treat a character of a text.
enum class CharClass { LineBreak, PlainLatin, ScriptG, FullWidthSymbol, Other };

// Which of the two variants of the classes: the annotation of the character and word windows
// (script g is a class, symbols up to A8B8) or the py of the word/idiom windows and the idiom
// window's annotation (no script g class, symbols up to A8B9).
enum class ClassVariant { CharacterAndWordAnnotation, ReadingAndIdiomAnnotation };

// Tested in order: carriage return (13); plain Latin (32 to 122: not { | } ~); "ɡ" where script g
// is a class; full-width symbols (A1A1 to A8B8, or A8B9 "ü"); anything else, which is what the
// reading tables are searched for.
CharClass characterClass(QChar c, ClassVariant variant);
