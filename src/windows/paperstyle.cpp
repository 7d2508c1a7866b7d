#include "paperstyle.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <climits>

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

QRect boxContentsRect(const QLineEdit *box)
{
    box->ensurePolished(); // the window's style sheet gives the border
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
}

void centreTextInBox(QLineEdit *box)
{
    // What QLineEdit does with a top margin t: it centres the face's line in the rectangle left
    // by the margins (the bottom one 0 here, so that nothing below is clipped away) and draws the
    // baseline an ascent lower. It clips to that rectangle too, so the text goes no lower than
    // the box's own line would put it.
    const QFontMetrics metrics(box->font());
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("国ǎgy"));
    const QRect r = boxContentsRect(box);
    const int height = r.height();
    int best = 0;
    int bestOff = INT_MAX;
    for (int t = -metrics.height(); t <= 0; ++t) {
        const int vscroll = t + (height - t - metrics.height() + 1) / 2;
        const int baseline = vscroll + metrics.ascent();
        // Twice the distance of the ink's middle from the box's middle.
        const int off = qAbs(2 * baseline + ink.top() + ink.bottom() - height);
        if (off < bestOff) {
            bestOff = off;
            best = t;
        }
    }
    const QMargins m = box->textMargins();
    box->setTextMargins(m.left(), best, m.right(), 0);
}
