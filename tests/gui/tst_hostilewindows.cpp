// Every search box of every window on every hostile input, on a data.db of a few records: each
// ends with one message or a result, the connection still answers a plain exact look-up, and
// data.db is as it was. The look-up library walks the same table over a large fixture
// (tst_wordlookups); here what counts is that the windows hand every input over whole.

#include "../hostileinputs.h"
#include "characterwindow.h"
#include "datadbwriter.h"
#include "fakes.h"
#include "fulltextwindow.h"
#include "idiomwindow.h"
#include "objectnames.h"
#include "settings.h"
#include "windowregistry.h"
#include "windowtesting.h"
#include "wordwindow.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace WindowTesting;

class TestHostileWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void everyBoxAnswers_data();
    void everyBoxAnswers();

private:
    QWidget *window(const QString &name) const { return m_registry->window(name); }
    template <typename T> T *child(const QString &windowName, const QString &name) const
    {
        QWidget *w = window(windowName);
        return w ? w->findChild<T *>(name) : nullptr;
    }
    // Types the query, picks the mode and presses Enter, then waits for the window's worker.
    void search(const QString &windowName, const QString &mode, const QString &query);
    QByteArray checksum() const;

    QTemporaryDir m_dir;
    RecordingMessages m_messages;
    QStringList m_speech;
    std::unique_ptr<WindowRegistry> m_registry;
};

void TestHostileWindows::initTestCase()
{
    quietOffscreenRaise();
    DataDbWriter w;
    QVERIFY(w.create(m_dir.filePath(QStringLiteral("data.db")), Settings::databasePassword(),
                     Settings::characterKeys(), Settings::wordKeys()));
    QVERIFY(w.addZi(QStringLiteral("y一"), QStringLiteral("一 yī⒈数目。")));
    QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("好 hǎo⒈优点多的。")));
    QVERIFY(w.addCi(QStringLiteral("好'"), QStringLiteral("带撇号的词。")));
    QVERIFY(w.addCi(QStringLiteral("天空"), QStringLiteral("天上的空间。")));
    QVERIFY(w.addCi(QStringLiteral("好心"), QStringLiteral("好的心意。")));
    QVERIFY(w.addCy(QStringLiteral("好心好意"), QStringLiteral("心意好。")));
    QVERIFY(w.finish());

    // One set of windows for every row: each window opens data.db (and derives its key) once,
    // and again only after a row unloaded it.
    WindowServices services;
    services.programFolder = m_dir.path();
    services.messages = &m_messages;
    services.makeSpeech = [this] { return std::make_unique<FakeSpeech>(&m_speech); };
    m_registry = std::make_unique<WindowRegistry>(services);
    m_registry->registerWindow(WindowNames::characters,
                               [](WindowRegistry &r) { return new CharacterWindow(r); });
    m_registry->registerWindow(WindowNames::words,
                               [](WindowRegistry &r) { return new WordWindow(r); });
    m_registry->registerWindow(WindowNames::idioms,
                               [](WindowRegistry &r) { return new IdiomWindow(r); });
    m_registry->registerWindow(WindowNames::fullText,
                               [](WindowRegistry &r) { return new FullTextWindow(r); });
}

void TestHostileWindows::init()
{
    m_messages.shown.clear();
}

void TestHostileWindows::cleanupTestCase()
{
    m_registry.reset();
    flushDeletes();
}

QByteArray TestHostileWindows::checksum() const
{
    QFile f(m_dir.filePath(QStringLiteral("data.db")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

void TestHostileWindows::search(const QString &windowName, const QString &mode,
                                const QString &query)
{
    clickOn(child<QRadioButton>(windowName, mode));
    auto *box = child<QLineEdit>(windowName, ControlNames::searchBox);
    box->setText(query);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    auto *w = m_registry->windowAs<SkinnedWindow>(windowName);
    QTRY_VERIFY_WITH_TIMEOUT(!w->isWorking(), 30000);
}

void TestHostileWindows::everyBoxAnswers_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // the mode's option, or the character window's button
    QTest::addColumn<QString>("query");
    using namespace ControlNames;
    const QList<QPair<QString, QString>> boxes = {
        {WindowNames::words, EntryList::exactMatch},
        {WindowNames::words, EntryList::prefixMatch},
        {WindowNames::words, EntryList::containsMatch},
        {WindowNames::idioms, EntryList::prefixMatch},
        {WindowNames::idioms, EntryList::containsMatch},
        {WindowNames::fullText, FullText::scope(2)},
        {WindowNames::characters, searchButton},
        {WindowNames::characters, Characters::relatedWords},
        {WindowNames::characters, Characters::relatedIdioms}};
    for (const auto &[window, control] : boxes) {
        for (const HostileInput &h : hostileInputs())
            QTest::addRow("%s %s: %s", qPrintable(window), qPrintable(control), h.name)
                << window << control << h.text;
    }
}

void TestHostileWindows::everyBoxAnswers()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, query);
    const QByteArray before = checksum();
    QVERIFY(!before.isEmpty());
    if (window == WindowNames::characters) {
        m_registry->hide(WindowNames::words);
        m_registry->hide(WindowNames::idioms);
        m_registry->showModeless(window);
        auto *box = child<QLineEdit>(window, ControlNames::searchBox);
        box->setText(query);
        // A related look-up opens its window modal; whichever comes up is closed at once.
        QTimer poll;
        QString cameUp;
        connect(&poll, &QTimer::timeout, this, [&] {
            for (const QString &name : {WindowNames::words, WindowNames::idioms}) {
                if (m_registry->state(name) == WindowRegistry::State::Visible) {
                    cameUp = name;
                    m_registry->unload(name);
                }
            }
        });
        poll.start(1);
        clickOn(child<QPushButton>(window, control));
        poll.stop();
        // The search refuses what is not a character of the dictionary without a word.
        if (control == ControlNames::searchButton)
            QVERIFY(m_messages.shown.size() <= 1);
        else
            QVERIFY2(m_messages.shown.size() == 1 || !cameUp.isEmpty(), qPrintable(cameUp));
        m_messages.shown.clear();
        box->setText(QStringLiteral("一"));
        clickOn(child<QPushButton>(window, ControlNames::searchButton));
        QVERIFY(m_messages.shown.isEmpty()); // the connection still works
    } else {
        m_registry->showModeless(window);
        search(window, control, query);
        QVERIFY(m_messages.shown.size() <= 1);
        // The connection still answers: an exact look-up where the window has one, else the
        // smallest scan.
        m_messages.shown.clear();
        if (window == WindowNames::words)
            search(window, ControlNames::EntryList::exactMatch, QStringLiteral("天空"));
        else if (window == WindowNames::idioms)
            search(window, ControlNames::EntryList::prefixMatch, QStringLiteral("好心"));
        else
            search(window, ControlNames::FullText::scope(2), QStringLiteral("心"));
        QVERIFY2(m_messages.shown.isEmpty(), qPrintable(m_messages.shown.value(0).text));
    }
    QCOMPARE(checksum(), before);
}

QTEST_MAIN(TestHostileWindows)
#include "tst_hostilewindows.moc"
