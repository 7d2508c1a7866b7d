#include "history.h"

#include <QJsonArray>

#include <algorithm>

namespace
{
const QString kEntries = QStringLiteral("entries");
const QString kText = QStringLiteral("text");
const QString kKind = QStringLiteral("kind");
const QString kTime = QStringLiteral("time");

// A text that a look-up could have been for: no line breaks, no control characters.
bool plausibleText(const QString &text)
{
    if (text.isEmpty() || text.size() > History::kLongestText)
        return false;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
QJsonArray toJson(const QList<HistoryEntry> &list)
{
    QJsonArray array;
    for (const HistoryEntry &e : list) {
        array.append(QJsonObject{{kText, e.text},
                                 {kKind, historyKindName(e.kind)},
                                 {kTime, e.time.toString(Qt::ISODateWithMs)}});
    }
    return array;
}
} // namespace

QString historyKindName(HistoryEntry::Kind kind)
{
    switch (kind) {
    case HistoryEntry::Kind::Character:
        return QStringLiteral("character");
    case HistoryEntry::Kind::Word:
        return QStringLiteral("word");
    case HistoryEntry::Kind::Idiom:
        return QStringLiteral("idiom");
    }
    return QString();
}

bool historyKindFromName(const QString &name, HistoryEntry::Kind *kind)
{
    for (const auto k :
         {HistoryEntry::Kind::Character, HistoryEntry::Kind::Word, HistoryEntry::Kind::Idiom}) {
        if (name == historyKindName(k)) {
            *kind = k;
            return true;
        }
    }
    return false;
}

History::History(const QString &path, QObject *parent)
    : QObject(parent),
      m_file(path, QStringLiteral("yanlan-history"), 1, QStringLiteral("查询历史"))
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(1000);
    connect(&m_writeTimer, &QTimer::timeout, this, &History::flush);
    load();
}

History::~History()
{
    flush();
}

void History::append(QList<HistoryEntry> &list, const HistoryEntry &entry)
{
    if (!list.isEmpty() && list.last().sameLookUp(entry)) {
        list.last().time = std::max(list.last().time, entry.time);
        return;
    }
    list.append(entry);
    if (list.size() > kKept)
        list.remove(0, list.size() - kKept);
}

QList<HistoryEntry> History::parse(const QJsonObject &contents, int *unreadable)
{
    QList<HistoryEntry> list;
    *unreadable = 0;
    const QJsonValue entries = contents.value(kEntries);
    if (!entries.isArray()) {
        *unreadable = contents.isEmpty() || entries.isUndefined() ? 0 : 1;
        return list;
    }
    for (const QJsonValue &v : entries.toArray()) {
        const QJsonObject o = v.toObject();
        HistoryEntry e;
        e.text = o.value(kText).toString();
        e.time = QDateTime::fromString(o.value(kTime).toString(), Qt::ISODateWithMs);
        if (!plausibleText(e.text) || !historyKindFromName(o.value(kKind).toString(), &e.kind) ||
            !e.time.isValid()) {
            ++*unreadable;
            continue;
        }
        e.time = e.time.toUTC();
        append(list, e);
    }
    return list;
}

QList<HistoryEntry> History::merge(const QList<HistoryEntry> &stored,
                                   const QList<HistoryEntry> &pending)
{
    // Another copy may have written look-ups later than some of ours: the file keeps time order.
    QList<HistoryEntry> all = stored + pending;
    std::stable_sort(all.begin(), all.end(), [](const HistoryEntry &a, const HistoryEntry &b) {
        return a.time < b.time;
    });
    QList<HistoryEntry> merged;
    for (const HistoryEntry &e : std::as_const(all))
        append(merged, e);
    return merged;
}

void History::load()
{
    int unreadable = 0;
    m_stored = parse(m_file.read(), &unreadable);
    if (unreadable > 0) {
        m_file.keepCopyAside(QStringLiteral("%1 条").arg(unreadable));
        // The readable entries go back at once, so that the copy is made only once.
        const QList<HistoryEntry> readable = m_stored;
        m_file.update([&](QJsonObject &contents) {
            contents[kEntries] = toJson(readable);
            return true;
        });
    }
}

void History::record(const QString &text, HistoryEntry::Kind kind, const QDateTime &time)
{
    if (!plausibleText(text))
        return;
    append(m_pending, {text, kind, time.toUTC()});
    m_writeTimer.start();
    Q_EMIT changed();
}

QList<HistoryEntry> History::entries()
{
    if (m_file.changedOnDisk()) {
        int unreadable = 0;
        m_stored = parse(m_file.read(), &unreadable);
    }
    return merge(m_stored, m_pending);
}

bool History::flush()
{
    m_writeTimer.stop();
    if (m_pending.isEmpty())
        return true;
    QList<HistoryEntry> merged;
    const bool written = m_file.update([&](QJsonObject &contents) {
        int unreadable = 0;
        merged = merge(parse(contents, &unreadable), m_pending);
        contents[kEntries] = toJson(merged);
        return true;
    });
    if (!written)
        return false;
    m_stored = merged;
    m_pending.clear();
    return true;
}
