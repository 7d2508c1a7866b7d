// Laying out any decoded explanation, and laying out the result again.
#include "formatexplanation.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString once = formatExplanation(fuzzParts(data, size, 1).first());
    (void)formatExplanation(once);
    return 0;
}
