#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Pointer actions on a control, sent the way the window system sends them: to the top-level
// window at the control's place, so stacking, modality and mouse tracking all take part.
namespace WindowTesting
{
inline QWindow *handleOf(QWidget *control)
{
    return control->window()->windowHandle();
}

inline QPoint placeOf(QWidget *control, QPoint at)
{
    if (at.isNull())
        at = control->rect().center();
    return control->mapTo(control->window(), at);
}

inline void moveOver(QWidget *control, QPoint at = QPoint())
{
    QTest::mouseMove(handleOf(control), placeOf(control, at));
}

inline void clickOn(QWidget *control, QPoint at = QPoint())
{
    QTest::mouseClick(handleOf(control), Qt::LeftButton, {}, placeOf(control, at));
}

inline void pressOn(QWidget *control, Qt::MouseButton button, QPoint at = QPoint())
{
    QTest::mousePress(handleOf(control), button, {}, placeOf(control, at));
    QTest::mouseRelease(handleOf(control), button, {}, placeOf(control, at));
}

inline void doubleClickOn(QWidget *control, QPoint at = QPoint())
{
    QTest::mouseDClick(handleOf(control), Qt::LeftButton, {}, placeOf(control, at));
}

// Windows that unloaded are deleted when control returns to the event loop.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace WindowTesting
