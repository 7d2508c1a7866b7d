#include "datadbwriter.h"
#include "fakes.h"
#include "objectnames.h"
#include "selectionlookup.h"
#include "selectionpopup.h"
#include "settings.h"
#include "userfiles.h"
#include "windowregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

// 划词查询 on a real X server: a text selected or copied by another program (xclip) brings up the
// pop-up with the longest word at its start; what is not worth a look-up brings none, and Escape
// pressed anywhere closes it. Needs a display: without one the test is skipped (CI runs it under
// Xvfb).
class TestSelectionX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void selectedTextShowsThePopup_data();
    void selectedTextShowsThePopup();
    void textNotWorthALookUpShowsNone_data();
    void textNotWorthALookUpShowsNone();
    void ownSelectionIsNoQuestion();
    void escapeAnywhereClosesIt();

private:
    // Another program owns the selection (or the clipboard) with the text.
    void selectElsewhere(const QByteArray &text, const char *selection = "primary");
    // Waits as long as a selection takes to settle, and then some.
    void waitPastSettling();

    QTemporaryDir m_dir;
    std::unique_ptr<UserFiles> m_files;
    RecordingMessages m_messages;
    std::unique_ptr<WindowRegistry> m_registry;
    std::unique_ptr<SelectionLookUp> m_selection;
};

void TestSelectionX11::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QSKIP("xclip is not installed");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    DataDbWriter w;
    QVERIFY(w.create(m_dir.filePath(QStringLiteral("data.db")), Settings::databasePassword(),
                     Settings::characterKeys(), Settings::wordKeys()));
    QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("好 hǎo⒈优点多的。")));
    QVERIFY(w.addCi(QStringLiteral("银行"), QStringLiteral("经营存款的金融机构。"),
                    QStringLiteral("yín hánɡ")));
    QVERIFY(w.addCy(QStringLiteral("一心一意"), QStringLiteral("心思专一。"),
                    QStringLiteral("yī xīn yī yì")));
    QVERIFY(w.finish());
    m_files = std::make_unique<UserFiles>(m_dir.filePath(QStringLiteral("kept")));
    m_files->settings().setSelectionLookUp(true);
    WindowServices services;
    services.programFolder = m_dir.path();
    services.messages = &m_messages;
    services.userFiles = m_files.get();
    m_registry = std::make_unique<WindowRegistry>(services);
    m_selection = std::make_unique<SelectionLookUp>(*m_registry);
    QVERIFY(m_selection->watcher().isEnabled());
    QVERIFY(SelectionWatcher::watchesSelection());
}

void TestSelectionX11::cleanupTestCase()
{
    // Taking the selections back ends the xclip processes that still hold them.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QGuiApplication::clipboard()->setText(QString(), QClipboard::Selection);
        QGuiApplication::clipboard()->setText(QString(), QClipboard::Clipboard);
    }
    m_selection.reset();
    m_registry.reset();
}

void TestSelectionX11::selectElsewhere(const QByteArray &text, const char *selection)
{
    // xclip hands the text over and stays in the background while it owns the selection.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"),
                                          QString::fromLatin1(selection), QStringLiteral("-i")});
    QVERIFY(xclip.waitForStarted());
    xclip.write(text);
    xclip.closeWriteChannel();
    QVERIFY(xclip.waitForFinished(5000));
    QCOMPARE(xclip.exitCode(), 0);
}

void TestSelectionX11::waitPastSettling()
{
    QTest::qWait(SelectionWatcher::kSettleMs * 3);
}

void TestSelectionX11::selectedTextShowsThePopup_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<QString>("word");
    QTest::newRow("selected") << QByteArray("银行很好") << QByteArray("primary") << "银行";
    QTest::newRow("copied") << QByteArray("“一心一意”地") << QByteArray("clipboard") << "一心一意";
    QTest::newRow("control characters before it")
        << QByteArray("\x1b[31m\x01好\x07") << QByteArray("primary") << "好";
}

void TestSelectionX11::selectedTextShowsThePopup()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, selection);
    QFETCH(QString, word);
    SelectionPopup *popup = m_selection->popup();
    popup->hide();
    selectElsewhere(text, selection.constData());
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 5000);
    QCOMPARE(popup->findChild<QLabel *>(ControlNames::Popup::heading)->text(), word);
    QVERIFY(!popup->findChild<QLabel *>(ControlNames::Popup::lines)->text().isEmpty());
    // The keyboard stays where it was.
    QVERIFY(!popup->isActiveWindow());
    QVERIFY(QGuiApplication::focusWindow() != popup->windowHandle());
    popup->hide();
}

void TestSelectionX11::textNotWorthALookUpShowsNone_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no Chinese") << QByteArray("bank account 123");
    QTest::newRow("control characters only") << QByteArray("\x01\x02\x1b[2J\x7f");
    QTest::newRow("100,000 characters") << QString(100000, QChar(0x94f6)).toUtf8();
    QTest::newRow("not in the dictionary") << QByteArray("龘");
}

void TestSelectionX11::textNotWorthALookUpShowsNone()
{
    QFETCH(QByteArray, text);
    SelectionPopup *popup = m_selection->popup();
    popup->hide();
    selectElsewhere(text);
    waitPastSettling();
    QVERIFY(!popup->isVisible());
}

void TestSelectionX11::ownSelectionIsNoQuestion()
{
    SelectionPopup *popup = m_selection->popup();
    popup->hide();
    QGuiApplication::clipboard()->setText(QStringLiteral("银行"), QClipboard::Selection);
    waitPastSettling();
    QVERIFY(!popup->isVisible());
}

void TestSelectionX11::escapeAnywhereClosesIt()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    SelectionPopup *popup = m_selection->popup();
    popup->hide();
    selectElsewhere("银行");
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 5000);
    // The key goes to whatever has the focus; the pop-up has it from the screen.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"),
                                                            QStringLiteral("Escape")}),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 5000);
}

int main(int argc, char *argv[])
{
    // A real X server, whatever the other window tests use.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("SKIP: no X display (CI runs this under Xvfb)\n", stdout);
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestSelectionX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_selectionx11.moc"
