#pragma once

#include <QPixmap>
#include <QRectF>
#include <QWidget>

// A borderless picture box, or with no picture a transparent hot spot: it shows a region of an
// SVG drawing and reports the pointer moving over it, clicks (left button pressed and released
// over it), any button going down, and double-clicks. Events on it never reach the window below.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(const QString &name, const QRect &geometry, QWidget *parent);

    // Shows the region of the drawing at path (user units); an empty region shows all of it.
    void setPicture(const QString &path, const QRectF &region = QRectF());

Q_SIGNALS:
    void moved();
    void pressed(Qt::MouseButton button);
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_path;
    QRectF m_region;
    QPixmap m_pixmap;
    bool m_leftDown = false;
};
