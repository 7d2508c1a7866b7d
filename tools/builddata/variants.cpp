#include "variants.h"

#include <QRegularExpression>

#include <algorithm>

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

bool isKnownVariant(char32_t c, char32_t form, const Unihan &unihan)
{
    auto related = [&](char32_t a, char32_t b) {
        for (const QString &field : variantFields()) {
            if (variantsOf(a, field, unihan).contains(b) || variantsOf(b, field, unihan).contains(a))
                return true;
        }
        return false;
    };
    if (form == c)
        return false;
    if (related(c, form))
        return true;
    for (const char32_t t : variantsOf(c, traditional, unihan)) {
        if (t != c && t != form && related(t, form))
            return true;
    }
    return false;
}

namespace
{

// Whether Unihan gives form the reading (toned, "gān"), in any of its reading fields.
bool readsAs(char32_t form, QString reading, const Unihan &unihan)
{
    reading.replace(QChar(0x0261), QLatin1Char('g'));
    for (const QString &field : {QStringLiteral("kXHC1983"), QStringLiteral("kHanyuPinyin"),
                                 QStringLiteral("kMandarin")}) {
        // "0352.090:gān 0359.030:gàn", "10405.050:gān,gàn,àn", "gān"
        for (const QString &item : unihan.value(form, field).split(u' ', Qt::SkipEmptyParts)) {
            const QString readings = item.contains(u':') ? item.section(u':', 1) : item;
            if (readings.split(u',').contains(reading))
                return true;
        }
    }
    return false;
}

} // namespace

HeadingForms headingForms(char32_t c, const QString &sourceForms, const Unihan &unihan,
                          const QString &reading)
{
    HeadingForms out;
    QList<char32_t> kept;
    static const QRegularExpression separators(QStringLiteral("[、，,\\s]+"));
    for (const QString &item : sourceForms.split(separators, Qt::SkipEmptyParts)) {
        const QList<uint> form = item.toUcs4();
        if (form.size() == 1 && isKnownVariant(c, form.first(), unihan)) {
            if (!kept.contains(form.first()))
                kept.append(form.first());
        } else {
            ++out.dropped;
        }
    }
    QList<char32_t> traditionalForms = variantsOf(c, traditional, unihan);
    bool simplified = !traditionalForms.isEmpty() && !traditionalForms.contains(c);
    if (traditionalForms.size() > 1 && traditionalForms.contains(c)) {
        // Its own traditional form too, and the simplification of others: the heading shows
        // those that have its reading (机 jī 機; 干 gān 乾 and 干 gàn 幹; 了 le none).
        QList<char32_t> others;
        for (const char32_t t : std::as_const(traditionalForms)) {
            if (t != c && !reading.isEmpty() && readsAs(t, reading, unihan))
                others.append(t);
        }
        traditionalForms = others;
        simplified = !others.isEmpty();
    }
    const bool shown = std::any_of(traditionalForms.cbegin(), traditionalForms.cend(),
                                   [&](char32_t t) { return kept.contains(t); });
    if (simplified && !shown) {
        kept = traditionalForms + kept;
        ++out.added;
    }
    QStringList forms;
    for (const char32_t f : std::as_const(kept))
        forms << QString::fromUcs4(&f, 1);
    out.forms = forms.join(QChar(0x3001));
    return out;
}

QString withHeadingForms(QChar c, const QString &record, const Unihan &unihan,
                         HeadingForms *counts)
{
    // The character, its forms in brackets, a blank and a letter of the reading.
    const QRegularExpression heading(QStringLiteral("(^|\r\n\r\n)") +
                                     QRegularExpression::escape(QString(c)) +
                                     QStringLiteral("(?:[（(]([^）)\r\n]*)[）)])?(?= ([a-zA-Zāáǎàēéěèī"
                                                    "íǐìōóǒòūúǔùǖǘǚǜüɡ·]+))"));
    QString out;
    qsizetype done = 0;
    for (auto it = heading.globalMatch(record); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const HeadingForms forms = headingForms(c.unicode(), m.captured(2), unihan, m.captured(3));
        counts->dropped += forms.dropped;
        counts->added += forms.added;
        out += record.mid(done, m.capturedStart() - done) + m.captured(1) + c;
        if (!forms.forms.isEmpty())
            out += QChar(0xff08) + forms.forms + QChar(0xff09);
        done = m.capturedEnd();
    }
    return out + record.mid(done);
}
