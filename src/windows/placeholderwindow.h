#pragma once

#include "skinnedwindow.h"

// Stands in for a window of the program that is not built yet: its frame, picture and close
// button, with its caption written on it. The character window's stand-in unloads the pinyin and
// radical index windows with itself, as the real one does.
class PlaceholderWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    PlaceholderWindow(WindowRegistry &registry, const QString &name);

protected:
    void unloadStep() override;
    void paintEvent(QPaintEvent *event) override;
};
