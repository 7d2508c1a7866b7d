#include "wordkeyindex.h"

#include "dataconnection.h"
#include "datalog.h"
#include "datanames.h"
#include "dictionarydb.h"
#include "preparedstatement.h"
#include "sqlcipher.h"

namespace
{

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

QString wordFieldOf(const QString &table)
{
    return table == Tables::cy ? Fields::name : Fields::ciyu;
}

QString textAt(sqlite3_stmt *st, int column)
{
    const void *data = sqlite3_column_text16(st, column);
    const int bytes = sqlite3_column_bytes16(st, column);
    return QString::fromUtf16(static_cast<const char16_t *>(data), bytes / 2);
}

bool hasKeys(sqlite3 *db, const QString &table)
{
    PreparedStatement info(
        db, (QLatin1String("PRAGMA table_info(") + quoted(table) + QLatin1Char(')')).toUtf8());
    if (!info.get())
        return false;
    bool key = false;
    bool frequency = false;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        const QString column = textAt(info.get(), 1);
        key = key || column == Fields::jiansuo;
        frequency = frequency || column == Fields::cipin;
    }
    return key && frequency;
}

} // namespace

WordKeyIndex::Outcome WordKeyIndex::byKey(const QString &table, const Criterion &keyPattern,
                                          QList<KeyedWord> *rows, const Accept &accept,
                                          const std::function<bool()> &keepGoing)
{
    return read(table, quoted(Fields::jiansuo) + QLatin1String(" GLOB ?"), keyPattern, rows,
                accept, keepGoing);
}

WordKeyIndex::Outcome WordKeyIndex::byLatinWord(const QString &table, const Criterion &text,
                                                QList<KeyedWord> *rows)
{
    // The first condition is the partial index's own, so that the index of the few words with
    // Latin letters serves the query instead of a scan of every word.
    const QString word = quoted(wordFieldOf(table));
    return read(
        table,
        latinWordCondition(wordFieldOf(table)) + QLatin1String(" AND ") + word +
            (text.op == Criterion::Op::Like ? QLatin1String(" GLOB ?") : QLatin1String(" = ?")),
        text, rows, {}, {});
}

WordKeyIndex::Outcome WordKeyIndex::read(const QString &table, const QString &condition,
                                         const Criterion &bound, QList<KeyedWord> *rows,
                                         const Accept &accept,
                                         const std::function<bool()> &keepGoing)
{
    DataConnection *connection = m_db.connection();
    if (!connection || (table != Tables::ci && table != Tables::cy) ||
        !connection->hasTable(table) || !hasKeys(connection->handle(), table))
        return Outcome::Unavailable;
    sqlite3 *db = connection->handle();
    // Every field named is in the key's index, which the query reads alone.
    const QString sql = QLatin1String("SELECT rowid, ") + quoted(wordFieldOf(table)) +
                        QLatin1String(", ") + quoted(Fields::jiansuo) + QLatin1String(", ") +
                        quoted(Fields::cipin) + QLatin1String(" FROM ") + quoted(table) +
                        QLatin1String(" WHERE ") + condition;
    PreparedStatement st(db, sql.toUtf8());
    if (!st.get())
        return Outcome::Failed;
    const QByteArray value =
        (bound.op == Criterion::Op::Like ? likeToGlob(bound.value) : bound.value).toUtf8();
    sqlite3_bind_text(st.get(), 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    for (int n = 1;; ++n) {
        const int step = sqlite3_step(st.get());
        if (step == SQLITE_DONE)
            return Outcome::Done;
        if (step != SQLITE_ROW) {
            qCWarning(dataLog) << "cannot read the reading keys of" << table << "-"
                               << sqlite3_errmsg(db);
            return Outcome::Failed;
        }
        if (n % 1024 == 0 && keepGoing && !keepGoing())
            return Outcome::Cancelled;
        if (accept) {
            const auto *key = reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 2));
            if (!accept(std::string_view(key ? key : "", size_t(sqlite3_column_bytes(st.get(), 2)))))
                continue;
        }
        rows->append({sqlite3_column_int64(st.get(), 0), textAt(st.get(), 1), textAt(st.get(), 2),
                      sqlite3_column_int64(st.get(), 3)});
    }
}
