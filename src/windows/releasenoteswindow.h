#pragma once

#include "pagewindow.h"

// The release-notes window "readme": the notes of this version, jj.htm, in the browser view
// "WebBrowser1". A double-click on the bare background strip above the view closes it.
class ReleaseNotesWindow : public PageWindow
{
    Q_OBJECT
public:
    explicit ReleaseNotesWindow(WindowRegistry &registry);

protected:
    void load() override;
};
