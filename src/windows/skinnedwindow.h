#pragma once

#include "notice.h"
#include "windowframe.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

class DictionaryDb;
class PictureBox;
class WindowRegistry;

// A window of this program: borderless and of fixed size, drawn by its background picture,
// centred the first time it is shown, and closed through the close button in its top-right
// corner (see WindowFrame). Only the launcher is listed in the taskbar.
//
// Windows are made and ended by the WindowRegistry, which runs load() once after making one and
// unloadStep() before discarding it. A subclass puts its controls on the picture, each named as
// the program names it, and overrides those two steps where it has work to do:
//
//   class WordWindow : public SkinnedWindow {
//       WordWindow(WindowRegistry &r) : SkinnedWindow(r, QStringLiteral("ci")) { ... }
//       void load() override;        // open the connection, fill the lists
//       void unloadStep() override;  // silence the reading aloud
//   };
class SkinnedWindow : public QWidget
{
    Q_OBJECT
public:
    SkinnedWindow(WindowRegistry &registry, const QString &name, QWidget *parent = nullptr);
    ~SkinnedWindow() override;

    QString name() const { return objectName(); }
    const WindowFrame &frame() const { return m_frame; }
    WindowRegistry &registry() const { return m_registry; }

    PictureBox *closeHotSpot() const { return m_hotSpot; }
    PictureBox *closeImage() const { return m_closeImage; }

    // The window's close action: hide or unload it, whichever its frame says.
    virtual void closeWindow();

    // Marks the window as placed, so that its first showing keeps the position it has.
    void setPlaced() { m_placed = true; }

    void setVisible(bool visible) override;

    // True while long work of the window (a search, a scan, an annotation) runs on its worker.
    virtual bool isWorking() const { return false; }

    // Ctrl+F: the cursor goes into the window's search box, its text selected.
    void focusSearchBox();

Q_SIGNALS:
    // The window left the screen (it was hidden or is being unloaded), not a minimising.
    void hidden();

protected:
    friend class WindowRegistry;
    virtual void load() {}
    virtual void unloadStep() {}

    // The pointer moved over the window's bare background: the close image goes out.
    virtual void backgroundHovered();
    virtual void backgroundClicked() {}
    virtual void backgroundDoubleClicked();

    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // True when the point (window coordinates) lies on no control.
    bool isBareBackground(const QPoint &pos) const;

    // Says the notice in a message box over this window.
    void tell(const Notice &notice);
    // Opens data.db for db; the notice of the fault when the file cannot be read.
    std::optional<Notice> openDataFile(DictionaryDb &db) const;

private:
    void makeCloseButton();

    WindowRegistry &m_registry;
    WindowFrame m_frame;
    PictureBox *m_hotSpot = nullptr;
    PictureBox *m_closeImage = nullptr;
    QPixmap m_background;
    bool m_placed = false;
    bool m_backgroundPressed = false;
};
