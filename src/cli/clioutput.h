#pragma once

#include <QJsonObject>
#include <QString>
#include <QTextStream>

#include <functional>

class DictionaryDb;

// The exit statuses of yanlan-cli.
enum CliExit {
    ExitFound = 0,
    ExitNotFound = 1,
    ExitUsage = 2,
    ExitDataUnreadable = 3, // data.db missing or unreadable: nothing could be looked up
    ExitTablesMissing = 4,  // the embedded tables are absent or empty: a broken build
};

struct CliOptions {
    bool json = false;
};

QTextStream &out();
QTextStream &err();

// Prints a usage error on standard error and gives the exit status 2.
int usageError(const QString &message);
void printHelp();
// The program's version, and the date and digest of the data.db it reads.
void printVersion();

// Opens data.db; when it cannot be read, says so and where it was looked for (standard error, or
// one JSON object with the status "dataUnreadable") and returns false: the caller exits with
// ExitDataUnreadable.
bool openDictionary(const CliOptions &options, DictionaryDb &db);

// "-" in place of the text: every line of standard input is asked in turn over one opened
// dictionary, blank lines passed over. The status is ExitFound when every line was found (or there
// were none), otherwise the first other status a line gave.
bool isStandardInput(const QString &argument);
int answerEachLine(const std::function<int(const QString &line)> &answer);

// One answer: a JSON object on one line, or the readable text (CR LF and lone CR become new lines).
void printJson(const QJsonObject &object);
QString readableLines(const QString &text);
