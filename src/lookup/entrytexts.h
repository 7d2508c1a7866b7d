#pragma once

#include "decodetext.h"
#include "dictionarydb.h"

#include <QString>

#include <optional>

// The text a word or idiom window shows for one entry, and that reading aloud and annotation
// then work on. The reading line is the record's own reading where the data has one (so 银行 reads
// yín hánɡ), else each character's reading; either way it ends with a blank. Lines end in CR LF:
//
//   词语： 银行\r\n\r\n拼音： yín hánɡ \r\n\r\n解释： …
//   成语：  一心一意\r\n\r\n拼音：  yī xīn yī yì \r\n\r\n解释：  …
//
// Each reads a record of its word on the connection, whose record source it changes: the record
// of the given occurrence among the word's records in stored order (0 the first), so that the
// second 阿 of a list shows the second record of 阿; the first when there are fewer.

// A word that has no record shows its label lines and no explanation.
QString wordEntryText(DictionaryDb &db, const QString &word, KeyPair wordKeys,
                      const QString &readingTable, int occurrence = 0);

// Nothing when the idiom has no record.
std::optional<QString> idiomEntryText(DictionaryDb &db, const QString &idiom,
                                      const QString &readingTable, int occurrence = 0);

// The full-text window's text for a word: the word and its explanation, no reading. The record is
// the given occurrence among the word's records whose explanation holds found (the records the
// search listed); the first record when none does.
//   词语： 比方\r\n\r\n解释： …
QString fullTextEntryText(DictionaryDb &db, const QString &word, KeyPair wordKeys,
                          const QString &found = QString(), int occurrence = 0);

// The reading line's text for the current record: its own reading, or py of the text.
QString entryReading(DictionaryDb &db, const QString &text, const QString &readingTable);
