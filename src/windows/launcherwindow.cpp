#include "launcherwindow.h"

#include "addressopener.h"
#include "objectnames.h"
#include "picturebox.h"
#include "paperstyle.h"
#include "skinart.h"
#include "userfiles.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace
{
const QString kBackground = QStringLiteral(":/skins/main.svg");
const QString kLit = QStringLiteral(":/skins/main-lit.svg");

// The history, the word list and 划词查询, below the menu: small paper buttons and a check box
// with a seal-red box.
const char *kKeptStyle = R"(
QPushButton {
    background: #fbf5e8; color: #2f2924; border: 1px solid #a8967a; border-radius: 3px;
    padding: 0px;
}
QPushButton:hover { color: #b23a2e; border-color: #b23a2e; background: #fffaf0; }
QPushButton:pressed { background: #efe3cb; }
QPushButton:focus { outline: none; }
QCheckBox { color: #2f2924; background: transparent; spacing: 5px; }
QCheckBox:hover { color: #b23a2e; }
QCheckBox::indicator {
    width: 12px; height: 12px; border: 1px solid #a8967a; border-radius: 2px; background: #fbf5e8;
}
QCheckBox::indicator:hover { border-color: #b23a2e; }
QCheckBox::indicator:checked {
    background: #b23a2e; border-color: #8c2a20; image: url(:/skins/check.svg);
}
)";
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

    if (UserFiles *files = registry.services().userFiles)
        addKeptControls(*files);
}

void LauncherWindow::addKeptControls(UserFiles &files)
{
    WindowRegistry *r = &registry();
    auto *panel = new QWidget(m_menuPicture);
    panel->setGeometry(246, 540, 300, 26);
    panel->setStyleSheet(QString::fromUtf8(kKeptStyle));
    auto addButton = [panel](const QString &name, const QString &caption, const QRect &place) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(name);
        b->setGeometry(place);
        b->setFont(songFont(10));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    connect(addButton(ControlNames::Launcher::history, QStringLiteral("查询历史"), {0, 1, 78, 24}),
            &QPushButton::clicked, this, [r] { r->showModeless(WindowNames::history); });
    connect(addButton(ControlNames::Launcher::wordList, QStringLiteral("生词本"), {86, 1, 66, 24}),
            &QPushButton::clicked, this, [r] { r->showModeless(WindowNames::wordList); });

    auto *selection = new QCheckBox(QStringLiteral("划词查询"), panel);
    selection->setObjectName(ControlNames::Launcher::selectionLookUp);
    selection->setGeometry(164, 1, 110, 24);
    selection->setFont(songFont(10));
    selection->setCursor(Qt::PointingHandCursor);
    selection->setFocusPolicy(Qt::TabFocus);
    selection->setToolTip(QStringLiteral("在别的程序里选中或复制汉字，旁边就显示它的释义"));
    selection->setChecked(files.settings().selectionLookUp());
    connect(selection, &QCheckBox::toggled, &files.settings(), &UserSettings::setSelectionLookUp);
    connect(&files.settings(), &UserSettings::selectionLookUpChanged, selection, [selection](bool on) {
        const QSignalBlocker quiet(selection);
        selection->setChecked(on);
    });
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
