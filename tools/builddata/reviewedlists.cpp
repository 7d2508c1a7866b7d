#include "reviewedlists.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace
{

struct Entry {
    int line = 0;
    QStringList fields;
};

// The entries of a list with exactly `fields` fields each; a problem for every line that lacks
// its reason or its fields, or repeats the first field of an earlier one.
QList<Entry> entries(const QString &text, const QString &name, int fields, QStringList *problems)
{
    QList<Entry> out;
    QSet<QString> seen;
    bool commentAbove = false;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            commentAbove = true;
            continue;
        }
        const auto problem = [&](const QString &what) {
            problems->append(QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(what));
        };
        const bool reasonAbove = commentAbove;
        commentAbove = false;
        const QStringList parts = line.split(u'\t');
        if (parts.size() != fields) {
            problem(QStringLiteral("expected %1 fields parted by tabs").arg(fields));
            continue;
        }
        if (!reasonAbove)
            problem(QStringLiteral("%1 has no reason on a comment line above it").arg(parts[0]));
        if (seen.contains(parts[0]))
            problem(QStringLiteral("%1 is given twice").arg(parts[0]));
        seen.insert(parts[0]);
        out.append({int(i + 1), parts});
    }
    return out;
}

bool isWord(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("^[\\p{Han}，、]+$"));
    return han.match(text).hasMatch() && text.at(0) != u'，';
}

bool finish(const QStringList &problems, QString *error)
{
    if (problems.isEmpty())
        return true;
    *error = problems.join(u'\n');
    return false;
}

bool readDataFile(const QString &fileName, QString *text, QString *error)
{
    QFile f(QDir(QStringLiteral(YANLAN_BUILDDATA_DATA)).filePath(fileName));
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(f.fileName(), f.errorString());
        return false;
    }
    *text = QString::fromUtf8(f.readAll());
    return true;
}

} // namespace

bool parseSenseOrders(const QString &text, const QString &name, QHash<QString, QList<int>> *orders,
                      QString *error)
{
    QStringList problems;
    QHash<QString, QList<int>> parsed;
    for (const Entry &e : entries(text, name, 2, &problems)) {
        const auto problem = [&](const QString &what) {
            problems.append(QStringLiteral("%1:%2: %3").arg(name).arg(e.line).arg(what));
        };
        if (!isWord(e.fields[0])) {
            problem(QStringLiteral("\"%1\" is not a word of Han characters").arg(e.fields[0]));
            continue;
        }
        QList<int> numbers;
        QSet<int> used;
        bool ok = true;
        for (const QString &token : e.fields[1].split(u' ', Qt::SkipEmptyParts)) {
            bool isNumber = false;
            const int n = token.toInt(&isNumber);
            if (!isNumber || n == 0 || used.contains(qAbs(n))) {
                problem(QStringLiteral("%1: \"%2\" is no sense number, or one given twice")
                            .arg(e.fields[0], token));
                ok = false;
                break;
            }
            used.insert(qAbs(n));
            numbers.append(n);
        }
        if (ok && numbers.isEmpty())
            problem(QStringLiteral("%1: no sense numbers").arg(e.fields[0]));
        else if (ok)
            parsed.insert(e.fields[0], numbers);
    }
    if (!finish(problems, error))
        return false;
    orders->insert(parsed);
    return true;
}

bool parseHeadwordFixes(const QString &text, const QString &name, QHash<QString, QString> *fixes,
                        QString *error)
{
    QStringList problems;
    QHash<QString, QString> parsed;
    for (const Entry &e : entries(text, name, 2, &problems)) {
        const QString &wrong = e.fields[0];
        const QString &right = e.fields[1];
        if (!isWord(wrong) || !isWord(right) || wrong == right) {
            problems.append(QStringLiteral("%1:%2: expected two different words of Han characters")
                                .arg(name)
                                .arg(e.line));
            continue;
        }
        parsed.insert(wrong, right);
    }
    if (!finish(problems, error))
        return false;
    fixes->insert(parsed);
    return true;
}

bool parseReviewedReadings(const QString &text, const QString &name,
                           QHash<QString, QString> *readings, QString *error)
{
    static const QRegularExpression toned(
        QStringLiteral("^[a-zāáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜ']+(?: [a-zāáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜ']+)*$"));
    QStringList problems;
    QHash<QString, QString> parsed;
    for (const Entry &e : entries(text, name, 2, &problems)) {
        if (!isWord(e.fields[0]) || !toned.match(e.fields[1]).hasMatch()) {
            problems.append(QStringLiteral("%1:%2: expected a word and its toned pinyin")
                                .arg(name)
                                .arg(e.line));
            continue;
        }
        parsed.insert(e.fields[0], e.fields[1]);
    }
    if (!finish(problems, error))
        return false;
    readings->insert(parsed);
    return true;
}

bool loadSenseOrders(QHash<QString, QList<int>> *orders, QString *error)
{
    QString text;
    return readDataFile(QStringLiteral("word_order.txt"), &text, error) &&
           parseSenseOrders(text, QStringLiteral("word_order.txt"), orders, error);
}

bool loadHeadwordFixes(QHash<QString, QString> *fixes, QString *error)
{
    QString text;
    return readDataFile(QStringLiteral("idiom_headwords.txt"), &text, error) &&
           parseHeadwordFixes(text, QStringLiteral("idiom_headwords.txt"), fixes, error);
}

bool loadReviewedReadings(QHash<QString, QString> *readings, QString *error)
{
    QString text;
    return readDataFile(QStringLiteral("word_readings.txt"), &text, error) &&
           parseReviewedReadings(text, QStringLiteral("word_readings.txt"), readings, error);
}
