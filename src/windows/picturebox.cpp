#include "picturebox.h"

#include "skinart.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QString &name, const QRect &geometry, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setMouseTracking(true);
}

void PictureBox::setPicture(const QString &path, const QRectF &region)
{
    m_path = path;
    m_region = region;
    m_pixmap = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_path.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    if (m_pixmap.isNull() || m_pixmap.devicePixelRatio() != dpr ||
        m_pixmap.deviceIndependentSize().toSize() != size())
        m_pixmap = SkinArt::pixmap(m_path, m_region, size(), dpr);
    QPainter p(this);
    p.drawPixmap(0, 0, m_pixmap);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT moved();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    Q_EMIT pressed(event->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_leftDown)
        return;
    m_leftDown = false;
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT doubleClicked();
}
