// yanlan-cli on a data.db that cannot be read: it says so, names where it looked, and exits with
// its own status, never the not-found one. The program is copied into a folder of the test's own
// so that it finds the file made here and nothing else.

#include "datadbwriter.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestCliFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void unreadableDataIsSaidAsSuch_data();
    void unreadableDataIsSaidAsSuch();
    void jsonSaysItToo();
    void readableDataStillAnswers();

private:
    // Lays out `fault` beside the copied program; returns the path of data.db there.
    QString layOut(const QString &fault);
    struct Run {
        int status = -1;
        QString out, err;
    };
    Run cli(const QStringList &args);

    QTemporaryDir m_dir;
    QString m_program;
    QByteArray m_good; // a readable data.db with one character
};

void TestCliFaults::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_program = m_dir.filePath(QStringLiteral("yanlan-cli"));
    QVERIFY(QFile::copy(QStringLiteral(YANLAN_CLI), m_program));
    const QString made = m_dir.filePath(QStringLiteral("made.db"));
    DataDbWriter w;
    QVERIFY(w.create(made, Settings::databasePassword(), Settings::characterKeys(),
                     Settings::wordKeys()));
    QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("好 hǎo⒈美。")));
    QVERIFY(w.finish());
    QFile f(made);
    QVERIFY(f.open(QIODevice::ReadOnly));
    m_good = f.readAll();
    QVERIFY(m_good.size() > 4096);
}

QString TestCliFaults::layOut(const QString &fault)
{
    const QString path = m_dir.filePath(QStringLiteral("data.db"));
    QFile::remove(path);
    if (fault == QLatin1String("missing"))
        return path;
    QByteArray bytes;
    if (fault == QLatin1String("good")) {
        bytes = m_good;
    } else if (fault == QLatin1String("truncated")) {
        bytes = m_good.left(1000);
    } else if (fault == QLatin1String("noise")) {
        bytes.resize(m_good.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + 13) % 251);
    } else if (fault == QLatin1String("wrong password")) {
        DataDbWriter w;
        w.create(path, QStringLiteral("not the key"), Settings::characterKeys(),
                 Settings::wordKeys());
        w.addZi(QStringLiteral("h好"), QStringLiteral("好 hǎo⒈美。"));
        w.finish();
        return path;
    } // "empty": a file of no bytes
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

TestCliFaults::Run TestCliFaults::cli(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("YANLAN_DATA_DIR"));
    p.setProcessEnvironment(env);
    p.start(m_program, args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void TestCliFaults::unreadableDataIsSaidAsSuch_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("args");
    for (const char *fault : {"missing", "empty", "truncated", "noise", "wrong password"}) {
        for (const char *command : {"zi 好", "ci 好", "cy --contains 好", "qw 好"}) {
            const QStringList args = QString::fromUtf8(command).split(QLatin1Char(' '));
            QTest::addRow("%s, %s", fault, qPrintable(args.first()))
                << QString::fromLatin1(fault) << args;
        }
    }
}

void TestCliFaults::unreadableDataIsSaidAsSuch()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, args);
    const QString path = layOut(fault);
    const Run r = cli(args);
    QCOMPARE(r.status, 3);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(QStringLiteral("无法读取词典数据")), qPrintable(r.err));
    QVERIFY2(r.err.contains(path), qPrintable(r.err));
    QVERIFY(!r.err.contains(QStringLiteral("没有")));
    if (fault == QLatin1String("missing")) {
        // Every place looked in, and the log line of the data library once.
        QVERIFY2(r.err.contains(
                     QDir::cleanPath(m_dir.filePath(QStringLiteral("../share/yanlan/data.db")))),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(QStringLiteral("no data file at")), 1);
    }
}

void TestCliFaults::jsonSaysItToo()
{
    const QString path = layOut(QStringLiteral("noise"));
    const Run r = cli({QStringLiteral("--json"), QStringLiteral("zi"), QStringLiteral("好")});
    QCOMPARE(r.status, 3);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(o[QStringLiteral("status")].toString(), QStringLiteral("dataUnreadable"));
    QCOMPARE(o[QStringLiteral("paths")].toArray(), QJsonArray{path});
}

void TestCliFaults::readableDataStillAnswers()
{
    layOut(QStringLiteral("good"));
    const Run r = cli({QStringLiteral("zi"), QStringLiteral("好")});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.contains(QStringLiteral("hǎo")));
}

QTEST_GUILESS_MAIN(TestCliFaults)
#include "tst_clifaults.moc"
