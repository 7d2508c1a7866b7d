#include "historywindow.h"

#include "listpagestyle.h"
#include "lookuprouter.h"
#include "objectnames.h"
#include "paperstyle.h"
#include "picturebox.h"
#include "userfiles.h"
#include "windowregistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace
{
QString kindCaption(HistoryEntry::Kind kind)
{
    switch (kind) {
    case HistoryEntry::Kind::Character:
        return QStringLiteral("字");
    case HistoryEntry::Kind::Word:
        return QStringLiteral("词语");
    case HistoryEntry::Kind::Idiom:
        return QStringLiteral("成语");
    }
    return QString();
}

// Today's look-ups by the hour, this year's by the day, older ones with their year.
QString timeCaption(const QDateTime &utc)
{
    const QDateTime local = utc.toLocalTime();
    const QDate today = QDate::currentDate();
    if (local.date() == today)
        return local.toString(QStringLiteral("今天 HH:mm"));
    if (local.date() == today.addDays(-1))
        return local.toString(QStringLiteral("昨天 HH:mm"));
    if (local.date().year() == today.year())
        return local.toString(QStringLiteral("M月d日 HH:mm"));
    return local.toString(QStringLiteral("yyyy年M月d日"));
}
} // namespace

HistoryWindow::HistoryWindow(WindowRegistry &registry) : PageWindow(registry, WindowNames::history)
{
    setStyleSheet(listPageStyleSheet());
    m_list = new QTreeWidget(this);
    m_list->setObjectName(ControlNames::HistoryPage::list);
    m_list->setGeometry(22, 44, 407, 322);
    setUpListPage(m_list, {QStringLiteral("查询内容"), QStringLiteral("类别"),
                           QStringLiteral("时间")});
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_list->header()->setSectionResizeMode(2, QHeaderView::Fixed);
    m_list->setColumnWidth(1, 56);
    m_list->setColumnWidth(2, 130);
    m_list->setToolTip(QStringLiteral("单击即可再查"));
    connect(m_list, &QTreeWidget::itemClicked, this, &HistoryWindow::open);
    connect(m_list, &QTreeWidget::itemActivated, this, &HistoryWindow::open);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("historyCount"));
    m_count->setGeometry(24, 372, 300, 20);
    m_count->setFont(songFont(9));
    closeHotSpot()->raise();
}

void HistoryWindow::load()
{
    if (UserFiles *files = registry().services().userFiles)
        // Later: a click on a row is what records a look-up, and the row must outlive its click.
        connect(&files->history(), &History::changed, this, &HistoryWindow::fill,
                Qt::QueuedConnection);
    fill();
}

void HistoryWindow::fill()
{
    UserFiles *files = registry().services().userFiles;
    const QList<HistoryEntry> entries = files ? files->history().entries() : QList<HistoryEntry>();
    m_list->clear();
    m_lastOpened = nullptr;
    QList<QTreeWidgetItem *> rows;
    rows.reserve(entries.size());
    for (auto e = entries.crbegin(); e != entries.crend(); ++e) {
        auto *row =
            new QTreeWidgetItem({e->text, kindCaption(e->kind), timeCaption(e->time)});
        row->setToolTip(0, e->text);
        row->setToolTip(2, e->time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        rows << row;
    }
    m_list->addTopLevelItems(rows);
    m_count->setText(entries.isEmpty() ? QStringLiteral("还没有查询记录。")
                                       : QStringLiteral("共 %1 条，最近的在最上面。")
                                             .arg(entries.size()));
}

QStringList HistoryWindow::texts() const
{
    QStringList all;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        all << m_list->topLevelItem(i)->text(0);
    return all;
}

void HistoryWindow::open(QTreeWidgetItem *item)
{
    // A double-click is a click and an activation: one look-up.
    if (!item || (item == m_lastOpened && m_sinceOpened.isValid() &&
                  m_sinceOpened.elapsed() < QApplication::doubleClickInterval()))
        return;
    m_lastOpened = item;
    m_sinceOpened.start();
    openInFittingWindow(registry(), item->text(0));
}
