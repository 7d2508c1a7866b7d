#include "explanationtiers.h"

#include "variants.h"

#include <QSet>
#include <QStringDecoder>

namespace
{

const QString crlf = QStringLiteral("\r\n");

QString character(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// a then b, b on a line of its own.
QString joined(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    const bool breaksItself = b.startsWith(QStringLiteral("【")) ||
                              b.startsWith(QStringLiteral("⒈")) ||
                              b.startsWith(QStringLiteral("①")) || b.startsWith(crlf);
    return breaksItself || a.endsWith(crlf) ? a + b : a + crlf + b;
}

QString english(char32_t c, const TierSources &s)
{
    return s.englishRecord ? s.englishRecord(c) : QString();
}

QString heading(char32_t c, const TierSources &s)
{
    return s.heading ? s.heading(c) : QString();
}

// The modern explanation of c, or our own entry where no source has one: what a variant form
// of c leads to (鋁 to our 铝).
QString modern(char32_t c, const TierSources &s)
{
    const QString text = s.modernExplanation ? s.modernExplanation(c) : QString();
    return text.isEmpty() && s.ownEntries ? s.ownEntries->value(c) : text;
}

} // namespace

TierRecord buildTierRecord(char32_t c, const TierSources &s)
{
    if (s.ownEntries) {
        const QString own = s.ownEntries->value(c);
        if (!own.isEmpty())
            return {ExplanationTier::Own, own};
    }
    if (s.unihan) {
        const VariantTarget v =
            findVariantTarget(c, *s.unihan, [&](char32_t x) { return !modern(x, s).isEmpty(); });
        if (v.isValid())
            return {ExplanationTier::Variant, joined(v.lead, modern(v.target, s))};
    }
    if (s.kangxi) {
        const QString kangxi = s.kangxi->value(c);
        if (!kangxi.isEmpty()) {
            const bool modernCharacter =
                s.unihan && isGb2312Hanzi(c) &&
                !s.unihan->value(c, QStringLiteral("kDefinition")).isEmpty();
            // Like every other record, it starts with the character and its reading.
            const QString head = modernCharacter ? english(c, s) : heading(c, s);
            return {ExplanationTier::Kangxi, joined(head, kangxi)};
        }
        if (s.unihan) {
            for (const char32_t t :
                 variantsOf(c, QStringLiteral("kTraditionalVariant"), *s.unihan)) {
                const QString old = t == c ? QString() : s.kangxi->value(t);
                if (old.isEmpty())
                    continue;
                const QString lead =
                    QStringLiteral("“") + character(t) + QStringLiteral("”的简化字。");
                // The heading first, then the lead, then the English gloss without the heading
                // the English record starts with.
                const bool glossed = !s.unihan->value(c, QStringLiteral("kDefinition")).isEmpty();
                const QString head = heading(c, s);
                QString gloss = glossed ? english(c, s) : QString();
                if (!head.isEmpty() && gloss.startsWith(head))
                    gloss = gloss.mid(head.size());
                return {ExplanationTier::KangxiOfTraditional,
                        joined(joined(joined(head, lead), gloss), old)};
            }
        }
    }
    return {ExplanationTier::English, english(c, s)};
}

QStringList tierUnihanFields()
{
    return variantFields() << QStringLiteral("kDefinition") << QStringLiteral("kXHC1983")
                           << QStringLiteral("kHanyuPinyin") << QStringLiteral("kMandarin");
}

bool isGb2312Hanzi(char32_t c)
{
    static const QSet<char32_t> hanzi = [] {
        QSet<char32_t> set;
        QStringDecoder gbk("GBK");
        for (int lead = 0xb0; lead <= 0xf7; ++lead) {
            for (int trail = 0xa1; trail <= 0xfe; ++trail) {
                const char bytes[2] = {char(lead), char(trail)};
                const QString s = gbk.decode(QByteArrayView(bytes, 2));
                const QList<uint> ucs4 = s.toUcs4();
                if (ucs4.size() == 1 && QChar::script(ucs4.first()) == QChar::Script_Han)
                    set.insert(ucs4.first());
            }
        }
        return set;
    }();
    return hanzi.contains(c);
}

void TierCounts::add(ExplanationTier tier, char32_t c)
{
    ++m_counts[size_t(tier)];
    QList<char32_t> &examples = m_examples[size_t(tier)];
    if (c != 0 && examples.size() < kExamples)
        examples.append(c);
}

QString TierCounts::examples() const
{
    QStringList parts;
    for (size_t i = 0; i < kTiers; ++i) {
        if (m_examples[i].isEmpty())
            continue;
        QStringList characters;
        for (const char32_t c : m_examples[i])
            characters.append(character(c));
        parts.append(tierName(ExplanationTier(i)) + QLatin1Char(' ') +
                     characters.join(QLatin1Char(' ')));
    }
    return QStringLiteral("for example: ") + parts.join(QStringLiteral("; "));
}

int TierCounts::total() const
{
    int sum = 0;
    for (const int n : m_counts)
        sum += n;
    return sum;
}

QString TierCounts::report() const
{
    QStringList parts;
    for (size_t i = 0; i < m_counts.size(); ++i)
        parts.append(tierName(ExplanationTier(i)) + QLatin1Char(' ') +
                     QString::number(m_counts[i]));
    return QStringLiteral("characters without a modern explanation: %1 (%2)")
        .arg(total())
        .arg(parts.join(QStringLiteral(", ")));
}

QString tierName(ExplanationTier tier)
{
    switch (tier) {
    case ExplanationTier::Own:
        return QStringLiteral("own entry");
    case ExplanationTier::Variant:
        return QStringLiteral("variant of an explained character");
    case ExplanationTier::Kangxi:
        return QStringLiteral("康熙字典");
    case ExplanationTier::KangxiOfTraditional:
        return QStringLiteral("康熙字典 of the traditional form");
    case ExplanationTier::English:
        return QStringLiteral("English");
    }
    return QString();
}
