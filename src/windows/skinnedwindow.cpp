#include "skinnedwindow.h"

#include "datafault.h"
#include "messages.h"
#include "objectnames.h"
#include "picturebox.h"
#include "skinart.h"
#include "windowregistry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

namespace
{
bool triggers(WindowFrame::Trigger trigger, bool press)
{
    switch (trigger) {
    case WindowFrame::Trigger::None:
        return false;
    case WindowFrame::Trigger::Click:
        return !press;
    case WindowFrame::Trigger::Press:
        return press;
    case WindowFrame::Trigger::ClickOrPress:
        return true;
    }
    return false;
}
} // namespace

SkinnedWindow::SkinnedWindow(WindowRegistry &registry, const QString &name, QWidget *parent)
    : QWidget(parent), m_registry(registry), m_frame(WindowFrame::of(name))
{
    setObjectName(name);
    setWindowTitle(m_frame.caption);
    // No hint that asks the window manager for decorations: a minimise or close button hint
    // alone gets a system frame drawn above the picture's own. The customise hint keeps Qt from
    // adding the default buttons to a top-level window; the drawn minimise button still works.
    Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::CustomizeWindowHint;
    flags |= m_frame.inTaskbar ? Qt::Window : Qt::Tool;
    setWindowFlags(flags);
    setFixedSize(m_frame.size);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, !m_frame.background.isEmpty());
    if (m_frame.hasCloseButton)
        makeCloseButton();

    // Esc closes the window in front as its close button does; the launcher, whose closing ends
    // the program, stays.
    if (name != WindowNames::launcher) {
        connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                [this] { closeWindow(); });
    }
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this,
            &SkinnedWindow::focusSearchBox);
}

void SkinnedWindow::focusSearchBox()
{
    auto *box = findChild<QLineEdit *>(ControlNames::searchBox);
    if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
        return;
    box->setFocus(Qt::ShortcutFocusReason);
    box->selectAll();
}

SkinnedWindow::~SkinnedWindow() = default;

void SkinnedWindow::makeCloseButton()
{
    m_closeImage = new PictureBox(m_frame.closeImageName, m_frame.closeImage, this);
    m_closeImage->setPicture(QStringLiteral(":/skins/close.svg"));
    m_closeImage->setToolTip(QStringLiteral("关闭"));
    m_closeImage->setVisible(m_frame.closeImageAtStart);
    m_hotSpot = new PictureBox(m_frame.hotSpotName, m_frame.hotSpot, this);
    if (m_frame.closeImageOnTop)
        m_closeImage->raise();
    else
        m_hotSpot->raise();

    connect(m_hotSpot, &PictureBox::moved, m_closeImage, &QWidget::show);
    auto closeOn = [this](PictureBox *box, WindowFrame::Trigger trigger) {
        connect(box, &PictureBox::pressed, this, [this, trigger] {
            if (triggers(trigger, true))
                closeWindow();
        });
        connect(box, &PictureBox::clicked, this, [this, trigger] {
            if (triggers(trigger, false))
                closeWindow();
        });
    };
    closeOn(m_hotSpot, m_frame.hotSpotTrigger);
    closeOn(m_closeImage, m_frame.closeImageTrigger);
}

void SkinnedWindow::closeWindow()
{
    switch (m_frame.closeAction) {
    case WindowFrame::CloseAction::Hide:
        m_registry.hide(name());
        break;
    case WindowFrame::CloseAction::Unload:
        m_registry.unload(name());
        break;
    case WindowFrame::CloseAction::Program:
        m_registry.unload(name());
        m_registry.endProgram();
        break;
    }
}

void SkinnedWindow::setVisible(bool visible)
{
    if (visible && !m_placed) {
        m_placed = true;
        QScreen *screen = QGuiApplication::primaryScreen();
        if (screen) {
            QRect r(QPoint(), size());
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
    }
    QWidget::setVisible(visible);
}

void SkinnedWindow::backgroundHovered()
{
    if (m_closeImage)
        m_closeImage->hide();
}

void SkinnedWindow::backgroundDoubleClicked()
{
    if (m_frame.backgroundDoubleClickCloses)
        closeWindow();
}

void SkinnedWindow::tell(const Notice &notice)
{
    if (Messages *m = m_registry.services().messages)
        m->show(this, notice.title, notice.text,
                notice.icon == Notice::Icon::Error ? Messages::Icon::Error
                                                   : Messages::Icon::Warning);
}

std::optional<Notice> SkinnedWindow::openDataFile(DictionaryDb &db) const
{
    return ::openDataFile(db, dataDbPath(m_registry.services()));
}

bool SkinnedWindow::isBareBackground(const QPoint &pos) const
{
    return rect().contains(pos) && childAt(pos) == nullptr;
}

void SkinnedWindow::paintEvent(QPaintEvent *)
{
    if (m_frame.background.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    if (m_background.isNull() || m_background.devicePixelRatio() != dpr)
        m_background = SkinArt::pixmap(m_frame.background, size(), dpr);
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
    // The close button at rest, the same in every window; the close image lights it.
    if (m_frame.hasCloseButton) {
        const QRect close = m_frame.closeImage;
        p.drawPixmap(close.topLeft(),
                     SkinArt::pixmap(QStringLiteral(":/skins/close-rest.svg"), close.size(), dpr));
    }
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over a control that does not track the pointer arrive here too; only the bare
    // picture counts as background.
    if (isBareBackground(event->position().toPoint()))
        backgroundHovered();
}

void SkinnedWindow::mousePressEvent(QMouseEvent *event)
{
    m_backgroundPressed =
        event->button() == Qt::LeftButton && isBareBackground(event->position().toPoint());
}

void SkinnedWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_backgroundPressed)
        return;
    m_backgroundPressed = false;
    if (isBareBackground(event->position().toPoint()))
        backgroundClicked();
}

void SkinnedWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (isBareBackground(event->position().toPoint()))
        backgroundDoubleClicked();
}

void SkinnedWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        Q_EMIT hidden();
}

void SkinnedWindow::closeEvent(QCloseEvent *event)
{
    // A close request from the window system (its menu, Alt+F4) closes the window the way its
    // close button does.
    event->ignore();
    closeWindow();
}
