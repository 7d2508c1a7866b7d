#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// A text with the position of the first occurrence of every code unit in it, so that finding a
// character in a reference table is one array look-up instead of a scan. The results are those
// of QString::indexOf from the start, for every needle: longer needles fall back to the scan.
//
//   FirstOccurrence t(QStringLiteral("一1 丁12 "));
//   t.indexOf(u"丁") == 3, t.indexOf(u"1") == 1, t.indexOf(u"丁1") == 3
class FirstOccurrence
{
public:
    FirstOccurrence() = default;
    explicit FirstOccurrence(QString text);

    const QString &text() const { return m_text; }
    // As text().indexOf(needle).
    qsizetype indexOf(QStringView needle) const;

private:
    QString m_text;
    // By code unit, -1 when absent; none for an empty text. Shared, so copies are cheap.
    std::shared_ptr<const std::vector<qint32>> m_first;
};
