#include "splashwindow.h"

#include "objectnames.h"
#include "picturebox.h"
#include "windowregistry.h"

SplashWindow::SplashWindow(WindowRegistry &registry) : SkinnedWindow(registry, WindowNames::splash)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QRect marks[3] = {{104, 298, 73, 61}, {183, 297, 73, 61}, {262, 297, 71, 62}};
    for (int i = 0; i < 3; ++i) {
        m_marks[i] = new PictureBox(ControlNames::Pages::splashMark(i), marks[i], this);
        m_marks[i]->setPicture(QStringLiteral(":/skins/about-mark.svg"));
        m_marks[i]->hide();
    }
    m_timer = new QTimer(this);
    m_timer->setObjectName(ControlNames::Pages::splashTimer);
    m_timer->setInterval(300);
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::tick);
}

void SplashWindow::load()
{
    m_ticks = 1;
    m_phase = 0;
    // Its own place, not the centre every other window gets.
    move(200, 200);
    setPlaced();
    show();
    m_timer->start();
}

void SplashWindow::tick()
{
    ++m_ticks;
    if (m_phase > 2)
        m_phase = 0;
    if (m_ticks < 16) {
        for (int i = 0; i < 3; ++i)
            m_marks[i]->setVisible(i == m_phase);
    } else {
        m_timer->stop();
        registry().unload(name());
    }
    ++m_phase;
}

void SplashWindow::backgroundClicked()
{
    m_timer->stop();
    registry().unload(name());
}
