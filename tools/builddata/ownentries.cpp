#include "ownentries.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace
{

// Sense numbers ⒈ … ⒙, U+2488 onwards.
constexpr char16_t firstSenseNumber = 0x2488;
constexpr int senseNumberCount = 18;

bool isSenseNumber(QChar c)
{
    return c.unicode() >= firstSenseNumber && c.unicode() < firstSenseNumber + senseNumberCount;
}

// Empty when the senses are numbered ⒈, ⒉, … from the start, in order; else what is wrong.
QString senseNumberProblem(const QString &explanation)
{
    if (explanation.isEmpty() || explanation.front().unicode() != firstSenseNumber)
        return QStringLiteral("the explanation must start with the sense number ⒈");
    int expected = 0;
    for (qsizetype i = 0; i < explanation.size(); ++i) {
        const QChar c = explanation.at(i);
        if (!isSenseNumber(c))
            continue;
        if (c.unicode() != firstSenseNumber + expected)
            return QStringLiteral("sense number %1 where %2 belongs")
                .arg(c)
                .arg(QChar(char16_t(firstSenseNumber + expected)));
        ++expected;
        if (i + 1 == explanation.size() || isSenseNumber(explanation.at(i + 1)))
            return QStringLiteral("sense number %1 has no text").arg(c);
    }
    return QString();
}

} // namespace

bool parseOwnEntries(const QString &text, const QString &name, QHash<char32_t, QString> *entries,
                     QString *error)
{
    static const QRegularExpression reading(
        QStringLiteral("^[a-zāáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜḿńňǹ]+$"));
    QStringList problems;
    QHash<char32_t, QString> parsed;
    QSet<QString> seenReadings;
    char32_t previous = 0;     // the character of the last entry line
    bool commentAbove = false; // the last line that is not blank is a comment
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        auto problem = [&](const QString &what) {
            problems.append(QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(what));
        };
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('#'))) {
            commentAbove = true;
            continue;
        }
        const bool reasonAbove = commentAbove;
        commentAbove = false;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 3) {
            problem(QStringLiteral("expected character, reading and explanation parted by tabs"));
            previous = 0;
            continue;
        }
        const QList<uint> ucs4 = fields.at(0).toUcs4();
        if (ucs4.size() != 1 || QChar::script(ucs4.first()) != QChar::Script_Han) {
            problem(QStringLiteral("\"%1\" is not one Han character").arg(fields.at(0)));
            previous = 0;
            continue;
        }
        const char32_t c = ucs4.first();
        const QString &pinyin = fields.at(1);
        const QString explanation = fields.at(2).trimmed();
        bool ok = true;
        if (c != previous && !reasonAbove) {
            problem(
                QStringLiteral("%1 has no reason on a comment line above it").arg(fields.at(0)));
            ok = false;
        }
        if (c != previous && parsed.contains(c)) {
            problem(QStringLiteral("the readings of %1 must stand together").arg(fields.at(0)));
            ok = false;
        }
        if (!reading.match(pinyin).hasMatch()) {
            problem(QStringLiteral("\"%1\" is not a pinyin reading with tone marks").arg(pinyin));
            ok = false;
        } else if (seenReadings.contains(fields.at(0) + pinyin)) {
            problem(QStringLiteral("%1 %2 is given twice").arg(fields.at(0), pinyin));
            ok = false;
        }
        const QString senses = senseNumberProblem(explanation);
        if (!senses.isEmpty()) {
            problem(senses);
            ok = false;
        }
        previous = c;
        if (!ok)
            continue;
        seenReadings.insert(fields.at(0) + pinyin);
        QString &entry = parsed[c];
        if (!entry.isEmpty())
            entry += QStringLiteral("\r\n\r\n");
        entry += fields.at(0) + QLatin1Char(' ') + pinyin + explanation;
    }
    if (!problems.isEmpty()) {
        *error = problems.join(QLatin1Char('\n'));
        return false;
    }
    for (auto it = parsed.cbegin(); it != parsed.cend(); ++it)
        entries->insert(it.key(), it.value());
    return true;
}

bool loadOwnEntries(const QString &path, QHash<char32_t, QString> *entries, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return false;
    }
    return parseOwnEntries(QString::fromUtf8(f.readAll()), QFileInfo(path).fileName(), entries,
                           error);
}
