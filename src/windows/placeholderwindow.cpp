#include "placeholderwindow.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(const QString &status, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("砚澜汉语电子字典"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("砚澜汉语电子字典"), this);
    QFont f = title->font();
    f.setPointSize(f.pointSize() * 2);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto *line = new QLabel(status, this);
    line->setAlignment(Qt::AlignCenter);
    layout->addWidget(line);
    resize(420, 200);
}
