#include "releasenoteswindow.h"

#include "objectnames.h"

ReleaseNotesWindow::ReleaseNotesWindow(WindowRegistry &registry)
    : PageWindow(registry, WindowNames::releaseNotes)
{
    addView(ControlNames::Pages::helpView, QRect(15, 42, 417, 355));
}

void ReleaseNotesWindow::load()
{
    showPage(QStringLiteral("jj.htm"));
}
