#pragma once

#include "buildcontext.h"
#include "tables.h"

// Writes data.db into context.outDir: the tables zi, ci, cy and bs from the public sources.
bool buildDatabase(const BuildContext &context, const TableSet &tables, QString *error);
