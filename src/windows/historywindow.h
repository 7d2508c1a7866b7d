#pragma once

#include "pagewindow.h"

#include <QElapsedTimer>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The history window "history" (查询历史), reached from the launcher: every look-up kept, newest
// first, with when it was and what it was; a click opens it again in the window that fits. It
// follows the history while it is open.
class HistoryWindow : public PageWindow
{
    Q_OBJECT
public:
    explicit HistoryWindow(WindowRegistry &registry);

    // The texts listed, top to bottom.
    QStringList texts() const;

protected:
    void load() override;

private:
    void fill();
    void open(QTreeWidgetItem *item);

    QTreeWidget *m_list = nullptr;
    QLabel *m_count = nullptr;
    QTreeWidgetItem *m_lastOpened = nullptr;
    QElapsedTimer m_sinceOpened;
};
