#include "mainreading.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace
{

const QString kMandarin = QStringLiteral("kMandarin");
const QString kHanyuPinlu = QStringLiteral("kHanyuPinlu");
const QString kTGHZ2013 = QStringLiteral("kTGHZ2013");
const QString kXHC1983 = QStringLiteral("kXHC1983");
const QString kHanyuPinyin = QStringLiteral("kHanyuPinyin");

// "zhǐ" and "zhi" are one syllable: the tone marks decomposed and dropped, ü kept.
QString toneless(const QString &reading)
{
    QString out;
    for (const QChar ch : reading.normalized(QString::NormalizationForm_D)) {
        if (ch.category() != QChar::Mark_NonSpacing || ch == QChar(0x0308))
            out += ch;
    }
    return out.normalized(QString::NormalizationForm_C);
}

// A reading is lower-case pinyin; the other source writes "uu" where it knows none.
bool isReading(const QString &r)
{
    return !r.isEmpty() && r != QLatin1String("uu") && !r.contains(u' ');
}

} // namespace

QStringList MainReadings::unihanFields()
{
    return {kMandarin, kHanyuPinlu, kTGHZ2013, kXHC1983, kHanyuPinyin};
}

bool MainReadings::loadReviewed(QString *error)
{
    QFile f(QDir(QStringLiteral(YANLAN_BUILDDATA_DATA)).filePath(QStringLiteral("readings.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1: %2").arg(f.fileName(), f.errorString());
        return false;
    }
    int number = 0;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList row = line.split(u'\t');
        const QList<uint> c = row.value(0).toUcs4();
        if (row.size() < 3 || c.size() != 1 || !isReading(row.at(1)) || row.at(2).isEmpty()) {
            *error =
                QStringLiteral("readings.txt:%1: not character, reading and reason").arg(number);
            return false;
        }
        m_reviewed.insert(c.first(), row.at(1));
    }
    return true;
}

QStringList unihanReadingList(const QString &field, const QString &value)
{
    QStringList out;
    if (field == kHanyuPinlu) {
        // "zhǐ(3118) zhī(749)": most counted first.
        QList<QPair<int, QString>> counted;
        for (const QString &token : value.split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype open = token.indexOf(u'(');
            if (open > 0)
                counted.append({token.mid(open + 1).chopped(1).toInt(), token.left(open)});
        }
        std::stable_sort(counted.begin(), counted.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        for (const auto &c : counted) {
            if (!out.contains(c.second))
                out.append(c.second);
        }
        return out;
    }
    // "hàn hán", or "475.020:zhī 476.130:zhǐ,zhì"
    for (const QString &token : value.split(u' ', Qt::SkipEmptyParts)) {
        const QString list = token.contains(u':') ? token.section(u':', 1) : token;
        for (const QString &r : list.split(u',', Qt::SkipEmptyParts)) {
            if (!out.contains(r))
                out.append(r);
        }
    }
    return out;
}

QString MainReadings::of(char32_t c, const QHash<QString, QString> &unihan,
                         const QStringList &sourceReadings) const
{
    const auto reviewed = m_reviewed.constFind(c);
    if (reviewed != m_reviewed.constEnd())
        return *reviewed;
    const auto list = [&](const QString &field) {
        return unihanReadingList(field, unihan.value(field));
    };
    QStringList standard = list(kTGHZ2013);
    if (standard.isEmpty())
        standard = list(kXHC1983);
    const QStringList counted = list(kHanyuPinlu);
    const QString customary = list(kMandarin).value(0);
    if (!customary.isEmpty()) {
        if (standard.isEmpty() || standard.contains(customary))
            return customary;
        for (const QString &r : counted) {
            if (standard.contains(r))
                return r;
        }
        for (const QString &r : standard) {
            if (toneless(r) == toneless(customary))
                return r;
        }
        for (const QString &r : sourceReadings) {
            if (standard.contains(r))
                return r;
        }
        return standard.first();
    }
    if (!counted.isEmpty())
        return counted.first();
    if (!standard.isEmpty())
        return standard.first();
    const QString dictionary = list(kHanyuPinyin).value(0);
    if (!dictionary.isEmpty())
        return dictionary;
    for (const QString &r : sourceReadings) {
        if (isReading(r))
            return QString(r).replace(QChar(0x0261), u'g');
    }
    return {};
}
