// The appendix, help and release-notes windows on a small folder of pages made for each test.

#include "appendixwindow.h"
#include "fakes.h"
#include "launcherwindow.h"
#include "onlinestatus.h"
#include "pageview.h"
#include "picturebox.h"
#include "programwindows.h"
#include "windowregistry.h"
#include "windowtesting.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using namespace WindowTesting;
using State = WindowRegistry::State;

namespace
{
class FakeOnline : public OnlineStatus
{
public:
    bool isOnline() override
    {
        ++asked;
        return online;
    }
    bool online = false;
    int asked = 0;
};

const char *kPages[] = {"yl.htm",     "yb.htm",    "dhqh.htm",  "cydh.htm",  "wnl.htm",
                        "hypy.htm",   "jieqi.htm", "lsndb.htm", "gzcx.htm",  "yszqb.htm",
                        "danwei.htm", "huobi.htm", "ssmz.htm",  "jieri.htm", "read.htm",
                        "search.htm", "lxff.htm",  "bqsm.htm",  "jj.htm"};
} // namespace

class TestPageWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietOffscreenRaise(); }
    void init();
    void cleanup();

    void appendixButtonsShowTheirPages_data();
    void appendixButtonsShowTheirPages();
    void homePage_data();
    void homePage();
    void homePageFollowsTheConnection();
    void linksBetweenPagesAndToTheWeb();
    void missingPageSaysSo();
    void helpButtonsShowTheirPages_data();
    void helpButtonsShowTheirPages();
    void helpStartsAgainAtReadingAloud();
    void releaseNotesCloseOnBackgroundDoubleClick_data();
    void releaseNotesCloseOnBackgroundDoubleClick();
    void launcherLinkOpensTheHomePage();

private:
    PageWindow *open(const QString &name);
    QPushButton *button(const QString &window, const QString &name) const;
    PageView *view(const QString &window) const;
    QString page(const QString &file) const
    {
        return m_dir->filePath(QStringLiteral("fulu/") + file);
    }
    void writePage(const QString &file, const QString &body);

    RecordingMessages m_messages;
    RecordingAddressOpener m_opener;
    FakeOnline m_online;
    QString m_homePage;
    std::unique_ptr<QTemporaryDir> m_dir;
    WindowRegistry *m_registry = nullptr;
};

void TestPageWindows::writePage(const QString &file, const QString &body)
{
    QFile f(page(file));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write((QStringLiteral("<html><head><title>%1</title></head><body>").arg(file) + body +
             QStringLiteral("</body></html>"))
                .toUtf8());
}

void TestPageWindows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("fulu")));
    for (const char *file : kPages)
        writePage(QString::fromLatin1(file),
                  QStringLiteral("<p>page %1</p>").arg(QLatin1String(file)));
    m_online = FakeOnline();
    m_opener.opened.clear();
    m_homePage = QStringLiteral("https://home.example/");
    WindowServices services;
    services.messages = &m_messages;
    services.addresses = &m_opener;
    services.online = &m_online;
    services.programFolder = m_dir->path();
    services.homePage = m_homePage;
    m_registry = new WindowRegistry(services);
    registerProgramWindows(*m_registry);
}

void TestPageWindows::cleanup()
{
    delete m_registry;
    m_registry = nullptr;
    flushDeletes();
    m_dir.reset();
}

PageWindow *TestPageWindows::open(const QString &name)
{
    // The launcher shows these modal; how they behave once up is the same.
    m_registry->showModeless(name);
    auto *w = m_registry->windowAs<PageWindow>(name);
    if (w && !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

QPushButton *TestPageWindows::button(const QString &window, const QString &name) const
{
    SkinnedWindow *w = m_registry->window(window);
    return w ? w->findChild<QPushButton *>(name) : nullptr;
}

PageView *TestPageWindows::view(const QString &window) const
{
    SkinnedWindow *w = m_registry->window(window);
    return w ? w->findChild<PageView *>() : nullptr;
}

void TestPageWindows::appendixButtonsShowTheirPages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("top");
    for (int i = 1; i < 14; ++i) {
        const AppendixWindow::Page &p = AppendixWindow::kPages[i];
        QTest::newRow(p.file) << QString::fromLatin1(p.control) << QString::fromUtf8(p.caption)
                              << QString::fromLatin1(p.file) << 79 + 29 * i;
    }
}

void TestPageWindows::appendixButtonsShowTheirPages()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    QFETCH(int, top);
    m_online.online = true; // the other pages do not depend on the connection
    QVERIFY(open(QStringLiteral("fulu")));
    QPushButton *b = button(QStringLiteral("fulu"), control);
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry(), QRect(15, top, 120, 28));
    clickOn(b);
    QCOMPARE(view(QStringLiteral("fulu"))->currentPage(), page(file));
    QVERIFY(view(QStringLiteral("fulu"))->toPlainText().contains(QStringLiteral("page ") + file));
    // Exactly one button stays pressed.
    QVERIFY(b->isChecked());
    QVERIFY(!button(QStringLiteral("fulu"), QStringLiteral("Option12"))->isChecked());
    QCOMPARE(view(QStringLiteral("fulu"))->objectName(), QStringLiteral("Web1"));
}

void TestPageWindows::homePage_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("local");
    QTest::newRow("offline") << false << "https://home.example/" << true;
    QTest::newRow("online without an address") << true << "" << true;
    QTest::newRow("offline without an address") << false << "" << true;
    QTest::newRow("online") << true << "https://home.example/" << false;
}

void TestPageWindows::homePage()
{
    QFETCH(bool, online);
    QFETCH(QString, address);
    QFETCH(bool, local);
    delete m_registry;
    WindowServices services;
    services.addresses = &m_opener;
    services.online = &m_online;
    services.programFolder = m_dir->path();
    services.homePage = address;
    m_registry = new WindowRegistry(services);
    registerProgramWindows(*m_registry);
    m_online.online = online;

    QVERIFY(open(QStringLiteral("fulu")));
    QVERIFY(button(QStringLiteral("fulu"), QStringLiteral("Option12"))->isChecked());
    PageView *v = view(QStringLiteral("fulu"));
    if (local) {
        QCOMPARE(v->currentPage(), page(QStringLiteral("yl.htm")));
        QVERIFY(m_opener.opened.isEmpty());
        return;
    }
    // The view shows no web pages: it offers the address, which opens in the desktop's browser.
    QVERIFY(v->currentPage().isEmpty());
    QVERIFY(v->toPlainText().contains(address));
    QVERIFY(m_opener.opened.isEmpty());
    v->setSource(QUrl(address));
    QCOMPARE(m_opener.opened, QStringList{address});
}

void TestPageWindows::homePageFollowsTheConnection()
{
    QVERIFY(open(QStringLiteral("fulu")));
    PageView *v = view(QStringLiteral("fulu"));
    QCOMPARE(v->currentPage(), page(QStringLiteral("yl.htm")));
    clickOn(button(QStringLiteral("fulu"), QStringLiteral("Option14")));
    QCOMPARE(v->currentPage(), page(QStringLiteral("wnl.htm")));
    m_online.online = true;
    const int asked = m_online.asked;
    clickOn(button(QStringLiteral("fulu"), QStringLiteral("Option12")));
    QCOMPARE(m_online.asked, asked + 1);
    QVERIFY(v->toPlainText().contains(m_homePage));
    m_online.online = false;
    clickOn(button(QStringLiteral("fulu"), QStringLiteral("Option12")));
    QCOMPARE(v->currentPage(), page(QStringLiteral("yl.htm")));
    QVERIFY(v->toPlainText().contains(QStringLiteral("page yl.htm")));

    // Reopened, it starts again at the home page.
    clickOn(button(QStringLiteral("fulu"), QStringLiteral("Option2")));
    m_registry->unload(QStringLiteral("fulu"));
    flushDeletes();
    QVERIFY(open(QStringLiteral("fulu")));
    QVERIFY(button(QStringLiteral("fulu"), QStringLiteral("Option12"))->isChecked());
    QVERIFY(!button(QStringLiteral("fulu"), QStringLiteral("Option2"))->isChecked());
    QCOMPARE(view(QStringLiteral("fulu"))->currentPage(), page(QStringLiteral("yl.htm")));
}

void TestPageWindows::linksBetweenPagesAndToTheWeb()
{
    writePage(QStringLiteral("yl.htm"),
              QStringLiteral("<p><a href=\"hypy.htm\">拼音方案</a></p>"
                             "<p><a href=\"https://web.example/x\">网上</a></p>"
                             "<p><a href=\"gone.htm\">不在了</a></p>"));
    QVERIFY(open(QStringLiteral("fulu")));
    PageView *v = view(QStringLiteral("fulu"));
    auto clickText = [v](const QString &text) {
        QTextCursor c = v->document()->find(text);
        QVERIFY(!c.isNull());
        c.setPosition(c.selectionStart() + 1);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->cursorRect(c).center());
    };
    clickText(QStringLiteral("网上"));
    QCOMPARE(m_opener.opened, QStringList{QStringLiteral("https://web.example/x")});
    QCOMPARE(v->currentPage(), page(QStringLiteral("yl.htm")));
    clickText(QStringLiteral("拼音方案"));
    QCOMPARE(v->currentPage(), page(QStringLiteral("hypy.htm")));
    v->backward();
    QCOMPARE(v->currentPage(), page(QStringLiteral("yl.htm")));
    clickText(QStringLiteral("不在了"));
    QVERIFY(v->toPlainText().contains(QStringLiteral("找不到页面“gone.htm”")));
    // The page that was left shows again in full, not the message.
    clickOn(button(QStringLiteral("fulu"), QStringLiteral("Option12")));
    QCOMPARE(v->currentPage(), page(QStringLiteral("yl.htm")));
    QVERIFY(v->toPlainText().contains(QStringLiteral("拼音方案")));
}

void TestPageWindows::missingPageSaysSo()
{
    QVERIFY(QFile::remove(page(QStringLiteral("yb.htm"))));
    QVERIFY(QFile::remove(page(QStringLiteral("yl.htm"))));
    QVERIFY(open(QStringLiteral("fulu")));
    PageView *v = view(QStringLiteral("fulu"));
    QVERIFY(v->toPlainText().contains(QStringLiteral("找不到页面“yl.htm”")));
    clickOn(button(QStringLiteral("fulu"), QStringLiteral("Option11")));
    QVERIFY(v->toPlainText().contains(QStringLiteral("找不到页面“yb.htm”")));
    QVERIFY(v->currentPage().isEmpty());
    // A page that is there still shows after a missing one.
    clickOn(button(QStringLiteral("fulu"), QStringLiteral("Option1")));
    QCOMPARE(v->currentPage(), page(QStringLiteral("dhqh.htm")));
    QVERIFY(m_messages.shown.isEmpty());
}

void TestPageWindows::helpButtonsShowTheirPages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::newRow("read") << 0 << "朗读帮助"
                          << "read.htm";
    QTest::newRow("search") << 1 << "查询帮助"
                            << "search.htm";
    QTest::newRow("contact") << 2 << "联系方法"
                             << "lxff.htm";
    QTest::newRow("copyright") << 3 << "版权声明"
                               << "bqsm.htm";
}

void TestPageWindows::helpButtonsShowTheirPages()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    QVERIFY(open(QStringLiteral("help")));
    QPushButton *b = button(QStringLiteral("help"), QStringLiteral("Option1_%1").arg(index));
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry(), QRect(13 + 74 * index, 36, 74, 30));
    clickOn(b);
    QVERIFY(b->isChecked());
    PageView *v = view(QStringLiteral("help"));
    QCOMPARE(v->objectName(), QStringLiteral("WebBrowser1"));
    QCOMPARE(v->geometry(), QRect(18, 77, 412, 319));
    QCOMPARE(v->currentPage(), page(file));
}

void TestPageWindows::helpStartsAgainAtReadingAloud()
{
    QVERIFY(open(QStringLiteral("help")));
    QVERIFY(button(QStringLiteral("help"), QStringLiteral("Option1_0"))->isChecked());
    QCOMPARE(view(QStringLiteral("help"))->currentPage(), page(QStringLiteral("read.htm")));
    clickOn(button(QStringLiteral("help"), QStringLiteral("Option1_3")));
    QCOMPARE(view(QStringLiteral("help"))->currentPage(), page(QStringLiteral("bqsm.htm")));
    clickOn(m_registry->window(QStringLiteral("help"))->closeHotSpot());
    QCOMPARE(m_registry->state(QStringLiteral("help")), State::NotLoaded);
    flushDeletes();
    QVERIFY(open(QStringLiteral("help")));
    QVERIFY(button(QStringLiteral("help"), QStringLiteral("Option1_0"))->isChecked());
    QVERIFY(!button(QStringLiteral("help"), QStringLiteral("Option1_3"))->isChecked());
    QCOMPARE(view(QStringLiteral("help"))->currentPage(), page(QStringLiteral("read.htm")));
}

void TestPageWindows::releaseNotesCloseOnBackgroundDoubleClick_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("closes");
    QTest::newRow("strip above the view") << QPoint(200, 30) << true;
    QTest::newRow("inside the view") << QPoint(200, 200) << false;
}

void TestPageWindows::releaseNotesCloseOnBackgroundDoubleClick()
{
    QFETCH(QPoint, at);
    QFETCH(bool, closes);
    SkinnedWindow *w = open(QStringLiteral("readme"));
    QVERIFY(w);
    PageView *v = view(QStringLiteral("readme"));
    QCOMPARE(v->geometry(), QRect(15, 42, 417, 355));
    QCOMPARE(v->currentPage(), page(QStringLiteral("jj.htm")));
    QWidget *target = w->childAt(at) ? w->childAt(at) : w;
    doubleClickOn(target, target->mapFrom(w, at));
    QCOMPARE(m_registry->state(QStringLiteral("readme")),
             closes ? State::NotLoaded : State::Visible);
}

void TestPageWindows::launcherLinkOpensTheHomePage()
{
    // The launcher's link and the appendix's first button reach the same address.
    m_registry->showModeless(QStringLiteral("main"));
    auto *main = m_registry->windowAs<LauncherWindow>(QStringLiteral("main"));
    QVERIFY(main && QTest::qWaitForWindowExposed(main));
    clickOn(main->findChild<PictureBox *>(QStringLiteral("Label8")));
    QCOMPARE(m_opener.opened, QStringList{m_homePage});
}

QTEST_MAIN(TestPageWindows)
#include "tst_pagewindows.moc"
