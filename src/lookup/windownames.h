#pragma once

#include <QString>

// The names of the program's windows, as the registry, the windows and the tests know them.
// They double as the objectName of each window.
namespace WindowNames {
inline const QString launcher = QStringLiteral("main");
inline const QString splash = QStringLiteral("about");
inline const QString zi = QStringLiteral("zi");       // character window
inline const QString ci = QStringLiteral("ci");       // word window
inline const QString cy = QStringLiteral("cy");       // idiom window
inline const QString form2 = QStringLiteral("Form2"); // pinyin index
inline const QString form3 = QStringLiteral("Form3"); // radical index
inline const QString bh = QStringLiteral("bh");       // stroke-count index
// handwriting pad
inline const QString shouxie = QStringLiteral("shouxie");
inline const QString qwjs = QStringLiteral("qwjs");   // full-text search
inline const QString fulu = QStringLiteral("fulu");   // appendix browser
inline const QString help = QStringLiteral("help");
inline const QString readme = QStringLiteral("readme");
} // namespace WindowNames
