#include "helpwindow.h"

#include "objectnames.h"

#include <QPushButton>

namespace
{
struct HelpPage {
    const char *caption;
    const char *file;
};
const HelpPage kHelpPages[] = {
    {"朗读帮助", "read.htm"},
    {"查询帮助", "search.htm"},
    {"联系方法", "lxff.htm"},
    {"版权声明", "bqsm.htm"},
};
} // namespace

HelpWindow::HelpWindow(WindowRegistry &registry) : PageWindow(registry, WindowNames::help)
{
    addView(ControlNames::Pages::helpView, QRect(18, 77, 412, 319));
    int i = 0;
    for (const HelpPage &page : kHelpPages) {
        QPushButton *b =
            addPageButton(ControlNames::Pages::pageButton(i), QString::fromUtf8(page.caption),
                          QRect(13 + 74 * i, 36, 74, 30), 9);
        const QString file = QString::fromLatin1(page.file);
        connect(b, &QPushButton::clicked, this, [this, file] { showPage(file); });
        ++i;
    }
}

void HelpWindow::load()
{
    findChild<QPushButton *>(ControlNames::Pages::pageButton(0))->setChecked(true);
    showPage(QStringLiteral("read.htm"));
}
