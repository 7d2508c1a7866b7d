#include "senseorder.h"

#include "textnormalise.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace
{

struct Senses {
    QString front;               // what comes before the first sense
    QMap<int, QString> byNumber; // each sense with its number as the text shows it
    QList<int> order;            // the numbers in the text's order
    bool circled = false;        // ① ② … rather than "1." lines
    bool valid = true;           // no number shown twice
};

Senses lineSenses(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^(\\d{1,2})\\.(?!\\d)"));
    Senses s;
    int current = 0;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = number.match(line);
        if (m.hasMatch()) {
            current = m.captured(1).toInt();
            if (s.byNumber.contains(current))
                s.valid = false;
            s.byNumber.insert(current, line);
            s.order.append(current);
        } else if (current == 0) {
            s.front += (s.front.isEmpty() ? QString() : QStringLiteral("\r\n")) + line;
        } else {
            s.byNumber[current] += QStringLiteral("\r\n") + line;
        }
    }
    return s;
}

Senses circledSenses(const QString &text)
{
    Senses s;
    s.circled = true;
    int current = 0;
    for (const QChar c : text) {
        const int n = circledSenseNumber(c);
        if (n > 0) {
            current = n;
            if (s.byNumber.contains(current))
                s.valid = false;
            s.byNumber.insert(current, QString());
            s.order.append(current);
            continue;
        }
        if (current == 0)
            s.front += c;
        else
            s.byNumber[current] += c;
    }
    return s;
}

} // namespace

bool reorderSenses(const QString &text, const QList<int> &numbers, QString *result)
{
    static const QRegularExpression numberedLine(QStringLiteral("(?:^|\\n)\\d{1,2}\\.(?!\\d)"));
    const bool lines = numberedLine.match(text).hasMatch();
    const Senses s = lines ? lineSenses(text) : circledSenses(text);
    if (!s.valid || s.order.isEmpty())
        return false;
    QList<int> order;
    QList<int> dropped;
    for (const int n : numbers) {
        if (!s.byNumber.contains(qAbs(n)))
            return false;
        (n > 0 ? order : dropped).append(qAbs(n));
    }
    for (const int n : s.order) {
        if (!order.contains(n) && !dropped.contains(n))
            order.append(n);
    }
    if (!lines) {
        QString out = s.front;
        for (int i = 0; i < order.size(); ++i)
            out += circledSenseSymbol(i + 1) + s.byNumber.value(order[i]);
        *result = out;
        return true;
    }
    QStringList out;
    if (!s.front.isEmpty())
        out << s.front;
    for (const int n : std::as_const(order))
        out << s.byNumber.value(n);
    *result = out.join(QStringLiteral("\r\n"));
    return true;
}
