#pragma once

#include "entrysummary.h"
#include "history.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class ExplanationView;
class QPushButton;
class SkinnedWindow;
class UserFiles;

// What the character, word and idiom windows add around the entry they show:
//
// - every entry shown goes into the history, except one shown by going back or forward;
// - Alt+Left and Alt+Right, and the mouse's back and forward buttons, step back and forward
//   through the window's own look-ups, as a browser tab does through its pages;
// - one button in the title strip puts the entry into the word list, or takes it out again;
// - PageUp and PageDown press the window's "上一个" and "下一条" (or "下一个");
// - Ctrl with the wheel over the explanation, and Ctrl with plus or minus (0 for the usual size),
//   set the size of the explanation's text, for all three windows and for the next run.
//
// The window tells it what it showed with shown(); the tools show an entry again through the
// window's own show function, which looks it up as typed and answers whether it was found.
class EntryWindowTools : public QObject
{
    Q_OBJECT
public:
    struct Parts {
        HistoryEntry::Kind kind = HistoryEntry::Kind::Character;
        ExplanationView *view = nullptr;
        QPushButton *previous = nullptr;
        QPushButton *next = nullptr;
        // Shows the entry for the text without recording it.
        std::function<bool(const QString &text)> show;
        // The reading and first sense of the entry on show, for the word list.
        std::function<std::optional<EntrySummary>()> summary;
    };

    EntryWindowTools(SkinnedWindow *window, Parts parts);

    // The window showed the entry for text.
    void shown(const QString &text);
    QString current() const { return m_current; }

    void goBack() { step(-1); }
    void goForward() { step(1); }
    // Puts the entry on show into the word list, or takes it out when it is there.
    void toggleWordList();
    // Makes the explanation's text larger (steps > 0) or smaller, for every window.
    void changeTextSize(int steps);

    QPushButton *wordListButton() const { return m_wordListButton; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UserFiles *files() const;
    void step(int by);
    void updateWordListButton();
    void applyTextSize();
    void watchPointer(QObject *object);

    SkinnedWindow *m_window;
    Parts m_parts;
    QPushButton *m_wordListButton = nullptr;
    QString m_current;
    // How far back from the newest look-up of its kind the window stands; 0 when it shows
    // what was looked up last.
    int m_stepsBack = 0;
    bool m_replaying = false;
    int m_wheel = 0; // the part of a notch turned so far
};
