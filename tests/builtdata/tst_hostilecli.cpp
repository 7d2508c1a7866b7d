// Every yanlan-cli command on every hostile input, on the built data.db: each ends with an answer
// or a message and a known exit status, and the file is the same afterwards.

#include "../hostileinputs.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace
{

QByteArray checksum(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result().toHex();
}

// Each command and its options, before the input.
QList<QStringList> commands()
{
    const char *const all[] = {"zi",
                               "zi --next",
                               "py",
                               "py --char",
                               "zhuyin",
                               "zhuyin --window ci",
                               "ci --exact",
                               "ci --prefix",
                               "ci --contains",
                               "ci --show",
                               "cy --prefix",
                               "cy --contains",
                               "cy --show",
                               "qw --scope 1",
                               "pinyin",
                               "pinyin --syllable",
                               "bushou",
                               "bihua"};
    QList<QStringList> list;
    for (const char *command : all)
        list << QString::fromLatin1(command).split(QLatin1Char(' '));
    return list;
}

} // namespace

class TestHostileCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyCommandAnswers_data();
    void everyCommandAnswers();
    void standardInputTakesWhatArgumentsCannot_data();
    void standardInputTakesWhatArgumentsCannot();
    void cleanupTestCase();

private:
    QByteArray m_before;
};

void TestHostileCli::initTestCase()
{
    m_before = checksum(QStringLiteral(YANLAN_DATA_DB));
    QVERIFY(!m_before.isEmpty());
}

namespace
{

void checkAnswer(const QStringList &args, const QByteArray &input)
{
    QProcess p;
    p.start(QStringLiteral(YANLAN_CLI), args);
    p.write(input);
    p.closeWriteChannel();
    QVERIFY2(p.waitForFinished(60000), "no answer within a minute");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const int status = p.exitCode();
    const QByteArray out = p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();
    QVERIFY2(status == 0 || status == 1 || status == 2, QByteArray::number(status));
    // An answer on standard output, or a usage error that says why. A not-found (1) may be
    // quiet: the index commands answer it with their status alone, as the terminal expects.
    if (status == 0)
        QVERIFY(!out.trimmed().isEmpty());
    if (status == 2)
        QVERIFY2(!err.trimmed().isEmpty(), "a usage error without a word");
}

} // namespace

void TestHostileCli::everyCommandAnswers_data()
{
    QTest::addColumn<QStringList>("args");
    const QList<QStringList> all = commands();
    for (const QStringList &command : all) {
        for (const HostileInput &h : hostileInputs()) {
            QTest::addRow("%s: %s", qPrintable(command.join(QLatin1Char(' '))), h.name)
                << (QStringList(command) << h.text);
        }
    }
}

void TestHostileCli::everyCommandAnswers()
{
    QFETCH(QStringList, args);
    checkAnswer(args, QByteArray());
}

void TestHostileCli::standardInputTakesWhatArgumentsCannot_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    // One query a line: the batch forms read the input as lines, a NUL and all.
    for (const char *batch : {"zi -", "py -", "ci --contains -", "cy --show -"}) {
        for (const HostileInput &h : hostileInputs()) {
            QTest::addRow("%s: %s", batch, h.name)
                << QString::fromLatin1(batch).split(QLatin1Char(' ')) << h.text.toUtf8();
        }
    }
    for (const QString &window :
         {QStringLiteral("zi"), QStringLiteral("ci"), QStringLiteral("cy")}) {
        for (const HostileInput &h : hostileInputs()) {
            QTest::addRow("zhuyin --window %s: %s", qPrintable(window), h.name)
                << QStringList{QStringLiteral("zhuyin"), QStringLiteral("--window"), window,
                               QStringLiteral("-")}
                << h.text.toUtf8();
        }
    }
}

void TestHostileCli::standardInputTakesWhatArgumentsCannot()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    checkAnswer(args, input);
}

void TestHostileCli::cleanupTestCase()
{
    QCOMPARE(checksum(QStringLiteral(YANLAN_DATA_DB)), m_before);
}

QTEST_GUILESS_MAIN(TestHostileCli)
#include "tst_hostilecli.moc"
