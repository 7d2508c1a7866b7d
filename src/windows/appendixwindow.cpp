#include "appendixwindow.h"

#include "objectnames.h"
#include "onlinestatus.h"
#include "pageview.h"
#include "windowregistry.h"

#include <QPushButton>
#include <QUrl>

const AppendixWindow::Page AppendixWindow::kPages[14] = {
    {"Option12", "网站首页", ""},
    {"Option11", "邮政编码查询", "yb.htm"},
    {"Option1", "国际电话区号", "dhqh.htm"},
    {"Option13", "常用电话查询", "cydh.htm"},
    {"Option14", "万年历", "wnl.htm"},
    {"Option10", "汉语拼音方案", "hypy.htm"},
    {"Option3", "二十四节气表", "jieqi.htm"},
    {"Option4", "中国历史简表", "lsndb.htm"},
    {"Option5", "干支次序表", "gzcx.htm"},
    {"Option2", "元素周期表", "yszqb.htm"},
    {"Option6", "常用计量单位", "danwei.htm"},
    {"Option9", "世界货币名称", "huobi.htm"},
    {"Option8", "少数民族简表", "ssmz.htm"},
    {"Option7", "中外节日简表", "jieri.htm"},
};

AppendixWindow::AppendixWindow(WindowRegistry &registry)
    : PageWindow(registry, WindowNames::appendix)
{
    addView(ControlNames::Pages::appendixView, QRect(159, 76, 517, 411));
    for (int i = 0; i < 14; ++i) {
        const Page &page = kPages[i];
        QPushButton *b =
            addPageButton(QString::fromLatin1(page.control), QString::fromUtf8(page.caption),
                          QRect(15, 79 + 29 * i, 120, 28), 10.5);
        const QString file = QString::fromLatin1(page.file);
        if (file.isEmpty())
            connect(b, &QPushButton::clicked, this, &AppendixWindow::showHomePage);
        else
            connect(b, &QPushButton::clicked, this, [this, file] { showPage(file); });
    }
}

void AppendixWindow::load()
{
    findChild<QPushButton *>(QString::fromLatin1(kPages[0].control))->setChecked(true);
    showHomePage();
}

void AppendixWindow::showHomePage()
{
    const WindowServices &services = registry().services();
    const QString address = services.homePage;
    // Without an address there is nothing to ask the network about.
    if (address.isEmpty() || !services.online || !services.online->isOnline()) {
        showPage(QStringLiteral("yl.htm"));
        return;
    }
    // The view shows local pages only: it offers the home page to the desktop's browser.
    const QString shown = address.toHtmlEscaped();
    const QString local = QUrl::fromLocalFile(pagePath(QStringLiteral("yl.htm"))).toString();
    view()->showText(
        QStringLiteral("<p style=\"margin: 16px 16px 8px 16px; font-size: 14pt;\">砚澜网站首页</p>"
                       "<p style=\"margin: 0px 16px;\">在浏览器中打开：<a href=\"%1\">%2</a></p>"
                       "<p style=\"margin: 12px 16px;\"><a href=\"%3\">本机首页</a>："
                       "本字典的用法和各窗口的说明。</p>")
            .arg(QString::fromUtf8(QUrl(address).toEncoded()).toHtmlEscaped(), shown,
                 local.toHtmlEscaped()));
}
