#include "usercommands.h"

#include "dictionarydb.h"
#include "embeddedtables.h"
#include "entrysummary.h"
#include "settings.h"
#include "userfiles.h"
#include "wordlistcsv.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace
{
const QString kStatus = QStringLiteral("status");

// A kept file that could not be read was set aside: said on standard error, whatever the output.
void tellNotices(UserFiles &files)
{
    const QStringList notices = files.takeNotices();
    for (const QString &notice : notices)
        err() << "yanlan-cli：" << notice << "\n";
    err().flush();
}

int failed(const CliOptions &options, const QString &message)
{
    if (options.json)
        printJson({{kStatus, QStringLiteral("error")}, {QStringLiteral("message"), message}});
    else
        err() << "yanlan-cli：" << message << "\n";
    err().flush();
    return ExitNotFound;
}

// Reads a file or, for "-", standard input; at most kLargestCsv bytes and one more, so that a
// larger file shows as such.
std::optional<QByteArray> readInput(const QString &name)
{
    QFile file;
    const bool open = name == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(name),
                                                      file.open(QIODevice::ReadOnly));
    if (!open)
        return std::nullopt;
    return file.read(kLargestCsv + 1);
}

int listWords(const CliOptions &options, UserFiles &files)
{
    const QList<WordListEntry> entries = files.wordList().entries();
    if (options.json) {
        QJsonArray items;
        for (const WordListEntry &e : entries) {
            items.append(QJsonObject{{QStringLiteral("word"), e.word},
                                     {QStringLiteral("reading"), e.reading},
                                     {QStringLiteral("sense"), e.sense},
                                     {QStringLiteral("added"), e.added.toString(Qt::ISODate)}});
        }
        printJson({{kStatus, entries.isEmpty() ? QStringLiteral("empty") : QStringLiteral("found")},
                   {QStringLiteral("items"), items}});
    } else if (entries.isEmpty()) {
        err() << "yanlan-cli：生词本是空的\n";
        err().flush();
    } else {
        for (const WordListEntry &e : entries)
            out() << e.word << "\t" << e.reading << "\t" << e.sense << "\t"
                  << e.added.toString(Qt::ISODate) << "\n";
        out().flush();
    }
    return entries.isEmpty() ? ExitNotFound : ExitFound;
}

int addWord(const CliOptions &options, UserFiles &files, const QString &word)
{
    DictionaryDb db;
    if (!openDictionary(options, db))
        return ExitDataUnreadable;
    const std::optional<EntrySummary> entry = summarizeEntry(
        db, word, Embedded::entryTables(), Settings::characterKeys(), Settings::wordKeys());
    if (!entry) {
        const QString message = QStringLiteral("yanlan-cli：字典里没有“%1”，没有加入生词本").arg(word);
        if (options.json)
            printJson({{kStatus, QStringLiteral("notFound")}, {QStringLiteral("message"), message}});
        else
            err() << message << "\n";
        err().flush();
        return ExitNotFound;
    }
    const bool present = files.wordList().contains(entry->text);
    if (!present &&
        !files.wordList().add({entry->text, entry->reading, entry->firstSense, QDate::currentDate()}))
        return failed(options, QStringLiteral("生词本无法保存：它的文件夹不能写入，或文件正被占用"));
    if (options.json) {
        printJson({{kStatus, present ? QStringLiteral("present") : QStringLiteral("added")},
                   {QStringLiteral("word"), entry->text},
                   {QStringLiteral("reading"), entry->reading},
                   {QStringLiteral("sense"), entry->firstSense}});
    } else {
        out() << (present ? QStringLiteral("已在生词本中：") : QStringLiteral("已加入生词本："))
              << entry->text << "\t" << entry->reading << "\t" << entry->firstSense << "\n";
        out().flush();
    }
    return ExitFound;
}

int removeWord(const CliOptions &options, UserFiles &files, const QString &word)
{
    const bool there = files.wordList().contains(word);
    if (there && !files.wordList().remove(word) && files.wordList().contains(word))
        return failed(options, QStringLiteral("生词本无法保存：它的文件夹不能写入，或文件正被占用"));
    const QString message = there ? QStringLiteral("已从生词本中删去：%1").arg(word)
                                  : QStringLiteral("yanlan-cli：生词本中没有“%1”").arg(word);
    if (options.json) {
        printJson({{kStatus, there ? QStringLiteral("removed") : QStringLiteral("notFound")},
                   {QStringLiteral("word"), word}});
    } else {
        (there ? out() : err()) << message << "\n";
        out().flush();
        err().flush();
    }
    return there ? ExitFound : ExitNotFound;
}

int exportWords(const CliOptions &options, UserFiles &files, const QString &name)
{
    const QList<WordListEntry> entries = files.wordList().entries();
    const QByteArray csv = wordListToCsv(entries);
    if (name == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(csv) != csv.size())
            return failed(options, QStringLiteral("无法写标准输出"));
        return ExitFound;
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit())
        return failed(options, QStringLiteral("无法写入 %1：%2").arg(name, file.errorString()));
    if (options.json) {
        printJson({{kStatus, QStringLiteral("found")},
                   {QStringLiteral("exported"), int(entries.size())},
                   {QStringLiteral("file"), name}});
    } else {
        out() << "已把 " << entries.size() << " 个词语导出到 " << name << "\n";
        out().flush();
    }
    return ExitFound;
}

int importWords(const CliOptions &options, UserFiles &files, const QString &name)
{
    const std::optional<QByteArray> bytes = readInput(name);
    if (!bytes)
        return failed(options, QStringLiteral("无法读取 %1").arg(name));
    const CsvWords read = wordListFromCsv(*bytes);
    if (read.tooLarge)
        return failed(options, QStringLiteral("%1 太大，不像是生词本，没有导入").arg(name));
    const WordList::Added added = files.wordList().addAll(read.entries);
    if (!added.written)
        return failed(options, QStringLiteral("生词本无法保存：它的文件夹不能写入，或文件正被占用"));
    if (options.json) {
        printJson({{kStatus, QStringLiteral("found")},
                   {QStringLiteral("added"), added.added},
                   {QStringLiteral("present"), added.present},
                   {QStringLiteral("skipped"), read.skipped}});
    } else {
        out() << "导入了 " << added.added << " 个新词语";
        if (added.present > 0)
            out() << "，" << added.present << " 个原已在生词本中";
        if (read.skipped > 0)
            out() << "，" << read.skipped << " 行不是词语或格式有误，已略过";
        out() << "。\n";
        out().flush();
    }
    return ExitFound;
}
} // namespace

// history [--limit N]
int runHistory(const CliOptions &options, QStringList args)
{
    int limit = History::kKept;
    const qsizetype at = args.indexOf(QStringLiteral("--limit"));
    if (at >= 0) {
        bool ok = false;
        limit = args.value(at + 1).toInt(&ok);
        if (!ok || limit < 1)
            return usageError(QStringLiteral("--limit 需要一个正整数"));
        args.remove(at, 2);
    }
    if (!args.isEmpty())
        return usageError(QStringLiteral("history 不带参数（可用 --limit N）"));
    UserFiles files;
    tellNotices(files);
    QList<HistoryEntry> entries = files.history().entries();
    std::reverse(entries.begin(), entries.end());
    if (entries.size() > limit)
        entries.resize(limit);
    if (options.json) {
        QJsonArray items;
        for (const HistoryEntry &e : std::as_const(entries)) {
            items.append(QJsonObject{{QStringLiteral("text"), e.text},
                                     {QStringLiteral("kind"), historyKindName(e.kind)},
                                     {QStringLiteral("time"), e.time.toString(Qt::ISODateWithMs)}});
        }
        printJson({{kStatus, entries.isEmpty() ? QStringLiteral("empty") : QStringLiteral("found")},
                   {QStringLiteral("items"), items}});
    } else if (entries.isEmpty()) {
        err() << "yanlan-cli：还没有查询记录\n";
        err().flush();
    } else {
        const QHash<HistoryEntry::Kind, QString> kinds = {
            {HistoryEntry::Kind::Character, QStringLiteral("字")},
            {HistoryEntry::Kind::Word, QStringLiteral("词语")},
            {HistoryEntry::Kind::Idiom, QStringLiteral("成语")}};
        for (const HistoryEntry &e : std::as_const(entries))
            out() << e.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) << "\t"
                  << kinds.value(e.kind) << "\t" << e.text << "\n";
        out().flush();
    }
    return entries.isEmpty() ? ExitNotFound : ExitFound;
}

// wordlist list | add 词语 | remove 词语 | export 文件|- | import 文件|-
int runWordList(const CliOptions &options, QStringList args)
{
    const QString action = args.isEmpty() ? QString() : args.takeFirst();
    const bool list = action == QLatin1String("list");
    if (list ? !args.isEmpty() : args.size() != 1 ||
                                     !QStringList{QStringLiteral("add"), QStringLiteral("remove"),
                                                  QStringLiteral("export"),
                                                  QStringLiteral("import")}
                                          .contains(action))
        return usageError(
            QStringLiteral("wordlist 的用法：list、add 词语、remove 词语、export 文件、import 文件"));
    UserFiles files;
    tellNotices(files);
    if (list)
        return listWords(options, files);
    const QString argument = args.first();
    if (action == QLatin1String("add"))
        return addWord(options, files, argument);
    if (action == QLatin1String("remove"))
        return removeWord(options, files, argument);
    if (action == QLatin1String("export"))
        return exportWords(options, files, argument);
    return importWords(options, files, argument);
}
