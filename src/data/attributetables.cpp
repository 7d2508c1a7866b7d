#include "attributetables.h"

namespace
{

QString withoutLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// The code units after the blank at or after p up to the next blank: "丁七 2 " gives "2".
QString countAfter(const QString &t, qsizetype p)
{
    const qsizetype a = t.indexOf(u' ', p);
    if (a < 0)
        return QString();
    const qsizetype b = t.indexOf(u' ', a + 1);
    return b < 0 ? QString() : t.mid(a + 1, b - a - 1);
}

// The code units after the first unit at p up to the next blank: "工aaaa " gives "aaaa".
QString entryAfter(const QString &t, qsizetype p)
{
    const qsizetype a = t.indexOf(u' ', p);
    return a < 0 ? QString() : t.mid(p + 1, a - p - 1);
}

} // namespace

AttributeTables::AttributeTables(QString strokeCounts, QString radicals, QString inputCodes1,
                                 QString inputCodes2, QString strokeOrders)
    : m_strokeCounts(withoutLineBreaks(std::move(strokeCounts))),
      m_radicals(withoutLineBreaks(std::move(radicals))),
      m_inputCodes1(withoutLineBreaks(std::move(inputCodes1))),
      m_inputCodes2(withoutLineBreaks(std::move(inputCodes2))),
      m_strokeOrders(withoutLineBreaks(std::move(strokeOrders)))
{
}

QString AttributeTables::strokeCountOf(const QString &x) const
{
    if (x.isEmpty())
        return QString();
    const qsizetype p = m_strokeCounts.indexOf(x);
    return p < 0 ? QString() : countAfter(m_strokeCounts.text(), p);
}

// The first place where x stands in the body of a group. A header form is no member: the
// character before "部" in "人部亻部", and also the qualified "阝（左）部" and the "部" that closes
// every header, which a test of the next code unit alone would take for members of whatever
// group the walk back reaches.
qsizetype AttributeTables::memberPosition(const QString &x) const
{
    const QString &t = m_radicals.text();
    qsizetype p = m_radicals.indexOf(x);
    while (p >= 0) {
        qsizetype k = p - 1;
        while (k >= 0 && t.at(k) != u'○' && t.at(k) != u'●')
            --k;
        if (k >= 0 && t.at(k) == u'○')
            return p;
        p = t.indexOf(x, p + 1);
    }
    return -1;
}

AttributeTables::Radical AttributeTables::radicalOf(const QString &x) const
{
    Radical r;
    if (x.isEmpty())
        return r;
    const QString &t = m_radicals.text();
    const qsizetype p = memberPosition(x);
    if (p < 0)
        return r;
    // Walk back: the run's ")" and "(" give the residual count, the group's "○" its header.
    qsizetype close = -1;
    bool metOpen = false;
    for (qsizetype k = p; k >= 0; --k) {
        const QChar ch = t.at(k);
        if (!metOpen && ch == u')') {
            close = k;
        } else if (!metOpen && ch == u'(') {
            if (close > k)
                r.residual = t.mid(k + 1, close - k - 1);
            metOpen = true;
        }
        if (ch == u'○') {
            qsizetype start = k;
            while (start > 0 && t.at(start - 1) != u'●')
                --start;
            r.forms = t.mid(start, k - start).split(u'部', Qt::SkipEmptyParts);
            // The header ends at k - 1 with its last "部".
            if (k >= 5 && t.at(k - 2) == u'）') {
                r.radical = t.at(k - 5);
            } else if (k >= 2) {
                r.radical = t.at(k - 2);
                if (k >= 4 && t.at(k - 3) == u'部')
                    r.radical += u'|' + t.at(k - 4);
            }
            break;
        }
    }
    return r;
}

QString AttributeTables::radicalShownFor(const QString &x) const
{
    const Radical r = radicalOf(x);
    if (r.forms.size() < 2)
        return r.radical;
    if (r.forms.contains(x))
        return x;
    const QString strokes = strokeCountOf(x);
    if (strokes.isEmpty() || r.residual.isEmpty())
        return r.radical;
    const QString radicalStrokes = QString::number(strokes.toInt() - r.residual.toInt());
    QString shown;
    for (const QString &form : r.forms) {
        if (form.size() != 1 || strokeCountOf(form) != radicalStrokes)
            continue;
        if (!shown.isEmpty())
            return r.radical;
        shown = form;
    }
    return shown.isEmpty() ? r.radical : shown;
}

QString AttributeTables::inputCodeOf(const QString &x) const
{
    if (x.isEmpty())
        return QString();
    // The two parts are searched one after the other, never as one text.
    for (const FirstOccurrence *part : {&m_inputCodes1, &m_inputCodes2}) {
        const qsizetype p = part->indexOf(x);
        if (p >= 0)
            return entryAfter(part->text(), p);
    }
    return QString();
}

QString AttributeTables::strokeOrderOf(const QString &x) const
{
    if (x.isEmpty())
        return QString();
    const qsizetype p = m_strokeOrders.indexOf(x);
    if (p < 0)
        return QString();
    static const char16_t *const names[] = {u"横", u"竖", u"撇", u"捺", u"折"};
    QString out;
    for (const QChar d : entryAfter(m_strokeOrders.text(), p)) {
        if (d >= u'1' && d <= u'5')
            out += QStringView(names[d.unicode() - u'1']);
        else
            out += d;
    }
    return out;
}
