// The handwriting input: bytes read as the JSON strokes of `yanlan-cli shouxie`, and whatever
// parses recognised on Debian's model. Every input gets an answer of at most ten characters.
#include "characterranks.h"
#include "handwritingrecognizer.h"
#include "strokes.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const HandwritingRecognizer recognizer(HandwritingRecognizer::modelPath(),
                                                  CharacterRanks());
    QString error;
    const std::optional<Strokes> strokes =
        strokesFromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    if (!strokes) {
        if (error.isEmpty())
            abort();
        return 0;
    }
    if (recognizer.recognize(*strokes).size() > 10)
        abort();
    return 0;
}
