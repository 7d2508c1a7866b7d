#pragma once

#include <QCoreApplication>
#include <QPointer>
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

// The press may unload the window, so the release goes only where a window still is.
inline void pressOn(QWidget *control, Qt::MouseButton button, QPoint at = QPoint())
{
    QPointer<QWindow> window = handleOf(control);
    const QPoint pos = placeOf(control, at);
    QTest::mousePress(window, button, {}, pos);
    if (window)
        QTest::mouseRelease(window, button, {}, pos);
}

inline void doubleClickOn(QWidget *control, QPoint at = QPoint())
{
    QTest::mouseDClick(handleOf(control), Qt::LeftButton, {}, placeOf(control, at));
}

// The offscreen platform cannot raise windows and says so each time a tool window is shown.
inline void quietOffscreenRaise()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message != QLatin1String("This plugin does not support raise()") && previous)
                previous(type, context, message);
        });
}

// Windows that unloaded are deleted when control returns to the event loop.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace WindowTesting
