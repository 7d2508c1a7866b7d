#pragma once

#include <QString>

// A message for the user, as the core decides it; a window shows it in a modal box with an OK
// button, the terminal prints its text.
struct Notice {
    enum class Icon { Error, Warning };
    Icon icon = Icon::Error;
    QString title;
    QString text;
};
