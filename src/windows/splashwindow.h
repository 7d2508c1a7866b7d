#pragma once

#include "skinnedwindow.h"

#include <QTimer>

class PictureBox;

// The splash window "about": the title picture, kept above every other window at (200, 200),
// with a small mark stepping along its bottom edge every 300 ms. It unloads itself on the
// fifteenth tick of its timer, after showing the mark fourteen times, or at once when its bare
// background is clicked.
class SplashWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit SplashWindow(WindowRegistry &registry);

    int tickCounter() const { return m_ticks; }
    int phase() const { return m_phase; }

protected:
    void load() override;
    void backgroundClicked() override;

private:
    void tick();

    PictureBox *m_marks[3] = {};
    QTimer *m_timer = nullptr;
    qint16 m_ticks = 0;
    qint16 m_phase = 0;
};
