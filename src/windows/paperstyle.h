#pragma once

#include <QFont>
#include <QString>

// The look the look-up windows share: paper buttons with ink lettering, the seal red under the
// pointer, a greyed button when there is nothing to step to, and the input box Text1. A window
// appends the rules of its own controls:
//
//   setStyleSheet(paperStyleSheet() + QStringLiteral("QLabel#Label3 { color: #6f6253; }"));
QString paperStyleSheet();

// "宋体" at a size in points, the face every window writes in.
QFont songFont(qreal points);
