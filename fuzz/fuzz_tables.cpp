// The reference-table look-ups over tables and keys of any shape: the first part is the key, the
// others the five attribute tables and the three syllable tables.
#include "attributetables.h"
#include "fuzzinput.h"
#include "syllabletables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList p = fuzzParts(data, size, 9);
    const QString &key = p[0];
    const AttributeTables attributes(p[1], p[2], p[3], p[4], p[5]);
    (void)attributes.StrokeCountOf(key);
    (void)attributes.RadicalOf(key);
    (void)attributes.InputCodeOf(key);
    (void)attributes.StrokeOrderOf(key);
    const SyllableTables syllables(p[6], p[7], p[8]);
    (void)syllables.SyllablesOfInitial(key);
    (void)syllables.CharactersOfSyllable(key);
    return 0;
}
