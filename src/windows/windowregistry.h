#pragma once

#include "windowservices.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class SkinnedWindow;

// Knows every window of the program by name, makes them through factories, and keeps each one in
// one of three states: not loaded, loaded and hidden, loaded and visible.
//
//   registry.registerWindow("zi", [](WindowRegistry &r) { return new CharacterWindow(r); });
//   registry.hide("zi");        // loads it (its load step runs) and leaves it hidden
//   registry.showModal("ci");   // returns once "ci" is hidden or unloaded again
//   registry.unload("zi");      // its unload step runs, then it is discarded
//
// Showing or hiding a window that is not loaded loads it first. A window that is unloaded leaves
// the screen at once and is deleted when control returns to the event loop, so a window may unload
// itself from its own handlers.
class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<SkinnedWindow *(WindowRegistry &)>;
    enum class State { NotLoaded, Hidden, Visible };

    explicit WindowRegistry(WindowServices services, QObject *parent = nullptr);
    // Windows still loaded are discarded without their unload steps.
    ~WindowRegistry() override;

    const WindowServices &services() const { return m_services; }

    // A later registration under the same name replaces the earlier one.
    void registerWindow(const QString &name, Factory factory);

    State state(const QString &name) const;
    // The loaded window, or null.
    SkinnedWindow *window(const QString &name) const;
    template <typename T> T *windowAs(const QString &name) const
    {
        return qobject_cast<T *>(window(name));
    }
    // Loads the window when it is not loaded, running its load step; null when no window of that
    // name can be made.
    SkinnedWindow *load(const QString &name);

    // Shows the window and leaves the caller free to go on; a visible window comes to the front.
    void showModeless(const QString &name);
    // Shows the window and returns when it is hidden or unloaded; until then no other window of
    // the program takes input.
    void showModal(const QString &name);
    void hide(const QString &name);
    void unload(const QString &name);

    // Ends the program at once: the windows still loaded leave the screen and are discarded
    // without their unload steps, then programEnded is emitted.
    void endProgram();
    bool hasEnded() const { return m_ended; }

    // The text of the character entry last shown, whichever window started the look-up: the
    // program's, not one window's. Reading aloud and the annotation of the character window work
    // on it, never on what the view happens to show.
    QString currentEntryText() const { return m_currentEntryText; }
    void setCurrentEntryText(const QString &text) { m_currentEntryText = text; }

Q_SIGNALS:
    void windowLoaded(const QString &name);
    void windowUnloaded(const QString &name);
    void programEnded();

private:
    void discard(SkinnedWindow *window);
    void deleteDiscarded();

    WindowServices m_services;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<SkinnedWindow>> m_windows;
    QList<QPointer<SkinnedWindow>> m_discarded;
    QStringList m_loading;
    QStringList m_unloading;
    bool m_ended = false;
    QString m_currentEntryText;
};
