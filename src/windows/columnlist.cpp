#include "columnlist.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace
{
constexpr int kTextRole = Qt::UserRole;
constexpr int kPadding = 2; // on each side of an item's text

// Draws an item in a smaller size of its font when its text is wider than its column.
class FittingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(Qt::FontRole).isValid())
            return; // the list has chosen the size for all its items
        const int room = option->rect.width() - 2 * kPadding;
        const int wide = option->fontMetrics.horizontalAdvance(option->text);
        if (room <= 0 || wide <= room)
            return;
        QFont f = option->font;
        f.setPointSizeF(f.pointSizeF() * room / wide);
        option->font = f;
        option->fontMetrics = QFontMetrics(f);
    }
};
} // namespace

ColumnList::ColumnList(const QString &name, const QRect &geometry, int columns, QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new FittingDelegate(this));
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { Q_EMIT chosen(textOf(item)); });
    setVisibleColumns(columns);
}

void ColumnList::setVisibleColumns(int columns)
{
    m_columns = qMax(1, columns);
    updateGrid();
}

void ColumnList::setOneSize(bool oneSize, const QStringList &sample)
{
    m_oneSize = oneSize;
    m_sample = sample;
    fitItems();
}

void ColumnList::setItems(const QStringList &texts, const QStringList &displayed)
{
    clear();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto *item = new QListWidgetItem(i < displayed.size() ? displayed.at(i) : texts.at(i));
        item->setData(kTextRole, texts.at(i));
        item->setTextAlignment(Qt::AlignCenter);
        addItem(item);
    }
    fitItems();
}

void ColumnList::fitItems()
{
    if (!m_oneSize)
        return;
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString &text : std::as_const(m_sample))
        widest = std::max(widest, metrics.horizontalAdvance(text));
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(item(i)->text()));
    // The style keeps a few pixels of its own on each side of an item's text.
    const qreal room = gridSize().width() - 2 * (kPadding + 3);
    QFont f = font();
    if (widest > room && room > 0)
        f.setPointSizeF(f.pointSizeF() * room / widest);
    for (int i = 0; i < count(); ++i)
        item(i)->setFont(f);
}

QStringList ColumnList::texts() const
{
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out.append(textOf(item(i)));
    return out;
}

QString ColumnList::textOf(const QListWidgetItem *item)
{
    if (!item)
        return QString();
    const QVariant text = item->data(kTextRole);
    return text.isValid() ? text.toString() : item->text();
}

void ColumnList::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGrid();
}

void ColumnList::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    updateGrid();
}

void ColumnList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (QListWidgetItem *item = currentItem()) {
            Q_EMIT chosen(textOf(item));
            return;
        }
        break;
    default:
        break;
    }
    QListWidget::keyPressEvent(event);
}

void ColumnList::updateGrid()
{
    // The vertical scroll bar is never shown. The pixels that the columns do not divide evenly
    // are kept out of the viewport, so that exactly the columns asked for show, with no sliver
    // of the next one.
    const int room = contentsRect().width();
    const int width = qMax(1, room / m_columns);
    setViewportMargins(0, 0, qMax(0, room - width * m_columns), 0);
    const int height = fontMetrics().height() + 2 * kPadding;
    setGridSize(QSize(width, height));
    fitItems();
}
