#pragma once

#include <QString>
#include <QStringList>

// Where the programs find data.db and the pages: beside the program (the build tree), then the
// installed share folder (<prefix>/share/yanlan beside <prefix>/bin, or that of the prefix the
// program was built for). YANLAN_DATA_DIR, when set, is looked at first. Returns the first path
// that exists, else the one beside the program.
QString dataFilePath(const QString &name);

// Every place dataFilePath() looks for the file, in its order: what a message names when the
// file is in none of them.
QStringList dataFileLocations(const QString &name);
