// The reference-table look-ups over keys of any shape. An even first byte looks the key up in
// small fixed tables (fast, so the key is explored widely); an odd one builds the tables from the
// input too: the first part is the key, the others the five attribute tables and the three
// syllable tables.
#include "attributetables.h"
#include "fuzzinput.h"
#include "syllabletables.h"

namespace
{
void lookUp(const AttributeTables &attributes, const SyllableTables &syllables, const QString &key)
{
    (void)attributes.strokeCountOf(key);
    (void)attributes.radicalOf(key);
    (void)attributes.inputCodeOf(key);
    (void)attributes.strokeOrderOf(key);
    (void)syllables.syllablesOfInitial(key);
    (void)syllables.charactersOfSyllable(key);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QStringList p = fuzzParts(data + 1, size - 1, 9);
    if (data[0] % 2 == 0) {
        static const AttributeTables attributes(
            QStringLiteral(" 一丨丶 1 丁七 2 女子 3 好 6 "),
            QStringLiteral("人部亻部○(1)亿…(5)你…●女部○(3)好●"), QStringLiteral("工aaaa 好vbg "),
            QStringLiteral("匿aadk "), QStringLiteral("一1 丁12 好531521 "));
        static const SyllableTables syllables(QStringLiteral("@a@a ai an @h@ha hao @zh@zha @"),
                                              QStringLiteral(" a 啊阿 hao 好号 lve 略 "),
                                              QStringLiteral("qi 起其七 zuo 做作坐 \t"));
        lookUp(attributes, syllables, p[0]);
        return 0;
    }
    lookUp(AttributeTables(p[1], p[2], p[3], p[4], p[5]), SyllableTables(p[6], p[7], p[8]), p[0]);
    return 0;
}
