// The builder's clean-up of source texts; the first byte chooses the step.
#include "fuzzinput.h"
#include "residue.h"
#include "textnormalise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    residueCounts() = {}; // the build's report counters, which no single build could overflow
    const QString text = fuzzParts(data + 1, size - 1, 1).first();
    switch (data[0] % 7) {
    case 0:
        (void)normaliseCharacterExplanation(text);
        break;
    case 1:
        (void)normaliseWordExplanation(text);
        break;
    case 2:
        (void)removeResidue(text);
        break;
    case 3:
        (void)repairStraySymbols(text);
        break;
    case 4:
        (void)normalisePunctuation(text);
        break;
    case 5:
        (void)renumberSenses(text);
        break;
    default:
        (void)meaningfulLines(text);
        break;
    }
    return 0;
}
