#include "pagewindow.h"

#include "pageview.h"
#include "skinart.h"
#include "windowregistry.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>

namespace
{
// Paper buttons with ink lettering; the pressed one sinks into the page in seal red.
const char *kButtonStyle = R"(
QPushButton {
    background: #fbf5e8; color: #2f2924; border: 1px solid #a8967a; border-radius: 3px;
    padding: 0px;
}
QPushButton:hover { color: #b23a2e; border-color: #b23a2e; background: #fffaf0; }
QPushButton:checked {
    background: #efe3cb; color: #b23a2e; border: 1px solid #b23a2e;
    border-top: 2px solid #8c6f55; border-left: 2px solid #8c6f55;
}
QPushButton:focus { outline: none; }
)";
} // namespace

PageWindow::PageWindow(WindowRegistry &registry, const QString &name)
    : SkinnedWindow(registry, name)
{
    m_buttons.setExclusive(true);
}

QString PageWindow::pagePath(const QString &file) const
{
    return QDir(registry().services().programFolder).filePath(QStringLiteral("fulu/") + file);
}

PageView *PageWindow::addView(const QString &name, const QRect &geometry)
{
    m_view = new PageView(name, geometry, registry().services().addresses, this);
    return m_view;
}

QPushButton *PageWindow::addPageButton(const QString &name, const QString &caption,
                                       const QRect &geometry, qreal points)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setCheckable(true);
    b->setStyleSheet(QString::fromUtf8(kButtonStyle));
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(points);
    b->setFont(f);
    b->setFocusPolicy(Qt::TabFocus);
    b->setCursor(Qt::PointingHandCursor);
    m_buttons.addButton(b);
    return b;
}

void PageWindow::showPage(const QString &file)
{
    if (m_view)
        m_view->showPage(pagePath(file));
}

void PageWindow::paintEvent(QPaintEvent *event)
{
    SkinnedWindow::paintEvent(event);
    // The caption in the title strip, as on the other paper windows.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(QColor(0xd9, 0xcc, 0xb8));
    p.drawText(QRect(16, 4, 300, 24), Qt::AlignLeft | Qt::AlignVCenter, frame().caption);
}
