#include "wordlistcsv.h"

#include <QStringList>

namespace
{
const QStringList kColumns = {QStringLiteral("词语"), QStringLiteral("拼音"),
                              QStringLiteral("释义"), QStringLiteral("加入日期")};
// A quote still open after this many characters or lines is taken for a broken one; the limits
// keep a file of unclosed quotes from being read over and over.
constexpr qsizetype kLongestQuote = 64 * 1024;
constexpr int kMostQuotedLines = 32;

bool startsLikeFormula(const QString &field)
{
    return !field.isEmpty() && QStringLiteral("=+-@").contains(field.front());
}

QString csvField(QString field)
{
    if (startsLikeFormula(field))
        field.prepend(QLatin1Char('\''));
    const bool quote = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                       field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
                       field.startsWith(QLatin1Char('#')) || field != field.trimmed();
    if (!quote)
        return field;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString fromCsvField(const QString &field)
{
    if (field.size() > 1 && field.front() == QLatin1Char('\'') && startsLikeFormula(field.mid(1)))
        return field.mid(1);
    return field;
}

// Splits records off the text one at a time.
class RecordReader
{
public:
    explicit RecordReader(const QString &text) : m_text(text) {}
    void setSeparator(QChar separator) { m_separator = separator; }
    bool atEnd() const { return m_at >= m_text.size(); }

    // The next record's fields; broken is set when a quote in it was never closed, and the
    // reader then goes on at the next line. comment is set for a line that starts with "#".
    QStringList next(bool *broken, bool *comment)
    {
        *broken = false;
        const qsizetype start = m_at;
        *comment = m_at < m_text.size() && m_text.at(m_at) == QLatin1Char('#');
        QStringList fields;
        QString field;
        bool quoted = false;
        int quotedLines = 0;
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at++);
            if (quoted) {
                if (c == QLatin1Char('"')) {
                    if (m_at < m_text.size() && m_text.at(m_at) == QLatin1Char('"')) {
                        field += c;
                        ++m_at;
                    } else {
                        quoted = false;
                    }
                } else {
                    field += c;
                    if (c == QLatin1Char('\n'))
                        ++quotedLines;
                }
                if (field.size() > kLongestQuote || quotedLines > kMostQuotedLines)
                    break;
                continue;
            }
            if (c == QLatin1Char('"') && field.isEmpty()) {
                quoted = true;
            } else if (c == m_separator) {
                fields << field;
                field.clear();
            } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                if (c == QLatin1Char('\r') && m_at < m_text.size() &&
                    m_text.at(m_at) == QLatin1Char('\n'))
                    ++m_at;
                fields << field;
                return fields;
            } else {
                field += c;
            }
        }
        if (quoted) {
            *broken = true;
            // Only the line the quote opened on is lost.
            m_at = start;
            while (m_at < m_text.size() && m_text.at(m_at) != QLatin1Char('\n'))
                ++m_at;
            ++m_at;
            return {};
        }
        fields << field;
        return fields;
    }

private:
    const QString &m_text;
    qsizetype m_at = 0;
    QChar m_separator = QLatin1Char(',');
};

QChar separatorNamed(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("semicolon") || n == QLatin1String(";"))
        return QLatin1Char(';');
    if (n == QLatin1String("tab") || n == QLatin1String("\t"))
        return QLatin1Char('\t');
    if (n == QLatin1String("pipe") || n == QLatin1String("|"))
        return QLatin1Char('|');
    return QLatin1Char(',');
}

bool isHeaderRow(const QStringList &fields)
{
    const QString first = fields.value(0).trimmed();
    return first == kColumns.first() || first.compare(QLatin1String("word"), Qt::CaseInsensitive) == 0;
}
} // namespace

QByteArray wordListToCsv(const QList<WordListEntry> &entries)
{
    QString text = QStringLiteral("#separator:Comma\r\n#html:false\r\n#columns:") +
                   kColumns.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (const WordListEntry &e : entries) {
        text += csvField(e.word) + QLatin1Char(',') + csvField(e.reading) + QLatin1Char(',') +
                csvField(e.sense) + QLatin1Char(',') + e.added.toString(Qt::ISODate) +
                QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

CsvWords wordListFromCsv(const QByteArray &bytes)
{
    CsvWords result;
    if (bytes.size() > kLargestCsv) {
        result.tooLarge = true;
        return result;
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    RecordReader reader(text);
    bool inHeader = true;
    while (!reader.atEnd()) {
        bool broken = false;
        bool comment = false;
        const QStringList fields = reader.next(&broken, &comment);
        if (broken) {
            ++result.skipped;
            continue;
        }
        if (fields.size() == 1 && fields.first().trimmed().isEmpty())
            continue;
        if (inHeader && comment) {
            static const QString separatorLine = QStringLiteral("#separator:");
            if (fields.first().startsWith(separatorLine, Qt::CaseInsensitive))
                reader.setSeparator(separatorNamed(fields.first().mid(separatorLine.size())));
            continue;
        }
        const bool first = inHeader;
        inHeader = false;
        if (first && isHeaderRow(fields))
            continue;
        WordListEntry e;
        e.word = fromCsvField(fields.value(0));
        e.reading = fromCsvField(fields.value(1));
        e.sense = fromCsvField(fields.value(2));
        e.added = QDate::fromString(fields.value(3).trimmed().left(10), Qt::ISODate);
        const WordListEntry clean = WordList::cleaned(e);
        if (clean.word.isEmpty()) {
            ++result.skipped;
            continue;
        }
        result.entries.append(clean);
    }
    return result;
}
