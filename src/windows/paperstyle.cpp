#include "paperstyle.h"

QString paperStyleSheet()
{
    return QStringLiteral(R"(
QPushButton {
    background: #fbf5e8; color: #2f2924; border: 1px solid #a8967a; border-radius: 3px;
    padding: 0px;
}
QPushButton:hover { color: #b23a2e; border-color: #b23a2e; background: #fffaf0; }
QPushButton:pressed { background: #efe3cb; }
QPushButton:disabled { color: #b5a892; border-color: #d6c9b0; background: #f6efe0; }
QPushButton:focus { outline: none; }
QLineEdit#Text1 {
    background: #fffcf4; color: #1f1a16; border: 1px solid #b9a581; padding: 0px;
    selection-background-color: #b23a2e;
}
)");
}

QFont songFont(qreal points)
{
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(points);
    return f;
}
