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

class QLineEdit;
class QRect;

// The rectangle a one-line box draws its text in before its text margins: inside its frame, or
// the border and padding its style sheet gives it.
QRect boxContentsRect(const QLineEdit *box);

// Sets a one-line box's text margins so that its text stands in the middle of the box by its
// ink, from the top of a toned letter (ǎ) to the foot of a g or y, instead of by the Song face's
// line, which is taller than the small boxes and reaches far above its characters: so nothing is
// cut at the foot. Call again after the box's font or height changes.
void centreTextInBox(QLineEdit *box);
