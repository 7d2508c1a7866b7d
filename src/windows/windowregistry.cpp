#include "windowregistry.h"

#include "skinnedwindow.h"

#include <QEventLoop>

WindowRegistry::WindowRegistry(WindowServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

WindowRegistry::~WindowRegistry()
{
    for (const QPointer<SkinnedWindow> &w : std::as_const(m_windows))
        delete w.data();
    for (const QPointer<SkinnedWindow> &w : std::as_const(m_discarded))
        delete w.data();
}

void WindowRegistry::registerWindow(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

WindowRegistry::State WindowRegistry::state(const QString &name) const
{
    const SkinnedWindow *w = window(name);
    if (!w)
        return State::NotLoaded;
    return w->isVisible() ? State::Visible : State::Hidden;
}

SkinnedWindow *WindowRegistry::window(const QString &name) const
{
    return m_windows.value(name).data();
}

SkinnedWindow *WindowRegistry::load(const QString &name)
{
    if (SkinnedWindow *w = window(name))
        return w;
    // A load step that asks for its own window gets nothing rather than a second copy.
    if (m_ended || m_loading.contains(name))
        return nullptr;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend() || !*factory)
        return nullptr;
    SkinnedWindow *w = (*factory)(*this);
    if (!w)
        return nullptr;
    m_windows.insert(name, w);
    m_loading.append(name);
    w->load();
    m_loading.removeOne(name);
    Q_EMIT windowLoaded(name);
    return window(name);
}

void WindowRegistry::showModeless(const QString &name)
{
    SkinnedWindow *w = load(name);
    if (!w)
        return;
    if (!w->isVisible()) {
        // A window that comes up is on top already.
        w->setWindowModality(Qt::NonModal);
        w->show();
        return;
    }
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    w->activateWindow();
}

void WindowRegistry::showModal(const QString &name)
{
    QPointer<SkinnedWindow> w = load(name);
    if (!w)
        return;
    if (w->isVisible()) {
        w->raise();
        w->activateWindow();
        return;
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->show();

    QEventLoop loop;
    connect(w, &SkinnedWindow::hidden, &loop, &QEventLoop::quit);
    connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (w->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (w && !w->isVisible())
        w->setWindowModality(Qt::NonModal);
}

void WindowRegistry::hide(const QString &name)
{
    if (SkinnedWindow *w = load(name))
        w->hide();
}

void WindowRegistry::unload(const QString &name)
{
    SkinnedWindow *w = window(name);
    if (!w || m_unloading.contains(name))
        return;
    m_unloading.append(name);
    w->unloadStep();
    m_unloading.removeOne(name);
    // The unload step may have ended the program, which discards everything.
    if (window(name) != w)
        return;
    m_windows.remove(name);
    discard(w);
    Q_EMIT windowUnloaded(name);
}

void WindowRegistry::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    const auto windows = m_windows;
    m_windows.clear();
    for (const QPointer<SkinnedWindow> &w : windows) {
        if (w)
            discard(w);
    }
    Q_EMIT programEnded();
}

void WindowRegistry::discard(SkinnedWindow *window)
{
    window->hide();
    Q_EMIT window->hidden();
    m_discarded.append(window);
    m_discarded.removeAll(nullptr);
    deleteDiscarded();
}

void WindowRegistry::deleteDiscarded()
{
    for (const QPointer<SkinnedWindow> &w : std::as_const(m_discarded)) {
        if (w)
            w->deleteLater();
    }
}
