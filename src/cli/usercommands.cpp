// What the dictionary keeps for the reader, in the terminal: the same files the windows keep
// (UserFiles), so that a word added here is in the window's word list and the other way round.
//
//   history [--limit N]                    the look-ups, newest first
//   wordlist list                          the word list, in the order the words were added
//   wordlist add 词语 | wordlist remove 词语
//   wordlist export 文件|-                  as CSV (- writes standard output)
//   wordlist import 文件|-                  adds the words of a CSV file that are not there yet

#include "clicommands.h"
#include "clioutput.h"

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
const QString kCannotSave =
    QStringLiteral("生词本无法保存：它的文件夹不能写入，或文件正被占用");

// A kept file that could not be read was set aside: said on standard error, whatever the output.
void tellNotices(UserFiles &files)
{
    const QStringList notices = files.takeNotices();
    for (const QString &notice : notices)
        err() << "yanlan-cli：" << notice << "\n";
    err().flush();
}

int answered(const CliCall &call, const CliAnswer &answer)
{
    printAnswer(call, answer);
    return answer.exitStatus();
}

// A fault of the files, not of the command line: said, with the status of nothing done.
CliAnswer failure(const QString &message)
{
    return {QStringLiteral("notFound"), {{QStringLiteral("message"), message}}, {}, false};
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

CliAnswer listWords(UserFiles &files)
{
    const QList<WordListEntry> entries = files.wordList().entries();
    if (entries.isEmpty())
        return CliAnswer::empty(QStringLiteral("生词本是空的"));
    QJsonArray items;
    QStringList lines;
    for (const WordListEntry &e : entries) {
        const QString added = e.added.toString(Qt::ISODate);
        items.append(QJsonObject{{QStringLiteral("word"), e.word},
                                 {QStringLiteral("reading"), e.reading},
                                 {QStringLiteral("sense"), e.sense},
                                 {QStringLiteral("added"), added}});
        lines << QStringList{e.word, e.reading, e.sense, added}.join(u'\t');
    }
    return CliAnswer::found({{QStringLiteral("items"), items}}, lines.join(u'\n'), false);
}

CliAnswer addWord(const CliCall &call, UserFiles &files, const QString &word, bool *dataFault)
{
    DictionaryDb db;
    if (!openDictionary(call, db)) {
        *dataFault = true;
        return {};
    }
    const std::optional<EntrySummary> entry = summarizeEntry(
        db, word, Embedded::entryTables(), Settings::characterKeys(), Settings::wordKeys());
    if (!entry)
        return CliAnswer::notFound(word, QStringLiteral("字典里没有“%1”，没有加入生词本").arg(word));
    const bool present = files.wordList().contains(entry->text);
    if (!present &&
        !files.wordList().add({entry->text, entry->reading, entry->firstSense, QDate::currentDate()}))
        return failure(kCannotSave);
    const QString text = (present ? QStringLiteral("已在生词本中：") : QStringLiteral("已加入生词本：")) +
                         QStringList{entry->text, entry->reading, entry->firstSense}.join(u'\t');
    return CliAnswer::found({{QStringLiteral("done"), present ? QStringLiteral("present")
                                                              : QStringLiteral("added")},
                             {QStringLiteral("word"), entry->text},
                             {QStringLiteral("reading"), entry->reading},
                             {QStringLiteral("sense"), entry->firstSense}},
                            text, false);
}

CliAnswer removeWord(UserFiles &files, const QString &word)
{
    if (!files.wordList().contains(word))
        return CliAnswer::notFound(word, QStringLiteral("生词本中没有“%1”").arg(word));
    if (!files.wordList().remove(word) && files.wordList().contains(word))
        return failure(kCannotSave);
    return CliAnswer::found({{QStringLiteral("done"), QStringLiteral("removed")},
                             {QStringLiteral("word"), word}},
                            QStringLiteral("已从生词本中删去：%1").arg(word), false);
}

CliAnswer exportWords(UserFiles &files, const QString &name, bool *written)
{
    const QList<WordListEntry> entries = files.wordList().entries();
    const QByteArray csv = wordListToCsv(entries);
    if (name == QLatin1String("-")) {
        // The CSV itself is the output; nothing else goes to standard output.
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(csv) != csv.size())
            return failure(QStringLiteral("无法写标准输出"));
        *written = true;
        return {};
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit())
        return failure(QStringLiteral("无法写入 %1：%2").arg(name, file.errorString()));
    return CliAnswer::found({{QStringLiteral("exported"), int(entries.size())},
                             {QStringLiteral("file"), name}},
                            QStringLiteral("已把 %1 个词语导出到 %2").arg(entries.size()).arg(name),
                            false);
}

CliAnswer importWords(UserFiles &files, const QString &name)
{
    const std::optional<QByteArray> bytes = readInput(name);
    if (!bytes)
        return failure(QStringLiteral("无法读取 %1").arg(name));
    const CsvWords read = wordListFromCsv(*bytes);
    if (read.tooLarge)
        return failure(QStringLiteral("%1 太大，不像是生词本，没有导入").arg(name));
    const WordList::Added added = files.wordList().addAll(read.entries);
    if (!added.written)
        return failure(kCannotSave);
    QString text = QStringLiteral("导入了 %1 个新词语").arg(added.added);
    if (added.present > 0)
        text += QStringLiteral("，%1 个原已在生词本中").arg(added.present);
    if (read.skipped > 0)
        text += QStringLiteral("，%1 行不是词语或格式有误，已略过").arg(read.skipped);
    text += QStringLiteral("。");
    return CliAnswer::found({{QStringLiteral("added"), added.added},
                             {QStringLiteral("present"), added.present},
                             {QStringLiteral("skipped"), read.skipped}},
                            text, false);
}
} // namespace

int TerminalCommands::history(const CliCall &call)
{
    const QString limitText = call.value(QStringLiteral("--limit"));
    const int limit = limitText.isEmpty() ? History::kKept : limitText.toInt();
    UserFiles files;
    tellNotices(files);
    QList<HistoryEntry> entries = files.history().entries();
    std::reverse(entries.begin(), entries.end());
    if (entries.size() > limit)
        entries.resize(limit);
    if (entries.isEmpty())
        return answered(call, CliAnswer::empty(QStringLiteral("还没有查询记录")));
    const QHash<HistoryEntry::Kind, QString> kinds = {
        {HistoryEntry::Kind::Character, QStringLiteral("字")},
        {HistoryEntry::Kind::Word, QStringLiteral("词语")},
        {HistoryEntry::Kind::Idiom, QStringLiteral("成语")}};
    QJsonArray items;
    QStringList lines;
    for (const HistoryEntry &e : std::as_const(entries)) {
        items.append(QJsonObject{{QStringLiteral("text"), e.text},
                                 {QStringLiteral("kind"), historyKindName(e.kind)},
                                 {QStringLiteral("time"), e.time.toString(Qt::ISODateWithMs)}});
        lines << QStringList{e.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                             kinds.value(e.kind), e.text}
                     .join(u'\t');
    }
    return answered(call,
                    CliAnswer::found({{QStringLiteral("items"), items}}, lines.join(u'\n'), false));
}

int TerminalCommands::wordlist(const CliCall &call)
{
    const QString action = call.operands.value(0);
    const bool list = action == QLatin1String("list");
    const QStringList withArgument = {QStringLiteral("add"), QStringLiteral("remove"),
                                      QStringLiteral("export"), QStringLiteral("import")};
    if (list ? call.operands.size() != 1
             : call.operands.size() != 2 || !withArgument.contains(action))
        return usageError(
            call, QStringLiteral("wordlist 的用法：list、add 词语、remove 词语、export 文件、import 文件"));
    UserFiles files;
    tellNotices(files);
    if (list)
        return answered(call, listWords(files));
    const QString argument = call.operands.at(1);
    if (action == QLatin1String("add")) {
        bool dataFault = false;
        const CliAnswer answer = addWord(call, files, argument, &dataFault);
        return dataFault ? int(ExitDataUnreadable) : answered(call, answer);
    }
    if (action == QLatin1String("remove"))
        return answered(call, removeWord(files, argument));
    if (action == QLatin1String("export")) {
        bool written = false;
        const CliAnswer answer = exportWords(files, argument, &written);
        return written ? int(ExitFound) : answered(call, answer);
    }
    return answered(call, importWords(files, argument));
}
