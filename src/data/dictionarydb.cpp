#include "dictionarydb.h"

#include "datalog.h"
#include "datanames.h"
#include "preparedstatement.h"
#include "sqlcipher.h"

#include <QHash>

#include <cstring>
#include <utility>

namespace
{

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

bool isPlainIdentifier(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127)
            return false;
    }
    return true;
}

QString columnText(sqlite3_stmt *st, int col)
{
    const int bytes = sqlite3_column_bytes16(st, col);
    const void *data = sqlite3_column_text16(st, col);
    return QString::fromUtf16(static_cast<const char16_t *>(data), bytes / 2);
}

QString blobText(sqlite3_stmt *st, int col)
{
    const void *data = sqlite3_column_blob(st, col);
    const int units = sqlite3_column_bytes(st, col) / 2;
    QString s(units, Qt::Uninitialized);
    if (units > 0)
        std::memcpy(s.data(), data, size_t(units) * 2); // stored little-endian, as this machine
    return s;
}

} // namespace

DictionaryDb::~DictionaryDb()
{
    close();
}

DictionaryDb::OpenStatus DictionaryDb::open(const QString &path, const QString &password)
{
    close();
    OpenStatus status = OpenStatus::Failed;
    m_connection = DataConnection::open(path, password, &status);
    if (!m_connection)
        return status;
    m_db = m_connection->handle();
    m_zifu = m_connection->hasTable(Tables::zifu);
    return OpenStatus::Ok;
}

void DictionaryDb::close()
{
    if (!m_db)
        return;
    m_walk = nullptr;
    m_statements.clear(); // finalised before the connection may close
    m_connection.reset();
    m_db = nullptr;
    m_zifu = false;
    m_sourceSet = m_haveSet = false;
    m_columns.clear();
    setCurrent(std::nullopt);
    m_bof = m_eof = true;
    m_noMatch = false;
}

sqlite3_stmt *DictionaryDb::prepare(const QString &sql)
{
    const auto known = m_statements.find(sql);
    if (known != m_statements.end()) {
        sqlite3_stmt *st = known->second->get();
        if (st == m_walk)
            m_walk = nullptr;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return st;
    }
    auto prepared = std::make_unique<PreparedStatement>(m_db, sql.toUtf8());
    sqlite3_stmt *st = prepared->get();
    if (st)
        m_statements.emplace(sql, std::move(prepared));
    return st;
}

bool DictionaryDb::setRecordSource(const RecordSource &source)
{
    if (!m_db || !isPlainIdentifier(source.table))
        return false;
    // The name is a plain identifier (checked above), so quoting it is safe; PRAGMA takes no
    // parameters.
    sqlite3_stmt *st =
        prepare(QLatin1String("PRAGMA table_info(") + quoted(source.table) + QLatin1Char(')'));
    if (!st)
        return false;
    QStringList columns;
    while (sqlite3_step(st) == SQLITE_ROW)
        columns << columnText(st, 1);
    sqlite3_reset(st);
    if (columns.isEmpty())
        return false;
    if (source.filtered && !columns.contains(source.where.field))
        return false;
    stopWalk();
    m_source = source;
    m_columns = columns;
    m_sourceSet = true;
    m_haveSet = false;
    return true;
}

bool DictionaryDb::validCriterion(const Criterion &c) const
{
    return m_columns.contains(c.field);
}

QString DictionaryDb::whereClause(const QString &rowidCondition, const Criterion *find) const
{
    QStringList parts;
    if (!rowidCondition.isEmpty())
        parts << rowidCondition;
    auto condition = [](const Criterion &c) {
        return quoted(c.field) +
               (c.op == Criterion::Op::Like ? QLatin1String(" GLOB ?") : QLatin1String(" = ?"));
    };
    if (m_source.filtered)
        parts << condition(m_source.where);
    // The matches of a find are picked from the field's index, which is a fraction of the table's
    // size (the table holds the explanations), and then visited in stored order: a contains
    // pattern reads the index once instead of every record of the table.
    //
    // A pattern on zi.hanzi that names a character takes its candidates from the character index
    // instead (a few records, not the whole field), and the pattern then picks among them: the
    // index holds every character of every hanzi, so no match is lost.
    if (find && indexedCharacter(*find))
        parts << QLatin1String("rowid IN (SELECT ") + quoted(Fields::jilu) +
                     QLatin1String(" FROM ") + quoted(Tables::zifu) + QLatin1String(" WHERE ") +
                     quoted(Fields::fu) + QLatin1String(" = ?) AND ") + condition(*find);
    else if (find)
        parts << QLatin1String("rowid IN (SELECT rowid FROM ") + quoted(m_source.table) +
                     QLatin1String(" WHERE ") + condition(*find) + QLatin1Char(')');
    return parts.isEmpty() ? QString()
                           : QLatin1String(" WHERE ") + parts.join(QLatin1String(" AND "));
}

// The character that a find on zi.hanzi must meet, for the character index to serve it: a pattern
// of plain characters and "*" only ("*好*", "*好"), of which the first character is taken. Any
// other pattern, and any file without the index, is matched against the whole field.
std::optional<QString> DictionaryDb::indexedCharacter(const Criterion &c) const
{
    if (!m_zifu || c.op != Criterion::Op::Like || m_source.table != Tables::zi ||
        c.field != Fields::hanzi)
        return std::nullopt;
    QString first;
    for (qsizetype i = 0; i < c.value.size(); ++i) {
        const QChar ch = c.value.at(i);
        if (ch == QLatin1Char('*'))
            continue;
        if (ch == QLatin1Char('?') || ch == QLatin1Char('#') || ch == QLatin1Char('[') ||
            ch.isNull())
            return std::nullopt;
        if (ch.isSurrogate()) {
            // A whole character outside the BMP counts; half of one cannot be written as text.
            if (!ch.isHighSurrogate() || i + 1 >= c.value.size() ||
                !c.value.at(i + 1).isLowSurrogate())
                return std::nullopt;
            if (first.isEmpty())
                first = c.value.mid(i, 2);
            ++i;
            continue;
        }
        if (first.isEmpty())
            first = QString(ch);
    }
    if (first.isEmpty())
        return std::nullopt;
    return first;
}

bool DictionaryDb::bindCriteria(sqlite3_stmt *st, int index, const Criterion *find)
{
    auto bind = [&](const Criterion &c) {
        const QString v = c.op == Criterion::Op::Like ? likeToGlob(c.value) : c.value;
        const QByteArray utf8 = v.toUtf8();
        return sqlite3_bind_text(st, index++, utf8.constData(), int(utf8.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    };
    if (m_source.filtered && !bind(m_source.where))
        return false;
    if (!find)
        return true;
    if (const auto character = indexedCharacter(*find)) {
        if (!bind(Criterion::equals(Fields::fu, *character)))
            return false;
    }
    return bind(*find);
}

// The first rowid of the set after (or before) `from` in the given order, meeting `find`.
std::optional<qint64> DictionaryDb::queryRowid(const QString &condition, const QString &order,
                                               std::optional<qint64> from, const Criterion *find)
{
    // The record comes with its rowid: a walk of finds reads each match once, in one query.
    const QString sql = QLatin1String("SELECT rowid, * FROM ") + quoted(m_source.table) +
                        whereClause(from ? condition : QString(), find) +
                        QLatin1String(" ORDER BY rowid ") + order + QLatin1String(" LIMIT 1");
    sqlite3_stmt *st = prepare(sql);
    if (!st)
        return std::nullopt;
    int index = 1;
    if (from)
        sqlite3_bind_int64(st, index++, *from);
    if (!bindCriteria(st, index, find))
        return std::nullopt;
    std::optional<qint64> result;
    m_fetched.clear();
    if (sqlite3_step(st) == SQLITE_ROW) {
        result = sqlite3_column_int64(st, 0);
        m_fetched = readRow(st, 1);
    }
    sqlite3_reset(st);
    return result;
}

void DictionaryDb::setCurrent(std::optional<qint64> rowid)
{
    m_current = rowid;
    m_row = rowid ? std::move(m_fetched) : QVariantList();
    // A record reached by a walk of finds is read only when a field is asked for.
    m_rowLoaded = rowid.has_value() && !m_row.isEmpty();
    m_fetched.clear();
}

QVariantList DictionaryDb::readRow(sqlite3_stmt *st, int firstColumn)
{
    QVariantList row;
    const int n = sqlite3_column_count(st);
    for (int i = firstColumn; i < n; ++i) {
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_NULL:
            row << QVariant();
            break;
        case SQLITE_BLOB:
            row << blobText(st, i);
            break;
        default:
            row << columnText(st, i);
        }
    }
    return row;
}

bool DictionaryDb::refresh()
{
    if (!m_db || !m_sourceSet)
        return false;
    stopWalk();
    m_haveSet = true;
    m_noMatch = false;
    const auto first = queryRowid(QString(), QStringLiteral("ASC"), std::nullopt, nullptr);
    setCurrent(first);
    m_bof = m_eof = !first.has_value();
    return true;
}

bool DictionaryDb::findFirst(const Criterion &criterion)
{
    if (!m_haveSet || !validCriterion(criterion)) {
        m_noMatch = true;
        return false;
    }
    finishFind(walkFrom(&criterion, std::nullopt));
    return true;
}

bool DictionaryDb::findNext(const Criterion &criterion)
{
    if (!m_haveSet || !validCriterion(criterion)) {
        m_noMatch = true;
        return false;
    }
    if (!m_current && m_eof) {
        m_noMatch = true;
        return true;
    }
    finishFind(walkFrom(&criterion, m_current));
    return true;
}

void DictionaryDb::finishFind(std::optional<qint64> hit)
{
    m_noMatch = !hit.has_value();
    if (hit) {
        setCurrent(hit);
        m_bof = m_eof = false;
    }
}

// A walk of the set in stored order, of finds with one criterion (findFirst, then findNext until
// noMatch) or of moveNext without one (a scan), keeps one statement open and steps it on, instead
// of seeking afresh for every record: one query for the whole walk. Any other position, criterion
// or source starts a new statement from the current record.
std::optional<qint64> DictionaryDb::walkFrom(const Criterion *c, std::optional<qint64> after)
{
    const bool sameCriterion = c ? m_walkCriterion && m_walkCriterion->field == c->field &&
                                       m_walkCriterion->op == c->op &&
                                       m_walkCriterion->value == c->value
                                 : !m_walkCriterion;
    const bool continues = m_walk && after && m_walkAt == *after && sameCriterion;
    if (!continues) {
        stopWalk();
        const QString sql = QLatin1String("SELECT rowid, * FROM ") + quoted(m_source.table) +
                            whereClause(after ? QStringLiteral("rowid > ?") : QString(), c) +
                            QLatin1String(" ORDER BY rowid ASC");
        sqlite3_stmt *st = prepare(sql);
        if (!st)
            return std::nullopt;
        int index = 1;
        if (after)
            sqlite3_bind_int64(st, index++, *after);
        if (!bindCriteria(st, index, c))
            return std::nullopt;
        m_walk = st;
        m_walkCriterion = c ? std::optional<Criterion>(*c) : std::nullopt;
    }
    m_fetched.clear();
    if (sqlite3_step(m_walk) != SQLITE_ROW) {
        stopWalk();
        return std::nullopt;
    }
    m_walkAt = sqlite3_column_int64(m_walk, 0);
    return m_walkAt;
}

void DictionaryDb::stopWalk()
{
    if (m_walk)
        sqlite3_reset(m_walk);
    m_walk = nullptr;
}

// The first or the last record of the set becomes current.
bool DictionaryDb::moveToEnd(bool last)
{
    if (!m_haveSet)
        return false;
    const auto end = queryRowid(QString(), last ? QStringLiteral("DESC") : QStringLiteral("ASC"),
                                std::nullopt, nullptr);
    if (!end)
        return false;
    setCurrent(end);
    m_bof = m_eof = false;
    return true;
}

bool DictionaryDb::moveFirst()
{
    return moveToEnd(false);
}

bool DictionaryDb::moveLast()
{
    return moveToEnd(true);
}

bool DictionaryDb::moveNext()
{
    if (!m_haveSet || m_eof)
        return false;
    if (!m_current) // before the first record
        return moveFirst();
    const auto next = walkFrom(nullptr, m_current);
    setCurrent(next);
    m_eof = !next.has_value();
    m_bof = false;
    return true;
}

bool DictionaryDb::movePrevious()
{
    if (!m_haveSet || m_bof)
        return false;
    if (!m_current) // after the last record
        return moveLast();
    const auto previous =
        queryRowid(QStringLiteral("rowid < ?"), QStringLiteral("DESC"), m_current, nullptr);
    setCurrent(previous);
    m_bof = !previous.has_value();
    m_eof = false;
    return true;
}

int DictionaryDb::recordCount()
{
    if (!m_haveSet)
        return -1;
    const QString sql = QLatin1String("SELECT count(*) FROM ") + quoted(m_source.table) +
                        whereClause(QString(), nullptr);
    sqlite3_stmt *st = prepare(sql);
    if (!st || !bindCriteria(st, 1, nullptr))
        return -1;
    int count = -1;
    if (sqlite3_step(st) == SQLITE_ROW)
        count = sqlite3_column_int(st, 0);
    sqlite3_reset(st);
    return count;
}

// The current record's values: from the walk statement while it still stands on the record, else
// read again by rowid.
bool DictionaryDb::loadRow()
{
    if (m_rowLoaded)
        return true;
    if (!m_current)
        return false;
    if (m_walk && m_walkAt == *m_current) {
        m_row = readRow(m_walk, 1);
    } else {
        sqlite3_stmt *st = prepare(QLatin1String("SELECT * FROM ") + quoted(m_source.table) +
                                   QLatin1String(" WHERE rowid = ?"));
        if (!st)
            return false;
        sqlite3_bind_int64(st, 1, *m_current);
        const bool found = sqlite3_step(st) == SQLITE_ROW;
        if (found)
            m_row = readRow(st, 0);
        sqlite3_reset(st);
        if (!found)
            return false;
    }
    m_rowLoaded = true;
    return true;
}

std::optional<QString> DictionaryDb::fieldText(int ordinal)
{
    // A walk that stands on the record gives the one field straight from its cursor: a scan reads
    // one field of every record, not the whole record.
    if (!m_rowLoaded && m_current && m_walk && m_walkAt == *m_current) {
        if (ordinal < 0 || ordinal + 1 >= sqlite3_column_count(m_walk))
            return std::nullopt;
        const int column = ordinal + 1;
        switch (sqlite3_column_type(m_walk, column)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_BLOB:
            return blobText(m_walk, column);
        default:
            return columnText(m_walk, column);
        }
    }
    if (!loadRow() || ordinal < 0 || ordinal >= m_row.size() || m_row[ordinal].isNull())
        return std::nullopt;
    return m_row[ordinal].toString();
}

std::optional<QString> DictionaryDb::fieldText(const QString &name)
{
    return fieldText(int(m_columns.indexOf(name)));
}
