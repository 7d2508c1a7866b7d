#pragma once

// The hostile inputs that every search box and every terminal command must survive: each ends
// with a sound message or result, never a crash or a hang, and data.db is left as it was.
// The window tests and the terminal tests both walk this one table.

#include <QList>
#include <QString>

// A process argument cannot hold a NUL (it ends the argument there) or a lone surrogate (it has no
// UTF-8 form): the terminal tests give every input on standard input, where it arrives whole.
struct HostileInput {
    const char *name;
    QString text;
};

inline QList<HostileInput> hostileInputs()
{
    const QString good = QStringLiteral("好");
    return {
        {"apostrophe", QStringLiteral("好'")},
        {"quotes", QStringLiteral("\"好\"")},
        {"percent", QStringLiteral("好%")},
        {"underscore", QStringLiteral("_好")},
        {"star", QStringLiteral("*好*")},
        {"question mark", QStringLiteral("好?")},
        {"hash", QStringLiteral("#好")},
        {"brackets", QStringLiteral("[好]")},
        {"open bracket", QStringLiteral("好[")},
        {"close bracket", QStringLiteral("]好")},
        {"negated set", QStringLiteral("[!好")},
        {"backslash", QStringLiteral("好\\")},
        {"backslashes before a wildcard", QStringLiteral("\\\\%\\_好")},
        {"always-true condition", QStringLiteral("' OR '1'='1' --")},
        {"semicolon and SQL", QStringLiteral("好'; DROP TABLE zi; --")},
        {"SQL in quotes", QStringLiteral("好\"); DELETE FROM ci; SELECT (\"")},
        {"control characters", QStringLiteral("好\x01\x07\x1b[2J\x7f")},
        {"lone high surrogate", QString(QChar(0xD800)) + good},
        {"lone low surrogate", good + QChar(0xDC00)},
        {"right-to-left marks", QStringLiteral("\u202E好\u200F天\u202C")},
        {"NUL", good + QChar(0) + QStringLiteral("天")},
        {"10,000 characters", good.repeated(10000)},
        // ASCII, so that it still fits one process argument (128 KiB)
        {"100,000 characters", QStringLiteral("*%_?[").repeated(20000)},
    };
}
