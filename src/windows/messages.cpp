#include "messages.h"

#include <QMessageBox>
#include <QPushButton>

void BoxMessages::show(QWidget *owner, const QString &title, const QString &text, Icon icon)
{
    QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Warning, title, text,
                    QMessageBox::Ok, owner);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}
