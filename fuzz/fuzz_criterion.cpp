// A like-pattern of any shape translates into a glob pattern.
#include "criterion.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString glob = likeToGlob(fuzzParts(data, size, 1).first());
    (void)glob.size();
    return 0;
}
