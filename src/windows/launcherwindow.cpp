#include "launcherwindow.h"

#include "addressopener.h"
#include "picturebox.h"
#include "skinart.h"
#include "windownames.h"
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
    m_picture1 = addBox(this, QStringLiteral("Picture1"), rect(), false);
    m_picture1->setPicture(kBackground);
    m_picture1->lower();
    connect(m_picture1, &PictureBox::moved, this, &LauncherWindow::backgroundHovered);

    auto *minimise = addBox(this, QStringLiteral("Picture5"), QRect(739, 6, 23, 22), false);
    minimise->setPicture(QStringLiteral(":/skins/minimize.svg"));
    minimise->setToolTip(QStringLiteral("最小化"));
    minimise->raise();
    connect(minimise, &PictureBox::clicked, this, &QWidget::showMinimized);

    addBox(m_picture1, QStringLiteral("Picture2"), QRect(0, 0, 768, 36), false);

    PictureBox *hotSpot = closeHotSpot();
    PictureBox *image = closeImage();
    image->setParent(m_picture1);
    hotSpot->setParent(m_picture1);
    hotSpot->show();
    hotSpot->raise();

    auto *link = addBox(m_picture1, QStringLiteral("Label8"), QRect(66, 45, 223, 21), true);
    link->setToolTip(QStringLiteral("登录砚澜软件客户服务网站"));
    connect(link, &PictureBox::clicked, this, [this] {
        if (AddressOpener *opener = this->registry().services().addresses)
            opener->open(this->registry().services().homePage);
    });

    addMenuItem(QStringLiteral("Image7"), {276, 117, 71, 38}, QStringLiteral("Image1"),
                {271, 119, 80, 37}, true);
    addMenuItem(QStringLiteral("label4"), {238, 191, 76, 38}, QStringLiteral("Image2"),
                {235, 192, 80, 37}, false);
    addMenuItem(QStringLiteral("label5"), {209, 272, 78, 34}, QStringLiteral("Image4"),
                {206, 270, 82, 38}, false);
    addMenuItem(QStringLiteral("label6"), {191, 346, 77, 39}, QStringLiteral("Image5"),
                {190, 346, 81, 37}, false);
    addMenuItem(QStringLiteral("label7"), {178, 426, 77, 33}, QStringLiteral("Image6"),
                {178, 423, 79, 38}, false);
    m_highlights.append(image); // goes out with the highlights

    const QRect small[] = {
        {20, 517, 35, 27}, {53, 491, 40, 22}, {94, 516, 37, 25}, {35, 561, 38, 24}};
    PictureBox *buttons[4];
    for (int i = 0; i < 4; ++i)
        buttons[i] = addBox(m_picture1, QStringLiteral("Image8_%1").arg(i), small[i], true);
    WindowRegistry *r = &this->registry();
    connect(buttons[0], &PictureBox::clicked, this, [r] { r->showModeless(WindowNames::splash); });
    connect(buttons[1], &PictureBox::clicked, this, &LauncherWindow::exitSequence);
    connect(buttons[2], &PictureBox::clicked, this, [r] { r->showModal(WindowNames::readme); });
    connect(buttons[3], &PictureBox::clicked, this, [r] { r->showModal(WindowNames::help); });

    // Which window each menu item opens, and how.
    auto opens = [this, r](const QString &control, auto how) {
        auto *box = findChild<PictureBox *>(control);
        connect(box, &PictureBox::clicked, this, how);
    };
    opens(QStringLiteral("Image1"), [r] { r->showModeless(WindowNames::zi); });
    opens(QStringLiteral("label4"), [r] { r->showModal(WindowNames::ci); });
    opens(QStringLiteral("Image2"), [r] { r->showModal(WindowNames::ci); });
    opens(QStringLiteral("Image4"), [r] { r->showModal(WindowNames::cy); });
    opens(QStringLiteral("label6"), [r] { r->showModal(WindowNames::qwjs); });
    opens(QStringLiteral("Image5"), [r] { r->showModal(WindowNames::qwjs); });
    opens(QStringLiteral("label7"), [r] { r->showModal(WindowNames::fulu); });
    opens(QStringLiteral("Image6"), [r] { r->showModal(WindowNames::fulu); });
    // The idiom item answers any mouse button going down, not a click.
    connect(findChild<PictureBox *>(QStringLiteral("label5")), &PictureBox::pressed, this,
            [r] { r->showModal(WindowNames::cy); });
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
    PictureBox *spot = addBox(m_picture1, hotSpotName, hotSpot, !litOnTop);
    PictureBox *highlight = addBox(m_picture1, litName, lit, true);
    highlight->setPicture(kLit, lit);
    highlight->hide();
    if (litOnTop)
        highlight->raise();
    else
        spot->raise();
    connect(spot, &PictureBox::moved, highlight, &QWidget::show);
    m_highlights.append(highlight);
}

void LauncherWindow::load()
{
    WindowRegistry &r = registry();
    r.showModeless(WindowNames::splash);
    r.hide(WindowNames::ci);
    r.hide(WindowNames::zi);
    r.hide(WindowNames::cy);
}

void LauncherWindow::backgroundHovered()
{
    for (PictureBox *box : std::as_const(m_highlights))
        box->hide();
}

void LauncherWindow::exitSequence()
{
    WindowRegistry &r = registry();
    r.unload(WindowNames::zi);
    r.unload(WindowNames::ci);
    r.unload(WindowNames::cy);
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
