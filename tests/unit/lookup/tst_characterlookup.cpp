#include "characterlookup.h"
#include "datadbwriter.h"
#include "formatexplanation.h"
#include "navigation.h"

#include <QTemporaryDir>
#include <QtTest>

namespace
{
const QString kPassword = QStringLiteral("fixture'pw");
const KeyPair kZiKeys{0x21, 0x43};
const QString kCrLf = QStringLiteral("\r\n");
const QString kSeparator = kCrLf + QString(16, QChar(0x2500)) + QChar(0x2014);

// Small tables in the embedded formats: enough for 好, 你, 一, 多 and a character (乙) whose
// residual count is larger than its total.
EntryTables fixtureTables()
{
    EntryTables t;
    t.attributes = AttributeTables(
        QStringLiteral(" 一乙 1 好 6 你 7 多 6 "),
        QStringLiteral("一部○(9)乙●女部○(3)好●人部亻部○(5)你●夕部○(3)多●"),
        QStringLiteral("工aaaa 好vbg "), QStringLiteral("多qqu "), QStringLiteral("一1 好531521 "));
    t.readings = QStringLiteral("一yī 好hǎo 多duō 你nǐ ");
    return t;
}
} // namespace

class TestCharacterLookup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void formatting_data();
    void formatting();
    void inputCheck_data();
    void inputCheck();
    void lookUp_data();
    void lookUp();
    void profilesJoinDifferently();
    void attributes_data();
    void attributes();
    void previousAndNext();
    void doubleClickCharacter_data();
    void doubleClickCharacter();
    void hostileInput_data();
    void hostileInput();

private:
    QTemporaryDir m_dir;
    QString m_path;
    EntryTables m_tables = fixtureTables();
};

void TestCharacterLookup::initTestCase()
{
    m_path = m_dir.filePath(QStringLiteral("data.db"));
    DataDbWriter w;
    QVERIFY(w.create(m_path, kPassword, kZiKeys, {1, 2}));
    QVERIFY(w.addZi(QStringLiteral("a一"), QStringLiteral("⒈数目。")));
    for (int i = 1; i <= 3; ++i)
        QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("好%1").arg(i)));
    QVERIFY(w.addZi(QStringLiteral("n你"), QStringLiteral("你")));
    for (int i = 1; i <= 9; ++i)
        QVERIFY(w.addZi(QStringLiteral("d多"), QStringLiteral("多%1").arg(i)));
    QVERIFY(w.addZi(QStringLiteral("银x"), QStringLiteral("not the end")));
    QVERIFY(w.addZi(QStringLiteral("y银"), QStringLiteral("银1")));
    QVERIFY(w.addZiNull(QStringLiteral("y银")));
    QVERIFY(w.addZi(QStringLiteral("y银"), QStringLiteral("银3")));
    QVERIFY(w.finish());
}

void TestCharacterLookup::formatting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    const QString b = QStringLiteral("\r\n\r\n");
    QTest::newRow("nothing to break") << QStringLiteral("甲乙。") << QStringLiteral("甲乙。");
    QTest::newRow("worked example")
        << QStringLiteral("⒈甲。⒉乙，见【丙】。【丁】")
        << b + QStringLiteral("⒈甲。") + b + QStringLiteral("⒉乙，见【丙】。") + b +
               QStringLiteral("【丁】");
    QTest::newRow("② without ①") << QStringLiteral("甲②乙③") << QStringLiteral("甲②乙③");
    QTest::newRow("⒚ is not a sense number")
        << QStringLiteral("⒈甲⒚") << b + QStringLiteral("⒈甲⒚");
    QTest::newRow("⒆ with ①") << QStringLiteral("①甲⒆乙")
                              << b + QStringLiteral("①甲") + b + QStringLiteral("⒆乙");
    QTest::newRow("⒆ without ①") << QStringLiteral("甲⒆乙") << QStringLiteral("甲⒆乙");
    QTest::newRow("见 blank 【") << QStringLiteral("见 【丙】")
                                 << QStringLiteral("见 ") + b + QStringLiteral("【丙】");
    QTest::newRow("twice") << b + QStringLiteral("⒈甲") << b + b + QStringLiteral("⒈甲");
}

void TestCharacterLookup::formatting()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(formatExplanation(text), formatted);
}

void TestCharacterLookup::inputCheck_data()
{
    QTest::addColumn<QString>("c");
    QTest::addColumn<Refusal>("refusal");
    QTest::newRow("a") << QStringLiteral("a") << Refusal::HalfWidth;
    QTest::newRow("5") << QStringLiteral("5") << Refusal::HalfWidth;
    QTest::newRow("blank") << QStringLiteral(" ") << Refusal::HalfWidth;
    QTest::newRow("?") << QStringLiteral("?") << Refusal::HalfWidth;
    QTest::newRow("full-width comma") << QStringLiteral("，") << Refusal::FullWidth;
    QTest::newRow("full-width A") << QStringLiteral("Ａ") << Refusal::FullWidth;
    QTest::newRow("toned ü (A8B9 row)") << QStringLiteral("ü") << Refusal::FullWidth;
    QTest::newRow("CR") << QStringLiteral("\r") << Refusal::LineBreak;
    QTest::newRow("LF") << QStringLiteral("\n") << Refusal::LineBreak;
    QTest::newRow("lone surrogate") << QString(QChar(0xd840)) << Refusal::OutsideCodePage;
    QTest::newRow("not in code page 936") << QStringLiteral("가") << Refusal::OutsideCodePage;
    QTest::newRow("{") << QStringLiteral("{") << Refusal::None;
    QTest::newRow("}") << QStringLiteral("}") << Refusal::None;
    QTest::newRow("~") << QStringLiteral("~") << Refusal::None;
    QTest::newRow("好") << QStringLiteral("好") << Refusal::None;
    QTest::newRow("rare ideograph") << QStringLiteral("龘") << Refusal::None;
}

void TestCharacterLookup::inputCheck()
{
    QFETCH(QString, c);
    QFETCH(Refusal, refusal);
    QCOMPARE(refusalOf(c.at(0)), refusal);
    QCOMPARE(isRefusedCharacter(c.at(0)), refusal != Refusal::None);
}

void TestCharacterLookup::lookUp_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("inputAfter");
    QTest::addColumn<QString>("explanation");
    const auto sep = kSeparator + kCrLf + kCrLf;
    const int empty = int(LookupOutcome::Kind::EmptyInput);
    const int refused = int(LookupOutcome::Kind::Refused);
    const int notFound = int(LookupOutcome::Kind::NotFound);
    const int shown = int(LookupOutcome::Kind::Shown);
    QString seven = QStringLiteral("多1");
    for (int i = 2; i <= 7; ++i)
        seven += sep + QStringLiteral("多%1").arg(i);
    // clang-format off
    QTest::newRow("empty")                << QString()              << empty    << QString()              << QString();
    QTest::newRow("letter")               << QStringLiteral("ab")   << refused  << QStringLiteral("a")    << QString();
    QTest::newRow("not in the table")     << QStringLiteral("龘")   << notFound << QStringLiteral("龘")   << QString();
    QTest::newRow("two characters typed") << QStringLiteral("你好") << shown    << QStringLiteral("你")   << QStringLiteral("你");
    QTest::newRow("three records")        << QStringLiteral("好")   << shown    << QStringLiteral("好")
        << QStringLiteral("好1") + sep + QStringLiteral("好2") + sep + QStringLiteral("好3");
    QTest::newRow("nine records, seven shown")
                                          << QStringLiteral("多")   << shown    << QStringLiteral("多")   << seven;
    // Found at either place of hanzi; the Null explanation adds no separator.
    QTest::newRow("first or second place, Null skipped")
                                          << QStringLiteral("银")   << shown    << QStringLiteral("银")
        << QStringLiteral("not the end") + sep + QStringLiteral("银1") + sep + QStringLiteral("银3");
    QTest::newRow("formatted")            << QStringLiteral("一")   << shown    << QStringLiteral("一")
        << QStringLiteral("\r\n\r\n⒈数目。");
    // clang-format on
}

void TestCharacterLookup::lookUp()
{
    QFETCH(QString, input);
    QFETCH(int, kind);
    QFETCH(QString, inputAfter);
    QFETCH(QString, explanation);
    DictionaryDb db;
    QVERIFY(db.open(m_path, kPassword) == DictionaryDb::OpenStatus::Ok);
    const LookupOutcome o =
        lookUpCharacter(db, input, LookupProfile::characterWindow(), m_tables, kZiKeys);
    QCOMPARE(int(o.kind), kind);
    QCOMPARE(o.input, inputAfter);
    QCOMPARE(o.entry.explanation, explanation);
    switch (o.kind) {
    case LookupOutcome::Kind::EmptyInput:
        QCOMPARE(o.notice->text, QStringLiteral("请输入要查询的字！"));
        QCOMPARE(o.notice->title, QStringLiteral("查询"));
        QCOMPARE(o.notice->icon, Notice::Icon::Error);
        break;
    case LookupOutcome::Kind::NotFound:
        QCOMPARE(o.notice->text, QStringLiteral("没有找到你所要查找的字！\r\n") +
                                     LookupProfile::characterWindow().notFoundSecondLine);
        QCOMPARE(o.notice->icon, Notice::Icon::Warning);
        break;
    case LookupOutcome::Kind::Refused:
        QVERIFY(!o.notice);
        break;
    case LookupOutcome::Kind::Shown:
        QCOMPARE(o.entry.character, inputAfter);
        break;
    }
}

void TestCharacterLookup::profilesJoinDifferently()
{
    DictionaryDb db;
    QVERIFY(db.open(m_path, kPassword) == DictionaryDb::OpenStatus::Ok);
    // The pinyin index: one line break after the separator, and no input check.
    LookupOutcome o =
        lookUpCharacter(db, QStringLiteral("好"), LookupProfile::pinyinIndex(), m_tables, kZiKeys);
    QVERIFY(o.entry.explanation.startsWith(QStringLiteral("好1") + kSeparator + kCrLf +
                                           QStringLiteral("好2")));
    // The stroke index only takes records that end with the character.
    o = lookUpCharacter(db, QStringLiteral("银"), LookupProfile::strokeIndex(), m_tables, kZiKeys);
    QCOMPARE(o.entry.explanation,
             QStringLiteral("银1") + kSeparator + kCrLf + kCrLf + QStringLiteral("银3"));
    o = lookUpCharacter(db, QStringLiteral("龘"), LookupProfile::radicalIndex(), m_tables, kZiKeys);
    QCOMPARE(o.kind, LookupOutcome::Kind::NotFound);
    QVERIFY(o.notice->text.endsWith(LookupProfile::radicalIndex().notFoundSecondLine));
    // A database that cannot be read gives the not-found message, not a crash.
    DictionaryDb closed;
    o = lookUpCharacter(closed, QStringLiteral("好"), LookupProfile::characterWindow(), m_tables,
                        kZiKeys);
    QCOMPARE(o.kind, LookupOutcome::Kind::NotFound);
}

void TestCharacterLookup::attributes_data()
{
    QTest::addColumn<QString>("c");
    QTest::addColumn<QStringList>("boxes"); // Text2(0) … Text2(6)
    QTest::newRow("好") << QStringLiteral("好")
                        << QStringList{QStringLiteral("女"),          QStringLiteral("3"),
                                       QStringLiteral("6"),           QStringLiteral("vbg"),
                                       QStringLiteral("hǎo"),         QStringLiteral("3"),
                                       QStringLiteral("折撇横折竖横")};
    QTest::newRow("你") << QStringLiteral("你")
                        << QStringList{QStringLiteral("亻|人"),
                                       QStringLiteral("5"),
                                       QStringLiteral("7"),
                                       QString(),
                                       QStringLiteral("nǐ"),
                                       QStringLiteral("2"),
                                       QString()};
    QTest::newRow("second input-code part") << QStringLiteral("多")
                                            << QStringList{QStringLiteral("夕"),
                                                           QStringLiteral("3"),
                                                           QStringLiteral("6"),
                                                           QStringLiteral("qqu"),
                                                           QStringLiteral("duō"),
                                                           QStringLiteral("3"),
                                                           QString()};
    QTest::newRow("radical of its own group")
        << QStringLiteral("一")
        << QStringList{
               QString(), QString(),           QStringLiteral("1"), QString(), QStringLiteral("yī"),
               QString(), QStringLiteral("横")};
    QTest::newRow("residual larger than total") << QStringLiteral("乙")
                                                << QStringList{QStringLiteral("一"),
                                                               QStringLiteral("9"),
                                                               QStringLiteral("1"),
                                                               QString(),
                                                               QString(),
                                                               QStringLiteral("-8"),
                                                               QString()};
    QTest::newRow("unknown") << QStringLiteral("龘") << QStringList(7, QString());
}

void TestCharacterLookup::attributes()
{
    QFETCH(QString, c);
    QFETCH(QStringList, boxes);
    const auto got = characterAttributes(c, m_tables);
    QCOMPARE(QStringList(got.begin(), got.end()), boxes);
}

void TestCharacterLookup::previousAndNext()
{
    DictionaryDb db;
    QVERIFY(db.open(m_path, kPassword) == DictionaryDb::OpenStatus::Ok);
    const auto lookUp = [&](const QString &c) {
        return lookUpCharacter(db, c, LookupProfile::characterWindow(), m_tables, kZiKeys);
    };
    // After the three records of 好, next is the record after the third one.
    lookUp(QStringLiteral("好"));
    StepOutcome s = stepRecord(db, StepDirection::Next);
    QCOMPARE(s.kind, StepOutcome::Kind::Character);
    QCOMPARE(s.character, QStringLiteral("你"));
    // Previous leaves the entry: the record before the first of 好's.
    lookUp(QStringLiteral("好"));
    QCOMPARE(stepRecord(db, StepDirection::Previous).character, QStringLiteral("一"));
    // More than seven records: next shows the same character again, previous leaves it.
    lookUp(QStringLiteral("多"));
    QCOMPARE(stepRecord(db, StepDirection::Next).character, QStringLiteral("多"));
    lookUp(QStringLiteral("多"));
    QCOMPARE(stepRecord(db, StepDirection::Previous).character, QStringLiteral("你"));

    // Previous on the first record, twice: the message each time; then next leaves the edge.
    lookUp(QStringLiteral("一"));
    for (int i = 0; i < 2; ++i) {
        s = stepRecord(db, StepDirection::Previous);
        QCOMPARE(s.kind, StepOutcome::Kind::Edge);
        QCOMPARE(s.notice.text, QStringLiteral("已到字典的第一条记录！"));
        QCOMPARE(s.notice.title, QStringLiteral("查看"));
    }
    QCOMPARE(stepRecord(db, StepDirection::Next).character, QStringLiteral("一"));

    lookUp(QStringLiteral("银"));
    s = stepRecord(db, StepDirection::Next);
    QCOMPARE(s.kind, StepOutcome::Kind::Edge);
    QCOMPARE(s.notice.text, QStringLiteral("已到字典的结尾处！"));
    QCOMPARE(stepRecord(db, StepDirection::Next).kind, StepOutcome::Kind::Edge);
}

void TestCharacterLookup::doubleClickCharacter_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("character");
    // "⒈好 a，\r\n多"
    QTest::newRow("sense number") << 0 << QString();
    QTest::newRow("character") << 1 << QStringLiteral("好");
    QTest::newRow("blank") << 2 << QString();
    QTest::newRow("Latin letter") << 3 << QString();
    QTest::newRow("full-width comma") << 4 << QString();
    QTest::newRow("line break") << 5 << QString();
    QTest::newRow("last character") << 7 << QStringLiteral("多");
    QTest::newRow("after the end") << 8 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestCharacterLookup::doubleClickCharacter()
{
    QFETCH(int, caret);
    QFETCH(QString, character);
    QCOMPARE(characterAtCaret(QStringLiteral("⒈好 a，\r\n多"), caret), character);
}

void TestCharacterLookup::hostileInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("lone high surrogate") << QString(QChar(0xd840));
    QTest::newRow("surrogate pair") << QStringLiteral("𠀀");
    QTest::newRow("control character") << QString(QChar(0x01));
    QTest::newRow("pattern characters") << QStringLiteral("*?#[!");
    QTest::newRow("100,000 characters") << QString(100000, QChar(0x4e00));
}

void TestCharacterLookup::hostileInput()
{
    QFETCH(QString, input);
    DictionaryDb db;
    QVERIFY(db.open(m_path, kPassword) == DictionaryDb::OpenStatus::Ok);
    // Every profile, including those that take the input as written, answers without a crash.
    for (const LookupProfile &p : {LookupProfile::characterWindow(), LookupProfile::pinyinIndex(),
                                   LookupProfile::strokeIndex()}) {
        const LookupOutcome o = lookUpCharacter(db, input, p, m_tables, kZiKeys);
        QVERIFY(o.kind != LookupOutcome::Kind::EmptyInput);
    }
    QCOMPARE(formatExplanation(input).size() >= input.size(), true);
    for (int caret : {0, int(input.size()) - 1, int(input.size())})
        characterAtCaret(input, caret);
}

QTEST_GUILESS_MAIN(TestCharacterLookup)
#include "tst_characterlookup.moc"
