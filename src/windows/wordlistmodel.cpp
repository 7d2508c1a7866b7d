#include "wordlistmodel.h"

int WordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_items.size())
        return {};
    return m_items[index.row()];
}

void WordListModel::setItems(const QStringList &items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
}

void WordListModel::catchUp(const QStringList &found)
{
    const qsizetype have = m_items.size();
    if (found.size() <= have)
        return;
    beginInsertRows({}, int(have), int(found.size() - 1));
    m_items.append(found.mid(have));
    endInsertRows();
}
