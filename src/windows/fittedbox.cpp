#include "fittedbox.h"

#include "paperstyle.h"

#include <QFontMetricsF>

namespace
{
// QLineEdit keeps two pixels on each side of its text, and one more keeps the hinted advance of a
// face at scale 2 from touching the edge.
constexpr qreal kInnerMargin = 2 + 1;
} // namespace

FittedBox::FittedBox(QWidget *parent, qreal points, qreal smallestPoints)
    : QLineEdit(parent), m_points(points), m_smallest(smallestPoints)
{
    setReadOnly(true);
    setFrame(false);
    setFont(songFont(points));
}

qreal FittedBox::room() const
{
    const QMargins m = textMargins();
    return boxContentsRect(this).width() - m.left() - m.right() - 2 * kInnerMargin;
}

void FittedBox::setValue(const QString &text)
{
    m_value = text;
    fit();
}

void FittedBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    fit();
}

void FittedBox::fit()
{
    const qreal width = room();
    QFont f = songFont(m_points);
    for (qreal points = m_points; points > m_smallest; points -= 0.25) {
        f.setPointSizeF(points);
        if (QFontMetricsF(f).horizontalAdvance(m_value) <= width)
            break;
    }
    if (QFontMetricsF(f).horizontalAdvance(m_value) > width)
        f.setPointSizeF(m_smallest);
    setFont(f);
    centreTextInBox(this);
    const QFontMetricsF metrics(f);
    const bool cut = metrics.horizontalAdvance(m_value) > width;
    setText(cut ? metrics.elidedText(m_value, Qt::ElideRight, width) : m_value);
    setToolTip(cut ? m_value : QString());
    setCursorPosition(0);
}
