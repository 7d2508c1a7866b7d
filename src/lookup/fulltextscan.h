#pragma once

#include "decodetext.h"
#include "dictionarydb.h"
#include "notice.h"

#include <QStringList>

#include <functional>
#include <optional>

// The full-text search: walks the word table from its first record, record by record, and lists
// every word whose explanation holds the text (code units compared exactly), once per record, in
// stored order. The scope limits the walk to the first third or two thirds of the table's records.
//
// The explanations are stored enciphered unit by unit, so the text is enciphered once and looked
// for in the stored form: the same matches as deciphering every record, without the copies.
enum class ScanScope { OneThird, TwoThirds, All };

// The number of records a scan of the scope visits, of a table of recordCount records:
// scanLength(349191, ScanScope::OneThird) == 116397.
int scanLength(int recordCount, ScanScope scope);

struct ScanOutcome {
    enum class Kind {
        Finished,     // the walk ran to its end; words holds what it found
        NothingFound, // it ran to its end and found nothing: notice says so
        EmptyQuery,   // notice says so; nothing was walked
        Stopped,      // keepGoing() said no: words holds what was found until then
    };
    Kind kind = Kind::NothingFound;
    QStringList words;
    std::optional<Notice> notice;
};

// keepGoing is called after every record with the records visited, the scan's length and the
// words found so far; returning false stops the scan there. The connection's record source
// becomes the whole word table.
using ScanProgress = std::function<bool(int visited, int length, const QStringList &found)>;
ScanOutcome scanExplanations(DictionaryDb &db, const QString &text, ScanScope scope,
                             KeyPair wordKeys, const ScanProgress &keepGoing = {});
