#pragma once

#include <QFont>
#include <QString>

class WindowRegistry;
struct LookupProfile;

// What the three index windows share: their paper-and-ink look, the Song face in the sizes the
// windows name, and the hand-off of a chosen character to the character window.
namespace IndexWindows
{
QFont songFont(qreal points);
QString styleSheet();

// Writes the character into the character window's input box and looks it up there with the
// index's profile. True when the entry is shown; the index window then hides itself. On not
// found the character window has told the reader, and the index window stays up.
bool handOff(WindowRegistry &registry, const QString &character, const LookupProfile &profile);
} // namespace IndexWindows
