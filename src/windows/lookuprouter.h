#pragma once

#include <QString>

class WindowRegistry;

// Opens the entry for a text in the window that fits it, as if the reader had typed it there:
// one character in the character window, an idiom in the idiom window, anything else in the word
// window. The window comes to the front; the word and idiom windows are modal, as they are when
// the launcher opens them, and are shown once control returns to the event loop, so the caller
// (a click, a request from another process) finishes first. An empty text brings the launcher to
// the front.
//
//   openInFittingWindow(registry, "银行");   // the word window, searching 银行 exactly
void openInFittingWindow(WindowRegistry &registry, const QString &text);
