#pragma once

#include "pagewindow.h"

// The help window "help": four page buttons in a row, "朗读帮助" chosen and its page shown each
// time the window loads, and the browser view "WebBrowser1" below them.
class HelpWindow : public PageWindow
{
    Q_OBJECT
public:
    explicit HelpWindow(WindowRegistry &registry);

protected:
    void load() override;
};
