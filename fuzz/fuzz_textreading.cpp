// Readings of any text against any reading table: parts are the table, the text and a word table.
#include "fuzzinput.h"
#include "readings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList p = fuzzParts(data, size, 3);
    (void)textReading(p[0], p[1]);
    (void)characterReading(p[0], p[1]);
    (void)wordReading(p[2], p[1]);
    (void)characterPy(p[0], p[1]);
    return 0;
}
