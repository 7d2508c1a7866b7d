#pragma once

#include <QString>

// The text of the character entry last shown, whichever window started the look-up. Reading
// aloud and the pinyin annotation of the character window work on it, never on what the view
// happens to show.
QString CurrentEntryText();
void setCurrentEntryText(const QString &text);
