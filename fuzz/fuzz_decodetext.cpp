// The cipher must take any text, any key, and give the text back when applied twice.
#include "decodetext.h"
#include "fuzzinput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const quint8 low = data[0];
    const auto high = static_cast<qint16>(data[1] | data[2] << 8);
    const QString text = fuzzParts(data + 3, size - 3, 1).first();
    const QString coded = decodeText(text, low, high);
    if (coded.size() != text.size() || decodeText(coded, low, high) != text)
        abort();
    return 0;
}
