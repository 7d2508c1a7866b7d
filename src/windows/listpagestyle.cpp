#include "listpagestyle.h"

#include "paperstyle.h"

#include <QHeaderView>
#include <QTreeWidget>

QString listPageStyleSheet()
{
    return paperStyleSheet() + QStringLiteral(R"(
QTreeWidget {
    background: #fffcf4; color: #1f1a16; border: 1px solid #b9a581;
    selection-background-color: #b23a2e; selection-color: #fffaf0;
    alternate-background-color: #f8f1e2;
}
QTreeWidget::item { padding: 2px 0px; }
QTreeWidget::item:hover { color: #b23a2e; }
QTreeWidget::item:selected { background: #b23a2e; color: #fffaf0; }
QHeaderView::section {
    background: #efe3cb; color: #6f6253; border: none; border-right: 1px solid #d6c9b0;
    border-bottom: 1px solid #b9a581; padding: 2px 6px;
}
QLabel { color: #6f6253; background: transparent; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 0px; }
QScrollBar::handle:vertical { background: #cdbd9f; border-radius: 3px; min-height: 16px; }
QScrollBar::handle:vertical:hover { background: #b23a2e; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)");
}

void setUpListPage(QTreeWidget *list, const QStringList &headers)
{
    list->setColumnCount(int(headers.size()));
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFont(songFont(10.5));
    list->header()->setFont(songFont(9));
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
    list->setCursor(Qt::PointingHandCursor);
}
