#include "messages.h"

#include "skinart.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

std::unique_ptr<QMessageBox> BoxMessages::makeBox(QWidget *owner, const QString &title,
                                                  const QString &text, Icon icon)
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box->button(QMessageBox::Ok)->setIcon(QIcon()); // the style's arrow blurs when scaled
    // The style's own icons are small bitmaps that blur when scaled; ours are drawn for the
    // screen's pixel density.
    const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
    const QString picture = icon == Icon::Error ? QStringLiteral(":/skins/message-error.svg")
                                                : QStringLiteral(":/skins/message-warning.svg");
    box->setIconPixmap(SkinArt::pixmap(picture, QSize(side, side), box->devicePixelRatioF()));
    return box;
}

void BoxMessages::show(QWidget *owner, const QString &title, const QString &text, Icon icon)
{
    makeBox(owner, title, text, icon)->exec();
}
