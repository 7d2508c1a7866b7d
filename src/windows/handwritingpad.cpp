#include "handwritingpad.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>
#include <QTouchEvent>

namespace
{
const QColor kPaper(0xff, 0xfc, 0xf4);
const QColor kFrame(0xb9, 0xa5, 0x81);
const QColor kGuide(0xe3, 0xb8, 0xa8); // the seal red, faded: seen, never read as a stroke
const QColor kInk(0x1f, 0x1a, 0x16);

QPainterPath pathOf(const Stroke &stroke)
{
    QPainterPath path(stroke.first());
    for (qsizetype i = 1; i < stroke.size(); ++i)
        path.lineTo(stroke.at(i));
    return path;
}
} // namespace

HandwritingPad::HandwritingPad(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void HandwritingPad::undo()
{
    if (m_strokes.isEmpty())
        return;
    m_strokes.removeLast();
    update();
    Q_EMIT strokesChanged();
}

void HandwritingPad::clear()
{
    m_drawing = false;
    m_current.clear();
    if (m_strokes.isEmpty()) {
        update();
        return;
    }
    m_strokes.clear();
    update();
    Q_EMIT strokesChanged();
}

void HandwritingPad::penDown(const QPointF &at)
{
    m_drawing = true;
    m_current = {at};
    update();
}

void HandwritingPad::penMoved(const QPointF &at)
{
    if (!m_drawing || at == m_current.last())
        return;
    m_current.append(at);
    update();
}

void HandwritingPad::penUp()
{
    if (!m_drawing)
        return;
    m_drawing = false;
    m_strokes.append(m_current);
    m_current.clear();
    update();
    Q_EMIT strokesChanged();
}

void HandwritingPad::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        penDown(event->position());
}

void HandwritingPad::mouseMoveEvent(QMouseEvent *event)
{
    penMoved(event->position());
}

void HandwritingPad::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        penMoved(event->position());
        penUp();
    }
}

void HandwritingPad::tabletEvent(QTabletEvent *event)
{
    // Taken here, a pen's events do not come again as mouse events.
    event->accept();
    switch (event->type()) {
    case QEvent::TabletPress:
        penDown(event->position());
        break;
    case QEvent::TabletMove:
        penMoved(event->position());
        break;
    case QEvent::TabletRelease:
        penMoved(event->position());
        penUp();
        break;
    default:
        break;
    }
}

bool HandwritingPad::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        // One finger writes; a second one on the paper is a hand resting, not a stroke.
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->points().isEmpty())
            return true;
        const QEventPoint &point = touch->points().first();
        if (event->type() == QEvent::TouchBegin)
            penDown(point.position());
        else
            penMoved(point.position());
        if (event->type() == QEvent::TouchEnd)
            penUp();
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        m_drawing = false;
        m_current.clear();
        update();
        return true;
    default:
        return QWidget::event(event);
    }
}

void HandwritingPad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(rect(), kPaper);

    // 米字格: the halves and the diagonals, dashed, as on a practice sheet.
    QPen guide(kGuide, 1, Qt::DashLine);
    painter.setPen(guide);
    painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    guide.setDashPattern({2, 5});
    painter.setPen(guide);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    painter.setPen(QPen(kFrame, 1));
    painter.drawRect(box);

    // Ink with a brush's weight: thick enough to read at a glance, round at the ends.
    QPen ink(kInk, std::max(4.0, width() / 55.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    auto draw = [&painter](const Stroke &stroke) {
        if (stroke.size() == 1)
            painter.drawPoint(stroke.first()); // a dot, round as the pen's end
        else if (!stroke.isEmpty())
            painter.drawPath(pathOf(stroke));
    };
    for (const Stroke &stroke : m_strokes)
        draw(stroke);
    if (m_drawing)
        draw(m_current);
}
