#include "launcherwindow.h"

#include "addressopener.h"
#include "objectnames.h"
#include "picturebox.h"
#include "skinart.h"
#include "windowregistry.h"

#include <QCloseEvent>
#include <QTimer>

namespace
{
const QString kBackground = QStringLiteral(":/skins/main.svg");
const QString kLit = QStringLiteral(":/skins/main-lit.svg");
} // namespace

LauncherWindow::LauncherWindow(WindowRegistry &registry)
    : SkinnedWindow(registry, WindowNames::launcher)
{
    setWindowIcon(QIcon(QStringLiteral(":/skins/yanlan.svg")));

    // The menu drawing covers the window; every control but the minimise button lies on it.
    m_menuPicture = addBox(this, ControlNames::Launcher::background, rect(), false);
    m_menuPicture->setPicture(kBackground);
    m_menuPicture->lower();
    connect(m_menuPicture, &PictureBox::moved, this, &LauncherWindow::backgroundHovered);

    auto *minimise = addBox(this, ControlNames::Launcher::minimise, QRect(739, 6, 23, 22), false);
    minimise->setPicture(QStringLiteral(":/skins/minimize.svg"));
    minimise->setToolTip(QStringLiteral("最小化"));
    minimise->raise();
    connect(minimise, &PictureBox::clicked, this, &QWidget::showMinimized);

    addBox(m_menuPicture, ControlNames::Launcher::titleBar, QRect(0, 0, 768, 36), false);

    PictureBox *hotSpot = closeHotSpot();
    PictureBox *image = closeImage();
    image->setParent(m_menuPicture);
    hotSpot->setParent(m_menuPicture);
    hotSpot->show();
    hotSpot->raise();

    // The link is drawn only where there is a home page to open.
    const QRect linkPlace(66, 45, 223, 21);
    auto *link = addBox(m_menuPicture, ControlNames::Launcher::homePageLink, linkPlace, true);
    link->setPicture(kLit, linkPlace);
    link->setToolTip(QStringLiteral("登录砚澜软件客户服务网站"));
    link->setVisible(!registry.services().homePage.isEmpty());
    connect(link, &PictureBox::clicked, this, [this] {
        if (AddressOpener *opener = this->registry().services().addresses)
            opener->open(this->registry().services().homePage);
    });

    addMenuItem(ControlNames::Launcher::charactersSpot, {276, 117, 71, 38},
                ControlNames::Launcher::charactersLit, {271, 119, 80, 37}, true);
    addMenuItem(ControlNames::Launcher::wordsSpot, {238, 191, 76, 38},
                ControlNames::Launcher::wordsLit, {235, 192, 80, 37}, false);
    addMenuItem(ControlNames::Launcher::idiomsSpot, {209, 272, 78, 34},
                ControlNames::Launcher::idiomsLit, {206, 270, 82, 38}, false);
    addMenuItem(ControlNames::Launcher::fullTextSpot, {191, 346, 77, 39},
                ControlNames::Launcher::fullTextLit, {190, 346, 81, 37}, false);
    addMenuItem(ControlNames::Launcher::appendixSpot, {178, 426, 77, 33},
                ControlNames::Launcher::appendixLit, {178, 423, 79, 38}, false);
    m_highlights.append(image); // goes out with the highlights

    const QRect small[] = {
        {20, 517, 35, 27}, {53, 491, 40, 22}, {94, 516, 37, 25}, {35, 561, 38, 24}};
    PictureBox *buttons[4];
    for (int i = 0; i < 4; ++i)
        buttons[i] = addBox(m_menuPicture, ControlNames::Launcher::smallButton(i), small[i], true);
    WindowRegistry *r = &this->registry();
    connect(buttons[0], &PictureBox::clicked, this, [r] { r->showModeless(WindowNames::splash); });
    connect(buttons[1], &PictureBox::clicked, this, &LauncherWindow::exitSequence);
    connect(buttons[2], &PictureBox::clicked, this,
            [r] { r->showModal(WindowNames::releaseNotes); });
    connect(buttons[3], &PictureBox::clicked, this, [r] { r->showModal(WindowNames::help); });

    // Which window each menu item opens, and how.
    auto opens = [this, r](const QString &control, auto how) {
        auto *box = findChild<PictureBox *>(control);
        connect(box, &PictureBox::clicked, this, how);
    };
    opens(ControlNames::Launcher::charactersLit, [r] { r->showModeless(WindowNames::characters); });
    opens(ControlNames::Launcher::wordsSpot, [r] { r->showModal(WindowNames::words); });
    opens(ControlNames::Launcher::wordsLit, [r] { r->showModal(WindowNames::words); });
    opens(ControlNames::Launcher::idiomsLit, [r] { r->showModal(WindowNames::idioms); });
    opens(ControlNames::Launcher::fullTextSpot, [r] { r->showModal(WindowNames::fullText); });
    opens(ControlNames::Launcher::fullTextLit, [r] { r->showModal(WindowNames::fullText); });
    opens(ControlNames::Launcher::appendixSpot, [r] { r->showModal(WindowNames::appendix); });
    opens(ControlNames::Launcher::appendixLit, [r] { r->showModal(WindowNames::appendix); });
    // The idiom item answers any mouse button going down, not a click.
    connect(findChild<PictureBox *>(ControlNames::Launcher::idiomsSpot), &PictureBox::pressed, this,
            [r] { r->showModal(WindowNames::idioms); });
}

PictureBox *LauncherWindow::addBox(QWidget *parent, const QString &name, const QRect &geometry,
                                   bool pointingHand)
{
    auto *box = new PictureBox(name, geometry, parent);
    if (pointingHand)
        box->setCursor(SkinArt::pointingHand());
    return box;
}

void LauncherWindow::addMenuItem(const QString &hotSpotName, const QRect &hotSpot,
                                 const QString &litName, const QRect &lit, bool litOnTop)
{
    // The character item keeps the ordinary pointer until its highlight covers it.
    PictureBox *spot = addBox(m_menuPicture, hotSpotName, hotSpot, !litOnTop);
    PictureBox *highlight = addBox(m_menuPicture, litName, lit, true);
    highlight->setPicture(kLit, lit);
    highlight->hide();
    if (litOnTop)
        highlight->raise();
    else
        spot->raise();
    // One item lit at a time: the pointer can pass from one item to the next without crossing
    // the bare background, which would put the first one out.
    connect(spot, &PictureBox::moved, this, [this, highlight] {
        for (PictureBox *box : std::as_const(m_highlights)) {
            if (box != highlight)
                box->hide();
        }
        highlight->show();
    });
    m_highlights.append(highlight);
}

void LauncherWindow::load()
{
    WindowRegistry &r = registry();
    r.showModeless(WindowNames::splash);
    r.hide(WindowNames::words);
    r.hide(WindowNames::characters);
    r.hide(WindowNames::idioms);
}

void LauncherWindow::backgroundHovered()
{
    for (PictureBox *box : std::as_const(m_highlights))
        box->hide();
}

void LauncherWindow::exitSequence()
{
    WindowRegistry &r = registry();
    r.unload(WindowNames::characters);
    r.unload(WindowNames::words);
    r.unload(WindowNames::idioms);
    r.unload(WindowNames::launcher);
    r.endProgram();
}

void LauncherWindow::showEvent(QShowEvent *event)
{
    SkinnedWindow::showEvent(event);
    // The splash stays above the launcher even where the desktop does not keep it on top.
    QTimer::singleShot(0, this, [this] {
        if (SkinnedWindow *splash = registry().window(WindowNames::splash))
            splash->raise();
    });
}

void LauncherWindow::closeEvent(QCloseEvent *event)
{
    // A close request from the desktop ends the program the orderly way, like the Exit button.
    event->ignore();
    exitSequence();
}
