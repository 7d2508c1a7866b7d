#include "ownwords.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

bool parseOwnWords(const QString &text, const QString &name, QList<OwnWord> *words, QString *error)
{
    static const QRegularExpression han(QStringLiteral("^\\p{Han}{2,}$"));
    static const QRegularExpression reading(QStringLiteral("^[a-zāáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜ']+$"));
    QStringList problems;
    QList<OwnWord> parsed;
    QSet<QString> seen;
    bool commentAbove = false;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const auto problem = [&](const QString &what) {
            problems.append(QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(what));
        };
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            commentAbove = true;
            continue;
        }
        const bool reasonAbove = commentAbove;
        commentAbove = false;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 3) {
            problem(QStringLiteral("expected word, reading and senses parted by tabs"));
            continue;
        }
        const QString &word = fields.at(0);
        if (!han.match(word).hasMatch()) {
            problem(QStringLiteral("\"%1\" is not a word of Han characters").arg(word));
            continue;
        }
        if (!reasonAbove)
            problem(QStringLiteral("%1 has no reason on a comment line above it").arg(word));
        if (!reading.match(fields.at(1)).hasMatch())
            problem(QStringLiteral("\"%1\" is not a toned pinyin reading").arg(fields.at(1)));
        // A word may have a record for each of its readings, as 东西 dōngxī and dōngxi.
        const QString key = word + u'\t' + fields.at(1);
        if (seen.contains(key))
            problem(QStringLiteral("%1 is given twice with the reading %2").arg(word, fields.at(1)));
        seen.insert(key);
        QStringList senses;
        for (qsizetype f = 2; f < fields.size(); ++f) {
            const QString sense = fields.at(f).trimmed();
            if (sense.isEmpty() || sense.endsWith(u'：'))
                problem(QStringLiteral("%1: sense %2 is empty").arg(word).arg(f - 1));
            senses.append(sense);
        }
        QString stored;
        if (senses.size() == 1) {
            stored = senses.first();
        } else {
            for (qsizetype s = 0; s < senses.size(); ++s)
                stored += (s ? QStringLiteral("\r\n") : QString()) + QString::number(s + 1) + u'.' +
                          senses.at(s);
        }
        parsed.append({word, fields.at(1), stored});
    }
    if (!problems.isEmpty()) {
        *error = problems.join(u'\n');
        return false;
    }
    words->append(parsed);
    return true;
}

bool loadOwnWords(QList<OwnWord> *words, QString *error)
{
    QFile f(QDir(QStringLiteral(YANLAN_BUILDDATA_DATA)).filePath(QStringLiteral("own_words.txt")));
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(f.fileName(), f.errorString());
        return false;
    }
    return parseOwnWords(QString::fromUtf8(f.readAll()), QStringLiteral("own_words.txt"), words,
                         error);
}
