#pragma once

#include "entrysummary.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

class EscapeGrab;
class QLabel;
class QPushButton;

// The small paper window that 划词查询 shows near the pointer: the word, its reading, the first
// lines of its explanation and "详细解释", which opens the full entry. It never takes the keyboard
// focus from the program the reader is in, and closes by itself on Esc, on a click anywhere else,
// and when the pointer moves away (from where it was when the pop-up came, or, once the pointer
// has been on it, from the pop-up itself).
class SelectionPopup : public QWidget
{
    Q_OBJECT
public:
    // How far the pointer may stray before the pop-up goes, in pixels.
    static constexpr int kStray = 60;

    explicit SelectionPopup(QWidget *parent = nullptr);
    ~SelectionPopup() override;

    // Shows the entry beside the point (global, in the screen's coordinates), on screen.
    void showEntry(const EntrySummary &entry, const QPoint &pointer);
    QString word() const { return m_entry.text; }

    // One look at the pointer: where it is and whether a button is down.
    void checkPointer(const QPoint &position, bool buttonDown);

Q_SIGNALS:
    // "详细解释" was pressed for the word.
    void openRequested(const QString &word);

protected:
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void poll();

    EntrySummary m_entry;
    QLabel *m_word = nullptr;
    QLabel *m_reading = nullptr;
    QLabel *m_lines = nullptr;
    QPushButton *m_open = nullptr;
    EscapeGrab *m_escape = nullptr;
    QTimer m_poll;
    QPoint m_start;           // the pointer when the pop-up came
    bool m_entered = false;   // the pointer has been on the pop-up
    bool m_wasDown = false;   // a button was down at the last look
};
