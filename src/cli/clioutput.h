#pragma once

#include <QJsonObject>
#include <QString>
#include <QTextStream>

struct CliOptions {
    bool json = false;
};

QTextStream &out();
QTextStream &err();

// Prints a usage error on standard error and gives the exit status 2.
int usageError(const QString &message);
void printHelp();

// One answer: a JSON object on one line, or the readable text (CR LF and lone CR become new lines).
void printJson(const QJsonObject &object);
QString readableLines(const QString &text);
