#pragma once

#include <QLineEdit>

// A read-only box of one line whose text always fits: drawn in the box's face, or in a smaller one
// down to a floor where the text is too wide, and past that cut at its end with "…", the whole
// text then in the tooltip. It never scrolls and never clips a letter (人's wwww is never 'www).
// value() is the whole text, whatever is drawn.
//
//   FittedBox box(parent, 9.5, 7.5);
//   box.setValue(QStringLiteral("wwww"));   // in 9.5 pt where it fits, else smaller
class FittedBox : public QLineEdit
{
    Q_OBJECT
public:
    FittedBox(QWidget *parent, qreal points, qreal smallestPoints);

    void setValue(const QString &text);
    QString value() const { return m_value; }
    // The room the text has: the box less its margins.
    qreal room() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QString m_value;
    qreal m_points;
    qreal m_smallest;
};
