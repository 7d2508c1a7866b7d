#include "indexwindows.h"

#include "characterwindow.h"
#include "objectnames.h"
#include "windowregistry.h"

QFont IndexWindows::songFont(qreal points)
{
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(points);
    return f;
}

// Lists and boxes of paper with ink lettering; the seal red marks the chosen item. A drop-down
// list opens as a list of its own size (combobox-popup: 0), never as a menu as tall as the
// screen.
QString IndexWindows::styleSheet()
{
    return QStringLiteral(R"(
QListWidget {
    background: #fffcf4; color: #1f1a16; border: 1px solid #b9a581; outline: none;
}
QListWidget::item { border: none; padding: 0px; }
QListWidget::item:hover { background: #f3e7cf; color: #1f1a16; }
QListWidget::item:selected { background: #b23a2e; color: #fffaf0; }
QScrollBar:horizontal { background: #f3ead6; height: 9px; margin: 0px; border: none; }
QScrollBar::handle:horizontal { background: #cdbd9f; border-radius: 3px; min-width: 20px; }
QScrollBar::handle:horizontal:hover { background: #b23a2e; }
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; }
QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: transparent; }
QComboBox {
    background: #fffcf4; color: #1f1a16; border: 1px solid #b9a581; padding: 0px 4px;
    combobox-popup: 0;
}
QComboBox:hover { border-color: #b23a2e; }
QComboBox::drop-down { border: none; width: 16px; }
QComboBox::down-arrow { image: url(:/skins/combo-arrow.svg); width: 9px; height: 6px; }
QComboBox QAbstractItemView {
    background: #fffcf4; color: #1f1a16; border: 1px solid #b9a581;
    selection-background-color: #b23a2e; selection-color: #fffaf0; outline: none;
}
)");
}

bool IndexWindows::handOff(WindowRegistry &registry, const QString &character,
                           const LookupProfile &profile)
{
    auto *zi = qobject_cast<CharacterWindow *>(registry.load(WindowNames::characters));
    return zi && zi->lookUpFromIndex(character, profile);
}
