#pragma once

#include "strokes.h"

#include <QWidget>

// The paper a character is written on, with a 米字格 guide: strokes drawn with the mouse, a pen
// or a finger, each from pen-down to pen-up. strokesChanged() follows every finished stroke,
// every undo and every clear, so that the window can recognise again.
class HandwritingPad : public QWidget
{
    Q_OBJECT
public:
    explicit HandwritingPad(QWidget *parent = nullptr);

    // The finished strokes, in pad coordinates.
    const Strokes &strokes() const { return m_strokes; }

    // Takes away the last finished stroke; nothing when there is none.
    void undo();
    void clear();

Q_SIGNALS:
    void strokesChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void tabletEvent(QTabletEvent *event) override;

private:
    void penDown(const QPointF &at);
    void penMoved(const QPointF &at);
    void penUp();

    Strokes m_strokes;
    Stroke m_current; // the stroke being drawn, not yet in m_strokes
    bool m_drawing = false;
};
