#include "criterion.h"

QString likeToGlob(const QString &pattern)
{
    QString out;
    out.reserve(pattern.size() + 8);
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('*') || c == QLatin1Char('?')) {
            out += c;
        } else if (c == QLatin1Char('#')) {
            out += QLatin1String("[0-9]");
        } else if (c == QLatin1Char('[')) {
            // A list runs to the first "]" after its first member, so "[]]" lists "]".
            qsizetype j = i + 1;
            const bool negated = j < n && pattern[j] == QLatin1Char('!');
            if (negated)
                ++j;
            const qsizetype firstMember = j;
            qsizetype close = -1;
            for (qsizetype k = firstMember; k < n; ++k) {
                if (pattern[k] == QLatin1Char(']') && k > firstMember) {
                    close = k;
                    break;
                }
            }
            if (close < 0) {
                out += QLatin1String("[[]");
                continue;
            }
            QString members = pattern.mid(firstMember, close - firstMember);
            // A leading "^" is an ordinary member here but would negate a GLOB list.
            if (!negated && members.startsWith(QLatin1Char('^'))) {
                if (members.size() == 1) {
                    out += members;
                    i = close;
                    continue;
                }
                members = members.mid(1) + QLatin1Char('^');
            }
            out += QLatin1Char('[');
            if (negated)
                out += QLatin1Char('^');
            out += members;
            out += QLatin1Char(']');
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}
