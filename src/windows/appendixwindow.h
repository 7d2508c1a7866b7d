#pragma once

#include "pagewindow.h"

class OnlineStatus;

// The appendix "fulu": a column of fourteen page buttons beside the browser view "Web1". The
// first, "网站首页", shows the maker's home page when the machine is online and there is one,
// else the program's own page yl.htm; it asks again at every click, so it follows a change of
// connection. The other buttons each show one reference page of the fulu folder.
class AppendixWindow : public PageWindow
{
    Q_OBJECT
public:
    explicit AppendixWindow(WindowRegistry &registry);

    struct Page {
        const char *control;
        const char *caption;
        const char *file; // empty for the home page
    };
    // The buttons from top to bottom.
    static const Page kPages[14];

protected:
    void load() override;

private:
    void showHomePage();
};
