#pragma once

#include "buildcontext.h"

#include <QList>
#include <QPair>
#include <QString>

// What a build of data.db was made from, so that two files can be told apart and a fault traced
// to its input: the digest of every input file, the Debian versions of the packages that bring
// them, the npm versions, the builder's own version and the time of the build. One combined
// digest over all of them names the data as a whole.
//
//   built            2026-12-13T19:09:02Z
//   digest           3f2a…(16 hex digits of the SHA-256 over every line below)
//   deb unicode-data 15.0.0-1
//   npm @pinyin-pro/data 1.3.1
//   file netnr-zidian/word.json.xz  e322aa77…
//
// data.db keeps the list in its table laiyuan (name, zhi); the builder's report prints it.
struct Manifest {
    QList<QPair<QString, QString>> entries; // name, value; "built" and "digest" first

    QString value(const QString &name) const;
};

// The Debian packages and npm packages the builder reads, and the files it reads from them and
// from the shared sources. Packages or files that are not there are listed as "absent".
Manifest describeInputs(const BuildContext &context);
