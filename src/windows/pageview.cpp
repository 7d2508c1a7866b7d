#include "pageview.h"

#include "addressopener.h"
#include "windowslog.h"

#include <QFileInfo>
#include <QScrollBar>

namespace
{
const char *kStyle = R"(
QTextBrowser {
    background: #fffcf4; color: #1f1a16; border: 1px solid #b9a581;
    selection-background-color: #b23a2e; selection-color: #fffaf0;
}
QScrollBar:vertical, QScrollBar:horizontal { background: #f3ead6; margin: 0px; }
QScrollBar:vertical { width: 10px; }
QScrollBar:horizontal { height: 10px; }
QScrollBar::handle { background: #cdbd9f; border-radius: 3px; min-height: 20px; min-width: 20px; }
QScrollBar::handle:hover { background: #b23a2e; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)";
} // namespace

PageView::PageView(const QString &name, const QRect &geometry, AddressOpener *opener,
                   QWidget *parent)
    : QTextBrowser(parent), m_opener(opener)
{
    setObjectName(name);
    setGeometry(geometry);
    setStyleSheet(QString::fromUtf8(kStyle));
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(10.5);
    setFont(f);
    setOpenLinks(true);
    setOpenExternalLinks(false);
    document()->setDocumentMargin(8);
    fitLayoutWidth();
    // Going back through the history changes the page without passing doSetSource.
    connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        if (url.isLocalFile())
            m_page = QFileInfo(url.toLocalFile()).absoluteFilePath();
    });
}

bool PageView::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

// A table of a hundred per cent with collapsed borders comes out a border or two wider than the
// width it is given, and the view would then offer a scroll bar for a sliver of a pixel. The page
// is laid out a few pixels narrower than the view instead; a page that is really wider still
// scrolls.
void PageView::fitLayoutWidth()
{
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(qMax(1, viewport()->width() - 3));
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    fitLayoutWidth();
}

void PageView::showPage(const QString &path)
{
    setSource(QUrl::fromLocalFile(path));
}

void PageView::doSetSource(const QUrl &url, QTextDocument::ResourceType type)
{
    if (isWebAddress(url)) {
        if (m_opener)
            m_opener->open(url.toString());
        return;
    }
    if (!url.isLocalFile()) {
        // Nothing else is a page of ours (a "javascript:" or an unknown scheme).
        showMissing(url.toString());
        return;
    }
    const QString path = url.toLocalFile();
    if (!QFileInfo(path).isFile()) {
        showMissing(path);
        return;
    }
    QTextBrowser::doSetSource(url, type);
}

void PageView::showText(const QString &html)
{
    m_page.clear();
    setHtml(html);
}

void PageView::showMissing(const QString &path)
{
    qCWarning(windowsLog) << "no page at" << path;
    const QString name = QFileInfo(path).fileName();
    showText(QStringLiteral("<p style=\"margin: 16px; color: #6f6253;\">找不到页面“%1”。</p>"
                            "<p style=\"margin: 0px 16px; color: #8a7f70;\">这一页没有随程序安装，"
                            "或已被移走。</p>")
                 .arg(name.toHtmlEscaped()));
}
