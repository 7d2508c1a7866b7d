#include "selectionpopup.h"

#include "objectnames.h"
#include "paperstyle.h"
#include "x11desktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// On X11 a tooltip window: the window manager leaves it alone and it never takes the focus. A
// Wayland compositor shows a tooltip only beside a window of the program's own, so there it is a
// frameless tool window, placed by the compositor.
Qt::WindowFlags popupFlags()
{
    const Qt::WindowFlags common =
        Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
               ? Qt::Tool | common
               : Qt::ToolTip | common;
}

constexpr int kWidth = 320;
// The most of the explanation shown: a glimpse, the button gives the rest.
constexpr int kMostCharacters = 150;
const char *kStyle = R"(
QLabel { background: transparent; }
QLabel#popupHeading { color: #1f1a16; }
QLabel#popupReading { color: #8c6f55; }
QLabel#popupLines { color: #2f2924; }
)";
} // namespace

SelectionPopup::SelectionPopup(QWidget *parent)
    : QWidget(parent, popupFlags())
{
    setObjectName(WindowNames::selectionPopup);
    setWindowTitle(QStringLiteral("划词查询"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(paperStyleSheet() + QString::fromUtf8(kStyle));
    setFixedWidth(kWidth);

    m_word = new QLabel(this);
    m_word->setObjectName(ControlNames::Popup::heading);
    m_word->setTextFormat(Qt::PlainText);
    m_word->setFont(songFont(15));
    m_reading = new QLabel(this);
    m_reading->setObjectName(ControlNames::Popup::reading);
    m_reading->setTextFormat(Qt::PlainText);
    m_reading->setFont(songFont(11));
    m_lines = new QLabel(this);
    m_lines->setObjectName(ControlNames::Popup::lines);
    m_lines->setTextFormat(Qt::PlainText);
    m_lines->setWordWrap(true);
    m_lines->setFont(songFont(10.5));
    m_lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_open = new QPushButton(QStringLiteral("详细解释"), this);
    m_open->setObjectName(ControlNames::Popup::open);
    m_open->setFont(songFont(9.5));
    m_open->setFixedSize(76, 24);
    m_open->setFocusPolicy(Qt::NoFocus);
    m_open->setCursor(Qt::PointingHandCursor);
    connect(m_open, &QPushButton::clicked, this, [this] {
        const QString word = m_entry.text;
        hide();
        Q_EMIT openRequested(word);
    });

    auto *heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(m_word, 0, Qt::AlignBaseline);
    heading->addWidget(m_reading, 1, Qt::AlignBaseline);
    auto *foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(m_open);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(14, 12, 12, 10);
    page->setSpacing(6);
    page->addLayout(heading);
    page->addWidget(m_lines);
    page->addLayout(foot);

    m_escape = new EscapeGrab(this);
    connect(m_escape, &EscapeGrab::pressed, this, &QWidget::hide);
    m_poll.setInterval(40);
    connect(&m_poll, &QTimer::timeout, this, &SelectionPopup::poll);
}

SelectionPopup::~SelectionPopup() = default;

void SelectionPopup::showEntry(const EntrySummary &entry, const QPoint &pointer)
{
    m_entry = entry;
    m_word->setText(entry.text);
    m_reading->setText(entry.reading);
    QString lines = entry.lines.join(QLatin1Char('\n'));
    if (lines.size() > kMostCharacters)
        lines = lines.left(kMostCharacters - 1) + QStringLiteral("…");
    m_lines->setText(lines);
    m_lines->setVisible(!lines.isEmpty());
    adjustSize();

    // Below and to the right of the pointer, clear of it; above or to the left where the screen
    // ends.
    QRect place(pointer + QPoint(14, 18), size());
    if (QScreen *screen = QGuiApplication::screenAt(pointer)) {
        const QRect room = screen->availableGeometry();
        if (place.right() > room.right())
            place.moveRight(pointer.x() - 14);
        if (place.bottom() > room.bottom())
            place.moveBottom(pointer.y() - 10);
        place.moveLeft(std::max(place.left(), room.left()));
        place.moveTop(std::max(place.top(), room.top()));
    }
    move(place.topLeft());
    m_start = pointer;
    m_entered = false;
    m_wasDown = X11Desktop::buttonDown().value_or(false);
    show();
    raise();
    m_escape->grab();
    m_poll.start();
}

void SelectionPopup::poll()
{
    checkPointer(QCursor::pos(), X11Desktop::buttonDown().value_or(false));
}

void SelectionPopup::checkPointer(const QPoint &position, bool buttonDown)
{
    if (!isVisible())
        return;
    const bool onPopup = frameGeometry().contains(position);
    const bool pressedNow = buttonDown && !m_wasDown;
    m_wasDown = buttonDown;
    if (onPopup) {
        m_entered = true;
        return;
    }
    // A click elsewhere.
    if (pressedNow) {
        hide();
        return;
    }
    // Moving away: from the pop-up once the pointer was on it, else from where it stood.
    const QRect near = m_entered
                           ? frameGeometry().adjusted(-kStray / 2, -kStray / 2, kStray / 2,
                                                      kStray / 2)
                           : frameGeometry().united(QRect(m_start, QSize(1, 1)))
                                 .adjusted(-kStray, -kStray, kStray, kStray);
    if (!near.contains(position))
        hide();
}

void SelectionPopup::hideEvent(QHideEvent *event)
{
    m_poll.stop();
    m_escape->release();
    QWidget::hideEvent(event);
}

void SelectionPopup::leaveEvent(QEvent *event)
{
    // Without X11 the pointer cannot be followed beyond the program's own windows: leaving the
    // pop-up is moving away.
    if (!X11Desktop::available())
        hide();
    QWidget::leaveEvent(event);
}

void SelectionPopup::keyPressEvent(QKeyEvent *event)
{
    // Where the pop-up has the keys after all (a desktop without X11).
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SelectionPopup::paintEvent(QPaintEvent *)
{
    // Paper with a seal-red rule along the top and a thin ink border.
    QPainter p(this);
    p.fillRect(rect(), QColor(0xfb, 0xf5, 0xe8));
    p.fillRect(QRect(0, 0, width(), 3), QColor(0xb2, 0x3a, 0x2e));
    p.setPen(QColor(0xa8, 0x96, 0x7a));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
