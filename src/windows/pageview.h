#pragma once

#include <QTextBrowser>

class AddressOpener;

// The browser view of the appendix, help and release-notes windows: it shows the local HTML
// pages and follows the links between them. A link to the web goes to the desktop's browser
// through the address opener (the view itself shows only local pages), and a page that is not
// there is replaced by a short message naming it, never an empty view.
class PageView : public QTextBrowser
{
    Q_OBJECT
public:
    PageView(const QString &name, const QRect &geometry, AddressOpener *opener, QWidget *parent);

    // Shows the local file at path, or the missing-page message.
    void showPage(const QString &path);
    // Shows a text of the program's own, not a page of the folder.
    void showText(const QString &html);
    // The local file on display; empty while a message or generated text is shown.
    QString currentPage() const { return m_page; }

    static bool isWebAddress(const QUrl &url);

protected:
    void doSetSource(const QUrl &url, QTextDocument::ResourceType type) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showMissing(const QString &path);
    void fitLayoutWidth();

    AddressOpener *m_opener = nullptr;
    QString m_page;
};
