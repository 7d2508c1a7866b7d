#pragma once

#include "buildcontext.h"

#include <QMap>
#include <QString>

// The reference tables by number (101 stroke counts … 121 polyphonic words), as the program
// embeds them.
struct TableSet {
    QMap<int, QString> texts;
};

// The numbers of every table the program embeds.
const QList<int> &tableNumbers();

bool buildTables(const BuildContext &context, TableSet *tables, QString *error);
bool writeTables(const TableSet &tables, const QString &dir, QString *error);
