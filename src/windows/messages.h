#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

// The one way a window tells the user about a problem: a modal box with an OK button, a title
// and an icon. Tests put a recording fake in place of the real boxes.
class Messages
{
public:
    enum class Icon {
        Error,   // the critical stop
        Warning, // the exclamation mark
    };
    virtual ~Messages() = default;
    // Returns when the user has dismissed the message.
    virtual void show(QWidget *owner, const QString &title, const QString &text, Icon icon) = 0;
};

// The real boxes. The title stands alone: the program sets no application display name, which
// the desktop would otherwise append to it ("查询 — …").
class BoxMessages : public Messages
{
public:
    void show(QWidget *owner, const QString &title, const QString &text, Icon icon) override;

    // The box that show() runs, for a look before it is shown.
    static std::unique_ptr<QMessageBox> makeBox(QWidget *owner, const QString &title,
                                                const QString &text, Icon icon);
};
