#pragma once

#include "skinnedwindow.h"

#include <QButtonGroup>

class PageView;
class QPushButton;

// What the appendix, help and release-notes windows share: a paper window with its caption in
// the title strip, a browser view, and page buttons drawn as push buttons of which exactly one
// stays pressed. Pages live in the folder "fulu" beside data.db.
class PageWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    PageWindow(WindowRegistry &registry, const QString &name);

    PageView *view() const { return m_view; }
    // The full path of a page of the fulu folder, such as "yl.htm".
    QString pagePath(const QString &file) const;

protected:
    PageView *addView(const QString &name, const QRect &geometry);
    QPushButton *addPageButton(const QString &name, const QString &caption, const QRect &geometry,
                               qreal points);
    void showPage(const QString &file);

    void paintEvent(QPaintEvent *event) override;

private:
    PageView *m_view = nullptr;
    QButtonGroup m_buttons;
};
