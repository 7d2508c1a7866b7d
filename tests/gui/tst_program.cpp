#include "datadbwriter.h"
#include "entrywindowtools.h"
#include "fakes.h"
#include "handoff.h"
#include "idiomwindow.h"
#include "objectnames.h"
#include "program.h"
#include "settings.h"
#include "windowtesting.h"
#include "wordwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace WindowTesting;

// The program as it starts: a second start hands its request to the running copy (two processes),
// and a kept file that cannot be read is set aside and said once, on top of the launcher.
// The kept files, the socket and data.db live in folders of the test (XDG_*, YANLAN_DATA_DIR).
class TestProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void secondStartHandsOver_data();
    void secondStartHandsOver();
    void strangersOnTheSocketAreRefused();
    void damagedFileIsSetAsideAndToldOnce();

private:
    // Starts yanlan with the arguments, as a second copy, and waits for it to end.
    int secondStart(const QStringList &arguments);
    std::unique_ptr<QTimer> once(std::function<bool()> condition, std::function<void()> action);
    void startProgram();

    QTemporaryDir m_data;
    std::unique_ptr<QTemporaryDir> m_home;
    RecordingMessages m_messages;
    QStringList m_speech;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<HandOff> m_handOff;
};

void TestProgram::initTestCase()
{
    quietOffscreenRaise();
    DataDbWriter w;
    QVERIFY(w.create(m_data.filePath(QStringLiteral("data.db")), Settings::databasePassword(),
                     Settings::characterKeys(), Settings::wordKeys()));
    QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("好 hǎo⒈优点多的。")));
    QVERIFY(w.addCi(QStringLiteral("银行"), QStringLiteral("经营存款的金融机构。"),
                    QStringLiteral("yín hánɡ")));
    QVERIFY(w.addCy(QStringLiteral("一心一意"), QStringLiteral("心思专一。")));
    QVERIFY(w.finish());
    qputenv("YANLAN_DATA_DIR", QFile::encodeName(m_data.path()));
}

void TestProgram::init()
{
    m_messages.shown.clear();
    m_home = std::make_unique<QTemporaryDir>();
    QDir home(m_home->path());
    for (const char *folder : {"data", "config", "runtime"}) {
        QVERIFY(home.mkdir(QString::fromLatin1(folder)));
        QFile::setPermissions(home.filePath(QString::fromLatin1(folder)),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
    }
    // The second copies inherit these.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("runtime"))));
}

void TestProgram::cleanup()
{
    m_handOff.reset();
    m_program.reset();
    flushDeletes();
}

void TestProgram::startProgram()
{
    m_program = std::make_unique<Program>(
        &m_messages, [this] { return std::make_unique<FakeSpeech>(&m_speech); });
    m_program->start();
}

int TestProgram::secondStart(const QStringList &arguments)
{
    QProcess second;
    second.start(QStringLiteral(YANLAN_PROGRAM), arguments);
    // The running copy answers from its event loop.
    if (!QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000))
        return -1;
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -2;
}

std::unique_ptr<QTimer> TestProgram::once(std::function<bool()> condition,
                                          std::function<void()> action)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(1);
    QTimer *t = timer.get();
    connect(t, &QTimer::timeout, this, [t, condition, action] {
        if (condition()) {
            t->stop();
            action();
        }
    });
    t->start();
    return timer;
}

void TestProgram::secondStartHandsOver_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("window"); // where it opens; the launcher for none
    QTest::newRow("a character") << "好" << WindowNames::characters;
    QTest::newRow("a word") << "银行" << WindowNames::words;
    QTest::newRow("an idiom") << "一心一意" << WindowNames::idioms;
    QTest::newRow("nothing") << "" << WindowNames::launcher;
    QTest::newRow("too long a text: just the front")
        << QString(HandOff::kLongestText + 1, QChar(0x597d)) << WindowNames::launcher;
}

void TestProgram::secondStartHandsOver()
{
    QFETCH(QString, text);
    QFETCH(QString, window);
    startProgram();
    m_handOff = std::make_unique<HandOff>();
    QCOMPARE(m_handOff->startOrHandOver(QString()), HandOff::Start::Listening);
    connect(m_handOff.get(), &HandOff::requested, this,
            [this](const QString &asked) { m_program->open(asked); });
    WindowRegistry &r = m_program->registry();
    if (window == WindowNames::launcher)
        r.window(WindowNames::launcher)->showMinimized();

    // The word and idiom windows are modal: what they show is looked at from inside.
    QString shown;
    bool modal = false;
    const auto look = once(
        [&] {
            auto *w = r.windowAs<EntryListWindow>(window);
            return w && w->isVisible() && !w->isWorking() && !w->tools()->current().isEmpty();
        },
        [&] {
            shown = r.windowAs<EntryListWindow>(window)->tools()->current();
            modal = QApplication::activeModalWidget() == r.window(window);
            r.unload(window);
        });
    const int status = secondStart(text.isEmpty() ? QStringList() : QStringList({text}));
    QCOMPARE(status, 0);
    if (window == WindowNames::characters) {
        QTRY_COMPARE(r.state(window), WindowRegistry::State::Visible);
        QTRY_COMPARE(r.window(window)->findChild<QLineEdit *>(ControlNames::searchBox)->text(),
                     text);
    } else if (window == WindowNames::launcher) {
        QTRY_VERIFY(!r.window(WindowNames::launcher)->isMinimized());
        QCOMPARE(r.state(WindowNames::characters), WindowRegistry::State::Hidden);
        QVERIFY(m_messages.shown.isEmpty());
    } else {
        QTRY_COMPARE(shown, text);
        QVERIFY(modal);
    }
    // One copy: the running one, still listening.
    QVERIFY(QFile::exists(HandOff::socketPath()));
}

void TestProgram::strangersOnTheSocketAreRefused()
{
    startProgram();
    m_handOff = std::make_unique<HandOff>();
    QCOMPARE(m_handOff->startOrHandOver(QString()), HandOff::Start::Listening);
    QStringList asked;
    connect(m_handOff.get(), &HandOff::requested, this,
            [&asked](const QString &text) { asked << text; });
    // The socket is the user's alone.
    QCOMPARE(QFileInfo(HandOff::socketPath()).permissions() &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                  QFileDevice::WriteOther),
             QFileDevice::Permissions());

    auto send = [](const QByteArray &bytes) {
        QLocalSocket s;
        s.connectToServer(HandOff::socketPath());
        if (!s.waitForConnected(2000))
            return QByteArray("no connection");
        s.write(bytes);
        s.waitForBytesWritten(2000);
        QByteArray reply;
        while (s.state() == QLocalSocket::ConnectedState && s.waitForReadyRead(500))
            reply += s.readAll();
        return reply + s.readAll();
    };
    // A request that never ends is cut off; nothing is asked.
    QCOMPARE(send(QByteArray(HandOff::kLongestRequest + 100, 'x')), QByteArray());
    // Not JSON, or not a text: the program only comes to the front.
    QCOMPARE(send("not json\n"), QByteArray("{\"ok\":true}\n"));
    QCOMPARE(send("{\"lookUp\": [1, 2]}\n"), QByteArray("{\"ok\":true}\n"));
    // Control characters are taken out.
    QCOMPARE(send("{\"lookUp\": \"\\u001b[2J\\u0007好\"}\n"), QByteArray("{\"ok\":true}\n"));
    QTRY_COMPARE(asked, strings({"", "", "[2J好"}));
}

void TestProgram::damagedFileIsSetAsideAndToldOnce()
{
    const QDir kept(QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("yanlan")));
    QVERIFY(kept.mkpath(QStringLiteral(".")));
    const QByteArray damaged = "{\"format\":\"yanlan-wordlist\",\"version\":1,\"words\":[{\"wo";
    QFile file(kept.filePath(QStringLiteral("wordlist.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    startProgram();
    QCOMPARE(m_program->registry().state(WindowNames::launcher), WindowRegistry::State::Visible);
    QCOMPARE(m_messages.shown.size(), 1);
    const QString aside = QStringLiteral("wordlist-damaged-%1.json")
                              .arg(QDate::currentDate().toString(Qt::ISODate));
    QCOMPARE(m_messages.shown.first().title, QStringLiteral("提示"));
    QVERIFY2(m_messages.shown.first().text.contains(QStringLiteral("生词本")) &&
                 m_messages.shown.first().text.contains(aside),
             qPrintable(m_messages.shown.first().text));
    QFile keptAside(kept.filePath(aside));
    QVERIFY(keptAside.open(QIODevice::ReadOnly));
    QCOMPARE(keptAside.readAll(), damaged);

    // The next start has nothing to say.
    m_program.reset();
    flushDeletes();
    m_messages.shown.clear();
    startProgram();
    QVERIFY(m_messages.shown.isEmpty());
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
