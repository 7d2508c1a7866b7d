// The builder's clean-up of source texts; the first byte chooses the step.
#include "fuzzinput.h"
#include "residue.h"
#include "textnormalise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    ResidueCounts counts; // fresh for each input, so that no run of the fuzzer overflows it
    const QString text = fuzzParts(data + 1, size - 1, 1).first();
    switch (data[0] % 7) {
    case 0:
        (void)normaliseCharacterExplanation(text, &counts);
        break;
    case 1:
        (void)normaliseWordExplanation(text, &counts);
        break;
    case 2:
        (void)removeResidue(text, &counts);
        break;
    case 3:
        (void)repairStraySymbols(text, &counts);
        break;
    case 4:
        (void)normalisePunctuation(text, &counts);
        break;
    case 5:
        (void)renumberSenses(text);
        break;
    default:
        (void)meaningfulLines(text, &counts);
        break;
    }
    return 0;
}
