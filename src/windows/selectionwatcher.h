#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches what other programs select and copy while 划词查询 is on: on X11 the primary selection
// (what is selected, at once) and the clipboard (what is copied); elsewhere, on Wayland, the
// clipboard alone, which the compositor shows a program only while it has the keyboard focus.
// A new text is handed over once it has settled (a selection grows while the mouse drags), unless
// this program itself selected or copied it, or it is not worth a look-up.
class SelectionWatcher : public QObject
{
    Q_OBJECT
public:
    // Longer texts are a page, not a word the reader wants explained.
    static constexpr int kLongestText = 300;
    // How long a selection must stay as it is.
    static constexpr int kSettleMs = 300;

    explicit SelectionWatcher(QObject *parent = nullptr);

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // True where the primary selection is watched as well as the clipboard.
    static bool watchesSelection();

    // A text of at most kLongestText characters with a Chinese character in it.
    static bool worthLookingUp(const QString &text);

Q_SIGNALS:
    void textSelected(const QString &text);

private:
    void changed(QClipboard::Mode mode);
    void settled();

    bool m_enabled = false;
    QClipboard::Mode m_mode = QClipboard::Clipboard;
    QTimer m_settle;
};
