#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QTextStream>

#include <functional>
#include <utility>

class DictionaryDb;
struct CliCall;

// The exit statuses of yanlan-cli.
enum CliExit {
    ExitFound = 0,
    ExitNotFound = 1, // not found, refused, empty, at the edge
    ExitUsage = 2,
    ExitDataUnreadable = 3, // data.db missing or unreadable: nothing could be looked up
    ExitTablesMissing = 4,  // the embedded tables are absent or empty: a broken build
};

// One answer to one query. With --json it is one line holding one object: "status" first, then
// the fields in their order. Otherwise a found answer prints its text on standard output and any
// other answer its message, on one line, on standard error.
//
//   {"status":"found","items":["天空"]}
//   {"status":"notFound","input":"啊啊","message":"未查到：…"}
//
// The README's table of commands, fields and statuses is the schema of these objects.
struct CliAnswer {
    QString status; // found, notFound, refused, empty, edge, error, dataUnreadable
    QList<std::pair<QString, QJsonValue>> fields;
    QString text;       // found: what standard output gets without --json
    bool block = false; // the text is an entry of several lines: a batch puts blank lines between

    static CliAnswer found(QList<std::pair<QString, QJsonValue>> fields, QString text, bool block);
    // A list: its items on one line separated by blanks, or one a line (a block).
    static CliAnswer items(const QStringList &items, bool onePerLine);
    static CliAnswer notFound(const QString &input, const QString &message);
    static CliAnswer refused(const QString &input, const QString &reason, const QString &message);
    static CliAnswer empty(const QString &message);
    static CliAnswer edge(const QString &input, const QString &message);
    static CliAnswer error(const QString &message);

    QString message() const;
    int exitStatus() const;
    QString json() const;
};

QTextStream &out();
QTextStream &err();

void printAnswer(const CliCall &call, const CliAnswer &answer);

// The program's version, and the date and digest of the data.db it reads.
void printVersion();

// A usage error: its message and a hint on standard error (and with --json an "error" answer on
// standard output); the status 2.
int usageError(const CliCall &call, const QString &message);

// Opens data.db; when it cannot be read, says so with every place it looked in (a
// "dataUnreadable" answer) and returns false: the caller exits with ExitDataUnreadable.
bool openDictionary(const CliCall &call, DictionaryDb &db);

// Answers the call's operand, or with "-" every line of standard input in order, one answer a
// line: a blank line gets an "empty" answer with --json and nothing otherwise, and changes no
// status. Without --json, entries of several lines are kept apart by a blank line. The status is
// ExitFound when every query was found (or there were none), otherwise the first other status.
int answerQueries(const CliCall &call,
                  const std::function<CliAnswer(const QString &query)> &answer);

// CR LF and lone CR become new lines.
QString readableLines(const QString &text);
