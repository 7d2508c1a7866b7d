#include "history.h"
#include "userfiles.h"
#include "wordlist.h"
#include "wordlistcsv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(WordListEntry)

// The files kept for the reader: history and word list by their rules, damaged files set aside
// and said once, two running copies writing at once, and the word list's CSV both ways.
class TestUserFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void historyKeepsTheLastWithoutRepeats();
    void historyWrittenLaterAndMerged();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void partlyReadableFileKeepsWhatItCan_data();
    void partlyReadableFileKeepsWhatItCan();
    void twoCopiesWritingAtOnce_data();
    void twoCopiesWritingAtOnce();
    void wordListAddsAndRemoves();
    void csvRoundTrip_data();
    void csvRoundTrip();
    void csvOpensWithAnkiHeaders();
    void hostileCsv_data();
    void hostileCsv();
    void settingsKeepTheirBounds();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    // The files of the folder whose names start with prefix.
    QStringList filesStartingWith(const QString &prefix) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace
{
QStringList strings(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

const QDateTime kT0 = QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC);

HistoryEntry::Kind character = HistoryEntry::Kind::Character;
HistoryEntry::Kind word = HistoryEntry::Kind::Word;

QStringList texts(const QList<HistoryEntry> &entries)
{
    QStringList all;
    for (const HistoryEntry &e : entries)
        all << e.text;
    return all;
}

QStringList words(const QList<WordListEntry> &entries)
{
    QStringList all;
    for (const WordListEntry &e : entries)
        all << e.word;
    return all;
}

QString asideName(const QString &stem)
{
    return stem + QStringLiteral("-damaged-") + QDate::currentDate().toString(Qt::ISODate) +
           QStringLiteral(".json");
}

// A child process of this test writing one kind of file: see main().
QProcess *startWriter(const QString &kind, const QString &folder, const QString &prefix)
{
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("YANLAN_TEST_WRITER"), kind + QLatin1Char('|') + folder +
                                                         QLatin1Char('|') + prefix);
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}

constexpr int kWritesEach = 25;
} // namespace

void TestUserFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestUserFiles::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray TestUserFiles::read(const QString &name) const
{
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList TestUserFiles::filesStartingWith(const QString &prefix) const
{
    return QDir(m_dir->path()).entryList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name);
}

void TestUserFiles::historyKeepsTheLastWithoutRepeats()
{
    History history(path(QStringLiteral("history.json")));
    history.record(QStringLiteral("好"), character, kT0);
    history.record(QStringLiteral("好"), character, kT0.addSecs(5));
    history.record(QStringLiteral("好"), word, kT0.addSecs(6)); // another kind is another look-up
    history.record(QStringLiteral("银行"), word, kT0.addSecs(7));
    history.record(QStringLiteral("好"), character, kT0.addSecs(8));
    QList<HistoryEntry> all = history.entries();
    QCOMPARE(texts(all), strings({"好", "好", "银行", "好"}));
    // A repeat in a row moves the time only.
    QCOMPARE(all.first().time, kT0.addSecs(5));

    for (int i = 0; i < History::kKept + 10; ++i)
        history.record(QStringLiteral("词%1").arg(i), word, kT0.addSecs(100 + i));
    QVERIFY(history.flush());
    all = History(path(QStringLiteral("history.json"))).entries();
    QCOMPARE(all.size(), History::kKept);
    QCOMPARE(all.first().text, QStringLiteral("词10"));
    QCOMPARE(all.last().text, QStringLiteral("词%1").arg(History::kKept + 9));

    // Nothing that no look-up could be is kept.
    history.record(QString(), word);
    history.record(QStringLiteral("好\n坏"), word);
    history.record(QString(History::kLongestText + 1, QChar(0x597d)), word);
    QCOMPARE(history.entries().size(), History::kKept);
}

void TestUserFiles::historyWrittenLaterAndMerged()
{
    // Two objects on one file stand for two running copies of the program.
    History first(path(QStringLiteral("history.json")));
    History second(path(QStringLiteral("history.json")));
    first.setWriteDelay(20);
    first.record(QStringLiteral("好"), character, kT0);
    QVERIFY(!QFile::exists(path(QStringLiteral("history.json")))); // not at once
    QTRY_VERIFY(QFile::exists(path(QStringLiteral("history.json"))));
    second.record(QStringLiteral("银行"), word, kT0.addSecs(2));
    first.record(QStringLiteral("天"), character, kT0.addSecs(1));
    QVERIFY(second.flush());
    QVERIFY(first.flush());
    // In time order, whoever wrote last.
    QCOMPARE(texts(History(path(QStringLiteral("history.json"))).entries()),
             strings({"好", "天", "银行"}));
    QCOMPARE(texts(second.entries()), strings({"好", "天", "银行"}));
}

void TestUserFiles::damagedFileIsSetAside_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    const QByteArray history =
        R"({"format":"yanlan-history","version":1,"entries":[{"text":"好","kind":"character",)"
        R"("time":"2026-12-14T09:30:00.000Z"}]})";
    const QByteArray wordList =
        R"({"format":"yanlan-wordlist","version":1,"words":[{"word":"银行","reading":"yín",)"
        R"("sense":"金融机构。","added":"2026-12-14"}]})";
    QTest::newRow("history cut short") << "history" << history.left(history.size() / 2)
                                       << "不完整或已损坏";
    QTest::newRow("history empty") << "history" << QByteArray() << "不完整或已损坏";
    QTest::newRow("history garbage")
        << "history" << QByteArray("\x00\xff\xfe garbage \x01", 14) << "不完整或已损坏";
    QTest::newRow("history not an object") << "history" << QByteArray("[1, 2, 3]")
                                           << "不完整或已损坏";
    QTest::newRow("history of a newer version")
        << "history" << QByteArray(history).replace("\"version\":1", "\"version\":7")
        << "较新版本";
    QTest::newRow("word list cut short") << "wordlist" << wordList.left(40) << "不完整或已损坏";
    QTest::newRow("word list of another program")
        << "wordlist" << QByteArray(wordList).replace("yanlan-wordlist", "other-list")
        << "不是这个程序的文件";
}

void TestUserFiles::damagedFileIsSetAside()
{
    QFETCH(QString, stem);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const QString name = stem + QStringLiteral(".json");
    write(name, bytes);
    const QByteArray keptSettings = R"({"format":"yanlan-settings","version":1,"entryTextSize":14})";
    write(QStringLiteral("settings.json"), keptSettings);

    {
        UserFiles files(m_dir->path());
        QVERIFY(files.history().entries().isEmpty());
        QVERIFY(files.wordList().entries().isEmpty());
        // Nothing else the reader kept is touched.
        QCOMPARE(files.settings().entryTextSize(), 14.0);
        const QStringList notices = files.takeNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(asideName(stem)), qPrintable(notices.first()));
        QVERIFY2(notices.first().contains(why), qPrintable(notices.first()));
        QVERIFY(files.takeNotices().isEmpty()); // said once
        // The file is kept as it was, beside a fresh one.
        QCOMPARE(read(asideName(stem)), bytes);
        QVERIFY(!QFile::exists(path(name)));
        files.history().record(QStringLiteral("好"), character);
        QVERIFY(files.history().flush());
        QVERIFY(files.wordList().add({QStringLiteral("天空"), {}, {}, QDate(2026, 12, 14)}));
    }
    QCOMPARE(read(QStringLiteral("settings.json")), keptSettings);
    UserFiles again(m_dir->path());
    QVERIFY(again.takeNotices().isEmpty());
    QCOMPARE(texts(again.history().entries()), strings({"好"}));
    QCOMPARE(words(again.wordList().entries()), strings({"天空"}));

    // A second damaged file on the same day keeps the first one's copy.
    write(name, bytes);
    UserFiles third(m_dir->path());
    QCOMPARE(third.takeNotices().size(), 1);
    QCOMPARE(filesStartingWith(stem + QStringLiteral("-damaged-")).size(), 2);
}

void TestUserFiles::partlyReadableFileKeepsWhatItCan_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("history") << "history"
                             << QByteArray(R"({"format":"yanlan-history","version":1,"entries":[
        {"text":"好","kind":"character","time":"2026-12-14T09:30:00.000Z"},
        {"text":"坏","kind":"no such kind","time":"2026-12-14T09:31:00.000Z"},
        {"text":"","kind":"word","time":"2026-12-14T09:32:00.000Z"},
        {"text":"天","kind":"character","time":"yesterday"},
        "not an entry",
        {"text":"银行","kind":"word","time":"2026-12-14T09:33:00.000Z"}]})")
                             << strings({"好", "银行"});
    QTest::newRow("word list") << "wordlist"
                               << QByteArray(R"({"format":"yanlan-wordlist","version":1,"words":[
        {"word":"银行","reading":"yín hánɡ","sense":"金融机构。","added":"2026-12-14"},
        {"word":"bank","reading":"","sense":"","added":"2026-12-14"},
        {"word":"天空","reading":"","sense":"","added":"someday"},
        {"word":"一心","reading":"yī xīn","sense":"","added":"2026-12-13"}]})")
                               << strings({"银行", "一心"});
}

void TestUserFiles::partlyReadableFileKeepsWhatItCan()
{
    QFETCH(QString, stem);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, kept);
    write(stem + QStringLiteral(".json"), bytes);
    {
        UserFiles files(m_dir->path());
        const QStringList notices = files.takeNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("有些记录无法读取")),
                 qPrintable(notices.first()));
        QCOMPARE(read(asideName(stem)), bytes);
    }
    // The readable part was written back: the next start finds nothing wrong.
    UserFiles again(m_dir->path());
    QVERIFY(again.takeNotices().isEmpty());
    const QStringList found = stem == QLatin1String("history") ? texts(again.history().entries())
                                                               : words(again.wordList().entries());
    QCOMPARE(found, kept);
}

void TestUserFiles::twoCopiesWritingAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("history") << "history";
    QTest::newRow("word list") << "wordlist";
}

void TestUserFiles::twoCopiesWritingAtOnce()
{
    QFETCH(QString, kind);
    // Four processes read, change and write the one file as fast as they can.
    const QStringList prefixes = strings({"甲", "乙", "丙", "丁"});
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString &prefix : prefixes)
        writers.emplace_back(startWriter(kind, m_dir->path(), prefix));
    for (auto &w : writers) {
        QVERIFY(w->waitForFinished(60000));
        QCOMPARE(w->exitCode(), 0);
    }
    UserFiles files(m_dir->path());
    QVERIFY(files.takeNotices().isEmpty());
    QStringList found = kind == QLatin1String("history") ? texts(files.history().entries())
                                                         : words(files.wordList().entries());
    QStringList expected;
    for (const QString &prefix : prefixes)
        for (int i = 0; i < kWritesEach; ++i)
            expected << prefix + QString::number(i);
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void TestUserFiles::wordListAddsAndRemoves()
{
    WordList list(path(QStringLiteral("wordlist.json")));
    QSignalSpy changed(&list, &WordList::changed);
    QVERIFY(list.add({QStringLiteral("银行"), QStringLiteral("yín hánɡ"),
                      QStringLiteral("金融机构。"), QDate(2026, 12, 14)}));
    QVERIFY(!list.add({QStringLiteral("银行"), {}, {}, {}})); // once only
    QVERIFY(!list.add({QStringLiteral("bank"), {}, {}, {}})); // no Chinese, no word
    QVERIFY(!list.add({QStringLiteral(" \x01\u202e "), {}, {}, {}}));
    QVERIFY(list.add({QStringLiteral("\u202e天\x07空 "), QStringLiteral("tiān\nkōnɡ"), {}, {}}));
    QCOMPARE(changed.count(), 2);
    const QList<WordListEntry> all = WordList(path(QStringLiteral("wordlist.json"))).entries();
    QCOMPARE(words(all), strings({"银行", "天空"}));
    QCOMPARE(all.at(1).reading, QStringLiteral("tiānkōnɡ"));
    QCOMPARE(all.at(1).added, QDate::currentDate());
    QVERIFY(list.contains(QStringLiteral("银行")));
    QVERIFY(list.remove(QStringLiteral("银行")));
    QVERIFY(!list.remove(QStringLiteral("银行")));
    QCOMPARE(words(WordList(path(QStringLiteral("wordlist.json"))).entries()),
             strings({"天空"}));
}

void TestUserFiles::csvRoundTrip_data()
{
    QTest::addColumn<QList<WordListEntry>>("entries");
    const QDate day(2026, 12, 14);
    QTest::newRow("plain") << QList<WordListEntry>{
        {QStringLiteral("银行"), QStringLiteral("yín hánɡ"),
         QStringLiteral("办理存款、贷款、汇兑、储蓄等业务的金融机构。"), day},
        {QStringLiteral("好"), QStringLiteral("hǎo"), QString(), day.addDays(-3)}};
    QTest::newRow("separators and quotes") << QList<WordListEntry>{
        {QStringLiteral("东西"), QStringLiteral("dōnɡ, xī"),
         QStringLiteral("东边和西边，\"从东到西\"；方向"), day}};
    QTest::newRow("what a spreadsheet would run") << QList<WordListEntry>{
        {QStringLiteral("一心"), QStringLiteral("=1+1"), QStringLiteral("@SUM(A1)"), day},
        {QStringLiteral("天天"), QStringLiteral("-2"), QStringLiteral("+3"), day}};
    QTest::newRow("what looks like a header") << QList<WordListEntry>{
        {QStringLiteral("#好"), QString(), QStringLiteral(" 前后有空格 "), day}};
    QTest::newRow("none") << QList<WordListEntry>{};
}

void TestUserFiles::csvRoundTrip()
{
    QFETCH(QList<WordListEntry>, entries);
    WordList list(path(QStringLiteral("wordlist.json")));
    QCOMPARE(list.addAll(entries).added, int(entries.size()));
    const QByteArray csv = wordListToCsv(list.entries());
    // Exported and imported into an empty list: the same list, field for field.
    const CsvWords read = wordListFromCsv(csv);
    QCOMPARE(read.skipped, 0);
    WordList other(path(QStringLiteral("other.json")));
    QCOMPARE(other.addAll(read.entries).added, int(entries.size()));
    QCOMPARE(other.entries(), list.entries());
    // A formula never starts a field of the file.
    for (const QByteArray &line : csv.split('\n')) {
        for (const QByteArray &field : line.split(','))
            QVERIFY2(field.isEmpty() || !QByteArray("=+-@").contains(field.at(0)), line);
    }
}

void TestUserFiles::csvOpensWithAnkiHeaders()
{
    const QByteArray csv = wordListToCsv(
        {{QStringLiteral("银行"), QStringLiteral("yín hánɡ"), QStringLiteral("金融机构。"),
          QDate(2026, 12, 14)}});
    QCOMPARE(QString::fromUtf8(csv),
             QStringLiteral("#separator:Comma\r\n#html:false\r\n#columns:词语,拼音,释义,加入日期\r\n"
                            "银行,yín hánɡ,金融机构。,2026-12-14\r\n"));
}

void TestUserFiles::hostileCsv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("skipped");
    const QByteArray many = QString(100000, QChar(0x597d)).toUtf8();
    QTest::newRow("empty") << QByteArray() << QStringList() << 0;
    QTest::newRow("headers only") << QByteArray("#separator:Comma\n#columns:a,b\n")
                                  << QStringList() << 0;
    QTest::newRow("100,000 characters in a field")
        << many + ",hǎo\n银行,yín\n" << strings({"银行"}) << 1;
    QTest::newRow("100,000 characters after an unclosed quote")
        << "\"" + many + "\n银行,yín\n" << strings({"银行"}) << 1;
    QTest::newRow("an unclosed quote") << QByteArray("银行,yín\n\"天空,tiān\n一心,yī\n")
                                       << strings({"银行", "一心"}) << 1;
    QByteArray plain;
    QStringList plainWords;
    for (int i = 0; i < 100; ++i) {
        plain += QStringLiteral("词%1,x\n").arg(i).toUtf8();
        plainWords << QStringLiteral("词%1").arg(i);
    }
    QTest::newRow("an unclosed quote before many lines")
        << "\"天,never closed\n" + plain << plainWords << 1;
    QTest::newRow("control characters")
        << QByteArrayLiteral("\x01\xe5\xa5\xbd\x1b[2J\xe4\xba\xba\x07,\x7fhao\x00,\x0c\n")
        << strings({"好[2J人"}) << 0;
    QTest::newRow("a quote inside a field") << QByteArray("银\"行,yín\n") << strings({"银\"行"})
                                            << 0;
    QTest::newRow("no Chinese word") << QByteArray("=HYPERLINK(\"http://x\"),a\nbank,b\n")
                                     << QStringList() << 2;
    QTest::newRow("a header row") << QByteArray("词语,拼音,释义,加入日期\n银行,yín,,2026-12-14\n")
                                  << strings({"银行"}) << 0;
    QTest::newRow("an English header row") << QByteArray("Word,Reading\r\n好,hǎo\r\n")
                                           << strings({"好"}) << 0;
    QTest::newRow("byte order mark and semicolons")
        << QByteArray("\xef\xbb\xbf#separator:Semicolon\n银行;yín hánɡ;机构,银行;2026-12-14\n")
        << strings({"银行"}) << 0;
    QTest::newRow("not UTF-8") << QByteArray("\xd2\xf8\xd0\xd0,yin\n") << QStringList() << 1;
    QTest::newRow("more fields than four") << QByteArray("天,a,b,2026-12-14,e,f,g\n")
                                           << strings({"天"}) << 0;
}

void TestUserFiles::hostileCsv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QFETCH(int, skipped);
    const CsvWords read = wordListFromCsv(bytes);
    QCOMPARE(::words(read.entries), words);
    QCOMPARE(read.skipped, skipped);
    // What is read is kept as text and nothing else.
    WordList list(path(QStringLiteral("wordlist.json")));
    QCOMPARE(list.addAll(read.entries).added, int(words.size()));
    for (const WordListEntry &e : list.entries()) {
        QVERIFY(e.word.size() <= WordList::kLongestWord);
        QVERIFY(e.sense.size() <= WordList::kLongestSense);
        QVERIFY(e.added.isValid());
    }
}

void TestUserFiles::settingsKeepTheirBounds()
{
    {
        UserSettings settings(path(QStringLiteral("settings.json")));
        QVERIFY(!settings.selectionLookUp()); // off at first
        QCOMPARE(settings.entryTextSize(), 0.0);
        settings.setSelectionLookUp(true);
        settings.setEntryTextSize(1000);
    }
    UserSettings again(path(QStringLiteral("settings.json")));
    QVERIFY(again.selectionLookUp());
    QCOMPARE(again.entryTextSize(), UserSettings::kLargestText);
    again.setEntryTextSize(-3);
    QCOMPARE(again.entryTextSize(), 0.0);
}

// The child process of twoCopiesWritingAtOnce: YANLAN_TEST_WRITER=KIND|FOLDER|PREFIX adds
// kWritesEach entries, each written at once.
static int writeAsAChild(const QString &order)
{
    const QStringList parts = order.split(QLatin1Char('|'));
    if (parts.size() != 3)
        return 2;
    const QDir folder(parts.at(1));
    for (int i = 0; i < kWritesEach; ++i) {
        const QString text = parts.at(2) + QString::number(i);
        if (parts.at(0) == QLatin1String("history")) {
            History history(folder.filePath(QStringLiteral("history.json")));
            history.record(text, HistoryEntry::Kind::Word, kT0.addSecs(i));
            if (!history.flush())
                return 1;
        } else {
            WordList list(folder.filePath(QStringLiteral("wordlist.json")));
            if (!list.add({text, {}, {}, QDate(2026, 12, 14)}))
                return 1;
        }
    }
    return 0;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("YANLAN_TEST_WRITER"))
        return writeAsAChild(qEnvironmentVariable("YANLAN_TEST_WRITER"));
    TestUserFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userfiles.moc"
