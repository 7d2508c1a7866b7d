#include "releasenoteswindow.h"

#include "windownames.h"

ReleaseNotesWindow::ReleaseNotesWindow(WindowRegistry &registry)
    : PageWindow(registry, WindowNames::readme)
{
    addView(QStringLiteral("WebBrowser1"), QRect(15, 42, 417, 355));
}

void ReleaseNotesWindow::load()
{
    showPage(QStringLiteral("jj.htm"));
}
