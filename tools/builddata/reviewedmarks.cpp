#include "reviewedmarks.h"

#include <QRegularExpression>

bool parseReviewedMark(const QString &field, ReviewedMark *mark)
{
    static const QRegularExpression one(
        QStringLiteral("^(.+)\\[([+-])([：“”；]|［\\p{Han}{2,6}］)\\](.+)$"));
    const QRegularExpressionMatch m = one.match(field);
    if (!m.hasMatch() || m.captured(1).contains(u'[') || m.captured(4).contains(u'['))
        return false;
    const QString left = m.captured(1);
    const QString right = m.captured(4);
    const QString c = m.captured(3);
    const bool removes = m.captured(2) == QLatin1String("-");
    // A sub-headword is only ever put back; a semicolon only taken out, where it stands for the
    // colon that goes in after it.
    if ((removes && c.size() > 1) || (!removes && c == QStringLiteral("；")))
        return false;
    mark->mark = c;
    mark->removes = removes;
    mark->before = removes ? left + c + right : left + right;
    mark->after = removes ? left + right : left + c + right;
    return true;
}

void applyReviewedMarks(const QList<ReviewedMark> &marks, QStringList *texts, MarkCounts *counts)
{
    for (const ReviewedMark &m : marks) {
        qsizetype found = 0;
        qsizetype text = -1;
        for (qsizetype i = 0; i < texts->size(); ++i) {
            const qsizetype n = texts->at(i).count(m.before);
            if (n > 0 && text < 0)
                text = i;
            found += n;
        }
        if (found == 0) {
            ++counts->notFound;
            continue;
        }
        if (found > 1) {
            ++counts->ambiguous;
            continue;
        }
        (*texts)[text].replace(m.before, m.after);
        if (m.removes)
            ++counts->removed;
        else if (m.mark == QStringLiteral("："))
            ++counts->colons;
        else if (m.mark.size() > 1)
            ++counts->subheadings;
        else
            ++counts->quotes;
    }
}
