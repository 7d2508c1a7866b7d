#include "variants.h"

namespace
{

const QString simplified = QStringLiteral("kSimplifiedVariant");
const QString traditional = QStringLiteral("kTraditionalVariant");
const QString zVariant = QStringLiteral("kZVariant");
const QString semantic = QStringLiteral("kSemanticVariant");

QString quoted(char32_t c)
{
    return QStringLiteral("“") + QString::fromUcs4(&c, 1) + QStringLiteral("”");
}

} // namespace

QStringList variantFields()
{
    return {simplified, traditional, zVariant, semantic};
}

QList<char32_t> variantsOf(char32_t c, const QString &field, const Unihan &unihan)
{
    QList<char32_t> out;
    const QStringList items = unihan.value(c, field).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        if (!item.startsWith(QLatin1String("U+")))
            continue;
        const qsizetype end = item.indexOf(QLatin1Char('<'));
        bool ok = false;
        const uint v = item.mid(2, end < 0 ? -1 : end - 2).toUInt(&ok, 16);
        if (ok && v != 0 && v <= 0x10ffff && !out.contains(v))
            out.append(v);
    }
    return out;
}

VariantTarget findVariantTarget(char32_t c, const Unihan &unihan,
                                const std::function<bool(char32_t)> &hasModernExplanation)
{
    auto explained = [&](char32_t x) { return x != c && hasModernExplanation(x); };
    for (const char32_t x : variantsOf(c, simplified, unihan)) {
        if (explained(x))
            return {x, quoted(x) + QStringLiteral("的繁体字。")};
    }
    const QStringList others{traditional, zVariant, semantic};
    for (const QString &field : others) {
        for (const char32_t x : variantsOf(c, field, unihan)) {
            if (explained(x))
                return {x, QStringLiteral("同") + quoted(x) + QStringLiteral("。")};
        }
    }
    for (const QString &field : {zVariant, semantic, traditional}) {
        for (const char32_t v : variantsOf(c, field, unihan)) {
            if (v == c)
                continue;
            for (const char32_t x : variantsOf(v, simplified, unihan)) {
                if (x != v && explained(x))
                    return {x, QStringLiteral("同") + quoted(x) + QStringLiteral("。")};
            }
        }
    }
    return {};
}
