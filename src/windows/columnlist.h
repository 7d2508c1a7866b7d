#pragma once

#include <QListWidget>

// A list box with a set number of visible columns: the items fill each column from top to
// bottom, then the next column to the right, and the list scrolls sideways when they do not all
// fit. Every column is the list's width divided by the number of columns; an item too wide for
// its column is drawn in a smaller size of its font rather than cut off, or, in a list that keeps
// one size for all its items, every item is drawn in the size that the widest one needs.
//
// An item's text is what the program works with; what is drawn may differ (Qt::DisplayRole),
// for shapes that the stored text can only name by a user-defined code point.
//
// A choice is a click on an item, or Enter or Space on the current one: chosen() then tells
// which item it was.
class ColumnList : public QListWidget
{
    Q_OBJECT
public:
    ColumnList(const QString &name, const QRect &geometry, int columns, QWidget *parent);

    int visibleColumns() const { return m_columns; }
    void setVisibleColumns(int columns);

    // All items in one size: the list's font, or a smaller one where the widest item needs it,
    // the widest of sample when it is given (every text the list ever shows), else of the items
    // it holds.
    void setOneSize(bool oneSize, const QStringList &sample = QStringList());

    // Empties the list and adds one item per text, drawn as given by displayed when it is set.
    void setItems(const QStringList &texts, const QStringList &displayed = QStringList());
    QStringList texts() const;
    static QString textOf(const QListWidgetItem *item);

Q_SIGNALS:
    void chosen(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateGrid();
    void fitItems();

    int m_columns = 1;
    bool m_oneSize = false;
    QStringList m_sample;
};
