// The three annotation variants over any text, reading table and word table.
#include "annotation.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const AnnotationVariant variant[] = {AnnotationVariant::CharacterWindow,
                                         AnnotationVariant::WordWindow,
                                         AnnotationVariant::IdiomWindow};
    const QStringList p = fuzzParts(data + 1, size - 1, 3);
    (void)annotateText(p[0], variant[data[0] % 3], p[1], p[2]);
    return 0;
}
