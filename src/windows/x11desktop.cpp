#include "x11desktop.h"

#include "windowslog.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace
{
constexpr quint32 kEscapeKeysym = 0xff1b;
// Escape with Caps Lock and Num Lock on or off, which the server tells apart.
constexpr quint16 kLockModifiers[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                      XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

struct FreeReply {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

quint8 escapeKeycode(xcb_connection_t *c)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, quint8(count)), nullptr));
    if (!map)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < perCode; ++j) {
            if (syms[i * perCode + j] == kEscapeKeysym)
                return quint8(setup->min_keycode + i);
        }
    }
    return 0;
}
} // namespace

namespace X11Desktop
{
bool available()
{
    return connection() != nullptr;
}

std::optional<bool> buttonDown()
{
    xcb_connection_t *c = connection();
    if (!c)
        return std::nullopt;
    Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, rootOf(c)), nullptr));
    if (!pointer)
        return std::nullopt;
    return (pointer->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0;
}
} // namespace X11Desktop

EscapeGrab::EscapeGrab(QObject *parent) : QObject(parent) {}

EscapeGrab::~EscapeGrab()
{
    release();
}

bool EscapeGrab::grab()
{
    if (m_grabbed)
        return true;
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    m_keycode = escapeKeycode(c);
    if (m_keycode == 0)
        return false;
    m_root = rootOf(c);
    bool all = true;
    for (const quint16 modifiers : kLockModifiers) {
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(c, 1, m_root, modifiers, m_keycode, XCB_GRAB_MODE_ASYNC,
                                 XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t *error = xcb_request_check(c, cookie)) {
            all = false;
            std::free(error);
        }
    }
    if (!all) {
        // Another program holds Escape: it keeps it, and the pop-up closes the other ways.
        qCInfo(windowsLog) << "the Escape key is held by another program";
        m_grabbed = true;
        release();
        return false;
    }
    qGuiApp->installNativeEventFilter(this);
    m_grabbed = true;
    return true;
}

void EscapeGrab::release()
{
    if (!m_grabbed)
        return;
    m_grabbed = false;
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
    xcb_connection_t *c = connection();
    if (!c)
        return;
    for (const quint16 modifiers : kLockModifiers)
        xcb_ungrab_key(c, m_keycode, m_root, modifiers);
    xcb_flush(c);
}

bool EscapeGrab::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_grabbed || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<xcb_generic_event_t *>(message);
    const quint8 type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    if (key->detail != m_keycode || key->event != m_root)
        return false;
    if (type == XCB_KEY_PRESS)
        Q_EMIT pressed();
    return true;
}
