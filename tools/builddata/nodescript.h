#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs one of the builder's node scripts and returns what it printed. The scripts compute what a
// well-kept npm package knows (the Chinese calendar, the calling codes); false with node's own
// message when node is missing or the script fails.
bool runNodeScript(const QString &script, const QStringList &arguments, QByteArray *output,
                   QString *error);
