#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The items of a result list (words, idioms), held as one string list. A list view over it with
// uniform item sizes lays out tens of thousands of items without one widget item for each, and a
// search that is still running hands over what it has found so far with catchUp().
class WordListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setItems(const QStringList &items);
    // Appends the items of found beyond those the list holds already; found starts with them.
    void catchUp(const QStringList &found);
    void clear() { setItems({}); }
    QString item(int row) const
    {
        return row >= 0 && row < m_items.size() ? m_items[row] : QString();
    }

private:
    QStringList m_items;
};
