#include "fakespeech.h"
#include "readaloud.h"

#include <QTimer>
#include <QtTest>

class TestReadAloud : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pressesAlternate_data();
    void pressesAlternate();
    void captionSignalFollowsEveryChange();
    void noEngineIsToldOnce_data();
    void noEngineIsToldOnce();
    void stopWithoutVoiceIsHarmless();
    void stopDuringTheWaitKeepsItQuiet();
    void secondPressDuringTheWaitKeepsItQuiet();
    void deletedDuringTheWait();
    void newEntryResetsCaptionOnly();
    void endOfSpeechRestoresTheCaption();
    void noSoundOutputIsToldOnce();
};

namespace
{
const QString kRead = QStringLiteral("朗读");
const QString kStop = QStringLiteral("停止");
} // namespace

void TestReadAloud::pressesAlternate_data()
{
    QTest::addColumn<bool>("engine");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("afterFirst");
    QTest::addColumn<QStringList>("afterSecond");

    const QString entry = QStringLiteral("～：美。～人。");
    QTest::newRow("speaks with the tilde filled in")
        << true << entry << strings({"create", "rate 3", "volume 100", "speak 好：美。好人。"})
        << strings({"create", "rate 3", "volume 100", "speak 好：美。好人。", "purge"});
    QTest::newRow("nothing shown yet: a voice but no words")
        << true << QString() << strings({"create"}) << strings({"create", "purge"});
    QTest::newRow("no speech engine: the caption still alternates")
        << false << entry << strings({"create"}) << strings({"create"});
}

void TestReadAloud::pressesAlternate()
{
    QFETCH(bool, engine);
    QFETCH(QString, entry);
    QFETCH(QStringList, afterFirst);
    QFETCH(QStringList, afterSecond);

    QStringList log;
    ReadAloud ld(
        std::make_unique<FakeSpeech>(&log, engine), [&] { return entry; },
        [] { return QStringLiteral("好"); });
    QCOMPARE(ld.caption(), kRead);
    ld.toggle();
    QCOMPARE(ld.caption(), kStop);
    QTRY_COMPARE(log, afterFirst);
    ld.toggle();
    QCOMPARE(ld.caption(), kRead);
    QCOMPARE(log, afterSecond);
    // The third press starts again with a fresh voice.
    ld.toggle();
    QCOMPARE(ld.caption(), kStop);
    QCOMPARE(log.count(QStringLiteral("create")), 2);
}

void TestReadAloud::captionSignalFollowsEveryChange()
{
    QStringList log;
    ReadAloud ld(
        std::make_unique<FakeSpeech>(&log), [] { return QStringLiteral("好"); },
        [] { return QString(); });
    QSignalSpy spy(&ld, &ReadAloud::captionChanged);
    ld.toggle();
    ld.toggle();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), kStop);
    QCOMPARE(spy.at(1).at(0).toString(), kRead);
}

void TestReadAloud::noEngineIsToldOnce_data()
{
    QTest::addColumn<bool>("engine");
    QTest::addColumn<int>("told");
    QTest::newRow("no engine") << false << 1;
    QTest::newRow("an engine") << true << 0;
}

void TestReadAloud::noEngineIsToldOnce()
{
    QFETCH(bool, engine);
    QFETCH(int, told);
    QStringList log;
    ReadAloud ld(
        std::make_unique<FakeSpeech>(&log, engine), [] { return QStringLiteral("好"); },
        [] { return QString(); });
    QSignalSpy spy(&ld, &ReadAloud::speechUnavailable);
    for (int press = 0; press < 4; ++press)
        ld.toggle();
    QCOMPARE(spy.count(), told);
    QCOMPARE(log.count(QStringLiteral("create")), 2); // every start still tries for a voice
}

void TestReadAloud::stopWithoutVoiceIsHarmless()
{
    QStringList log;
    ReadAloud ld(
        std::make_unique<FakeSpeech>(&log), [] { return QStringLiteral("好"); },
        [] { return QString(); });
    ld.stop();
    QVERIFY(log.isEmpty());
    QCOMPARE(ld.caption(), kRead);
    ReadAloud silent(nullptr, nullptr, nullptr);
    silent.toggle();
    silent.stop();
    QCOMPARE(silent.caption(), kStop);
}

void TestReadAloud::stopDuringTheWaitKeepsItQuiet()
{
    // The window is unloaded while the start waits for pending events: nothing may be spoken
    // after its unload step silenced the voice.
    QStringList log;
    ReadAloud ld(
        std::make_unique<FakeSpeech>(&log), [] { return QStringLiteral("好"); },
        [] { return QString(); });
    QTimer::singleShot(0, &ld, [&] { ld.stop(); });
    ld.toggle();
    QTest::qWait(20);
    QCOMPARE(log, (strings({"create", "purge"})));
}

void TestReadAloud::secondPressDuringTheWaitKeepsItQuiet()
{
    QStringList log;
    ReadAloud ld(
        std::make_unique<FakeSpeech>(&log), [] { return QStringLiteral("好"); },
        [] { return QString(); });
    QTimer::singleShot(0, &ld, [&] { ld.toggle(); });
    ld.toggle();
    QTest::qWait(20);
    QCOMPARE(ld.caption(), kRead);
    QCOMPARE(log, (strings({"create", "purge"})));
}

void TestReadAloud::deletedDuringTheWait()
{
    QStringList log;
    auto *ld = new ReadAloud(
        std::make_unique<FakeSpeech>(&log), [] { return QStringLiteral("好"); },
        [] { return QString(); });
    QTimer::singleShot(0, [ld] { delete ld; });
    ld->toggle();
    QTest::qWait(20);
    QCOMPARE(log, strings({"create"}));
}

void TestReadAloud::newEntryResetsCaptionOnly()
{
    QStringList log;
    QString entry = QStringLiteral("第一条");
    ReadAloud ld(
        std::make_unique<FakeSpeech>(&log), [&] { return entry; }, [] { return QString(); });
    ld.toggle();
    QTRY_COMPARE(log.last(), QStringLiteral("speak 第一条"));
    entry = QStringLiteral("第二条");
    ld.setCaption(kRead); // a new entry is shown while the first is read
    ld.toggle();
    QCOMPARE(ld.caption(), kStop);
    QTRY_COMPARE(log.mid(4), (strings({"create", "rate 3", "volume 100", "speak 第二条"})));
}

void TestReadAloud::endOfSpeechRestoresTheCaption()
{
    QStringList log;
    auto speech = std::make_unique<FakeSpeech>(&log);
    FakeSpeech *engine = speech.get();
    ReadAloud ld(
        std::move(speech), [] { return QStringLiteral("好"); }, [] { return QString(); });
    QSignalSpy captions(&ld, &ReadAloud::captionChanged);
    ld.toggle();
    QTRY_COMPARE(log.last(), QStringLiteral("speak 好"));
    engine->finishSpeaking();
    QCOMPARE(ld.caption(), kRead);
    QCOMPARE(captions.count(), 2);
    // The next press reads again instead of silencing a voice that has nothing left to say.
    ld.toggle();
    QCOMPARE(ld.caption(), kStop);
    QTRY_COMPARE(log.count(QStringLiteral("speak 好")), 2);
    QVERIFY(!log.contains(QStringLiteral("purge")));
}

void TestReadAloud::noSoundOutputIsToldOnce()
{
    QStringList log;
    ReadAloud ld(
        std::make_unique<FakeSpeech>(&log, true, false), [] { return QStringLiteral("好"); },
        [] { return QString(); });
    QSignalSpy spy(&ld, &ReadAloud::speechUnavailable);
    for (int press = 0; press < 3; ++press) {
        ld.toggle();
        QCOMPARE(ld.caption(), kRead); // never left on "停止" with nothing to hear
    }
    QTest::qWait(20);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), ReadAloud::noSoundText());
    QVERIFY(!log.join(QLatin1Char('|')).contains(QStringLiteral("speak")));
}

QTEST_MAIN(TestReadAloud)
#include "tst_readaloud.moc"
