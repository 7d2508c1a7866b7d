#include "wordlist.h"

#include <QJsonArray>
#include <QSet>

namespace
{
const QString kWords = QStringLiteral("words");
const QString kWord = QStringLiteral("word");
const QString kReading = QStringLiteral("reading");
const QString kSense = QStringLiteral("sense");
const QString kAdded = QStringLiteral("added");

QJsonArray toJson(const QList<WordListEntry> &list)
{
    QJsonArray array;
    for (const WordListEntry &e : list) {
        array.append(QJsonObject{{kWord, e.word},
                                 {kReading, e.reading},
                                 {kSense, e.sense},
                                 {kAdded, e.added.toString(Qt::ISODate)}});
    }
    return array;
}

int indexOf(const QList<WordListEntry> &list, const QString &word)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).word == word)
            return i;
    }
    return -1;
}
} // namespace

WordList::WordList(const QString &path, QObject *parent)
    : QObject(parent),
      m_file(path, QStringLiteral("yanlan-wordlist"), 1, QStringLiteral("生词本"))
{
    int unreadable = 0;
    m_entries = parse(m_file.read(), &unreadable);
    if (unreadable > 0) {
        m_file.keepCopyAside(QStringLiteral("%1 条").arg(unreadable));
        const QList<WordListEntry> readable = m_entries;
        m_file.update([&](QJsonObject &contents) {
            contents[kWords] = toJson(readable);
            return true;
        });
    }
}

QString WordList::cleanField(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.isSurrogate())
            continue;
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            continue;
        out += c;
    }
    return out.trimmed();
}

bool WordList::hasChineseCharacter(const QString &text)
{
    for (const uint c : text.toUcs4()) {
        if (QChar::script(c) == QChar::Script_Han)
            return true;
    }
    return false;
}

WordListEntry WordList::cleaned(const WordListEntry &entry)
{
    WordListEntry e;
    e.word = cleanField(entry.word);
    if (e.word.size() > kLongestWord || !hasChineseCharacter(e.word))
        e.word.clear();
    e.reading = cleanField(entry.reading).left(kLongestReading);
    e.sense = cleanField(entry.sense).left(kLongestSense);
    e.added = entry.added.isValid() ? entry.added : QDate::currentDate();
    return e;
}

QList<WordListEntry> WordList::parse(const QJsonObject &contents, int *unreadable)
{
    QList<WordListEntry> list;
    *unreadable = 0;
    const QJsonValue words = contents.value(kWords);
    if (!words.isArray()) {
        *unreadable = words.isUndefined() ? 0 : 1;
        return list;
    }
    QSet<QString> seen;
    for (const QJsonValue &v : words.toArray()) {
        const QJsonObject o = v.toObject();
        const WordListEntry e = cleaned({o.value(kWord).toString(), o.value(kReading).toString(),
                                         o.value(kSense).toString(),
                                         QDate::fromString(o.value(kAdded).toString(), Qt::ISODate)});
        if (e.word.isEmpty() || e.word != o.value(kWord).toString() ||
            !QDate::fromString(o.value(kAdded).toString(), Qt::ISODate).isValid()) {
            ++*unreadable;
            continue;
        }
        if (seen.contains(e.word) || list.size() >= kMostWords)
            continue;
        seen.insert(e.word);
        list.append(e);
    }
    return list;
}

QList<WordListEntry> WordList::entries()
{
    if (m_file.changedOnDisk()) {
        int unreadable = 0;
        m_entries = parse(m_file.read(), &unreadable);
    }
    return m_entries;
}

bool WordList::contains(const QString &word)
{
    return indexOf(entries(), word) >= 0;
}

bool WordList::change(const std::function<bool(QList<WordListEntry> &)> &edit)
{
    bool changed = false;
    QList<WordListEntry> list;
    const bool written = m_file.update([&](QJsonObject &contents) {
        int unreadable = 0;
        list = parse(contents, &unreadable);
        changed = edit(list);
        if (changed)
            contents[kWords] = toJson(list);
        return changed;
    });
    if (!written)
        return false;
    m_entries = list;
    if (changed)
        Q_EMIT this->changed();
    return changed;
}

bool WordList::add(const WordListEntry &entry)
{
    const WordListEntry e = cleaned(entry);
    if (e.word.isEmpty())
        return false;
    return change([&](QList<WordListEntry> &list) {
        if (indexOf(list, e.word) >= 0 || list.size() >= kMostWords)
            return false;
        list.append(e);
        return true;
    });
}

bool WordList::remove(const QString &word)
{
    return change([&](QList<WordListEntry> &list) {
        const int at = indexOf(list, word);
        if (at < 0)
            return false;
        list.remove(at);
        return true;
    });
}

WordList::Added WordList::addAll(const QList<WordListEntry> &entries)
{
    Added result;
    bool ran = false;
    const bool changed = change([&](QList<WordListEntry> &list) {
        ran = true;
        result = {};
        QSet<QString> present;
        for (const WordListEntry &e : std::as_const(list))
            present.insert(e.word);
        for (const WordListEntry &entry : entries) {
            const WordListEntry e = cleaned(entry);
            if (e.word.isEmpty())
                continue;
            if (present.contains(e.word)) {
                ++result.present;
                continue;
            }
            if (list.size() >= kMostWords)
                break;
            present.insert(e.word);
            list.append(e);
            ++result.added;
        }
        return result.added > 0;
    });
    // Nothing new to write is no failure; a lock that stays taken is.
    result.written = ran && (changed || result.added == 0);
    return result;
}
