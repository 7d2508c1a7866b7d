#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>

#include <optional>

// What the selection pop-up needs from an X11 desktop and Qt does not offer: whether a mouse
// button is down anywhere on the screen, and the Escape key while the pop-up is up, without the
// keyboard focus leaving the program the reader is in. Elsewhere (Wayland, the offscreen
// platform) there is neither.
namespace X11Desktop
{
// True when the program runs on an X11 display.
bool available();
// Whether a mouse button is down, wherever the pointer is; nothing without X11.
std::optional<bool> buttonDown();
} // namespace X11Desktop

// Takes the Escape key from every program while grabbed (a passive grab on the screen, which
// moves no focus) and says when it is pressed. The program the reader is in keeps the focus and
// every other key.
class EscapeGrab : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit EscapeGrab(QObject *parent = nullptr);
    ~EscapeGrab() override;

    // False where the key cannot be had: no X11, or another program holds it.
    bool grab();
    void release();
    bool isGrabbed() const { return m_grabbed; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

Q_SIGNALS:
    void pressed();

private:
    bool m_grabbed = false;
    quint8 m_keycode = 0;
    quint32 m_root = 0;
};
