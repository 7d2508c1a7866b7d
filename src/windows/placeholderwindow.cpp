#include "placeholderwindow.h"

#include "objectnames.h"
#include "windowregistry.h"

#include "skinart.h"

#include <QPainter>

PlaceholderWindow::PlaceholderWindow(WindowRegistry &registry, const QString &name)
    : SkinnedWindow(registry, name)
{
}

void PlaceholderWindow::unloadStep()
{
    if (name() == QLatin1String("zi")) {
        registry().unload(WindowNames::pinyinIndex);
        registry().unload(WindowNames::radicalIndex);
    }
}

void PlaceholderWindow::paintEvent(QPaintEvent *event)
{
    SkinnedWindow::paintEvent(event);
    if (name() == QLatin1String("zi"))
        return; // the open book carries its own labels and close button
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect close = frame().closeImage;
    p.drawPixmap(close.topLeft(), SkinArt::pixmap(QStringLiteral(":/skins/close-rest.svg"),
                                                  close.size(), devicePixelRatioF()));
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(QColor(0xd9, 0xcc, 0xb8));
    p.drawText(QRect(16, 4, 300, 24), Qt::AlignLeft | Qt::AlignVCenter, frame().caption);
    f.setPixelSize(28);
    p.setFont(f);
    p.setPen(QColor(0x3a, 0x33, 0x2c));
    p.drawText(rect().adjusted(0, 0, 0, -24), Qt::AlignCenter, frame().caption);
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(QColor(0x8a, 0x7f, 0x70));
    p.drawText(rect().adjusted(0, 48, 0, 0), Qt::AlignCenter, QStringLiteral("此窗口尚在制作中"));
}
