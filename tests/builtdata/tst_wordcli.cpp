// The word, idiom and full-text commands of yanlan-cli end to end, on the data.db the build made.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace
{

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run cli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(YANLAN_CLI), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QStringList items(const Run &r)
{
    QStringList out;
    const QJsonArray a =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("items")).toArray();
    for (const QJsonValue &v : a)
        out << v.toString();
    return out;
}

QString shown(const Run &r)
{
    return QJsonDocument::fromJson(r.out.toUtf8())
        .object()
        .value(QStringLiteral("text"))
        .toString();
}

} // namespace

class TestWordCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void words();
    void idioms();
    void fullText();
    void errors_data();
    void errors();
};

void TestWordCli::words()
{
    Run r = cli({QStringLiteral("ci"), QStringLiteral("银行")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(!r.out.isEmpty());
    for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QCOMPARE(line, QStringLiteral("银行"));
    // The word's own reading, where py reads each character alone.
    r = cli({QStringLiteral("--json"), QStringLiteral("ci"), QStringLiteral("--show"),
             QStringLiteral("银行")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(
        shown(r).startsWith(QStringLiteral("词语： 银行\r\n\r\n拼音： yín hánɡ \r\n\r\n解释： ")),
        qPrintable(shown(r)));
    r = cli({QStringLiteral("py"), QStringLiteral("银行")});
    QCOMPARE(r.out, QStringLiteral("yín xínɡ \n"));

    r = cli({QStringLiteral("--json"), QStringLiteral("ci"), QStringLiteral("--prefix"),
             QStringLiteral("一心")});
    const QStringList prefixed = items(r);
    QVERIFY(prefixed.contains(QStringLiteral("一心一意")));
    for (const QString &w : prefixed)
        QVERIFY2(w.startsWith(QStringLiteral("一心")), qPrintable(w));

    r = cli({QStringLiteral("--json"), QStringLiteral("ci"), QStringLiteral("--contains"),
             QStringLiteral("天")});
    const QStringList containing = items(r);
    QVERIFY(containing.size() > 1000);
    QVERIFY(containing.contains(QStringLiteral("天空")) &&
            containing.contains(QStringLiteral("今天")));
    for (const QString &w : containing)
        QVERIFY2(w.contains(QStringLiteral("天")), qPrintable(w));
}

void TestWordCli::idioms()
{
    Run r = cli({QStringLiteral("--json"), QStringLiteral("cy"), QStringLiteral("一心")});
    QCOMPARE(r.exitCode, 0);
    const QStringList found = items(r);
    QVERIFY(found.contains(QStringLiteral("一心一意")));
    for (const QString &i : found)
        QVERIFY2(i.startsWith(QStringLiteral("一心")), qPrintable(i));
    r = cli({QStringLiteral("--json"), QStringLiteral("cy"), QStringLiteral("--contains"),
             QStringLiteral("天")});
    QVERIFY(items(r).contains(QStringLiteral("一手遮天")));
    r = cli({QStringLiteral("cy"), QStringLiteral("--show"), QStringLiteral("一心一意")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(
        r.out.startsWith(QStringLiteral("成语：  一心一意\n\n拼音：  yī xīn yī yì \n\n解释：  ")),
        qPrintable(r.out));
}

void TestWordCli::fullText()
{
    const Run third = cli({QStringLiteral("--json"), QStringLiteral("qw"),
                           QStringLiteral("--scope"), QStringLiteral("1"), QStringLiteral("天")});
    QCOMPARE(third.exitCode, 0);
    const Run all = cli({QStringLiteral("--json"), QStringLiteral("qw"), QStringLiteral("天")});
    QCOMPARE(all.exitCode, 0);
    // The whole table holds more than its first third, which it begins with.
    QVERIFY(items(all).size() > items(third).size());
    QCOMPARE(items(all).mid(0, int(items(third).size())), items(third));
}

void TestWordCli::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHolds");
    QTest::newRow("no word") << QStringList{QStringLiteral("ci")} << 2 << QStringLiteral("ci");
    QTest::newRow("two modes") << QStringList{QStringLiteral("ci"), QStringLiteral("--exact"),
                                              QStringLiteral("--prefix"), QStringLiteral("天")}
                               << 2 << QString();
    QTest::newRow("bad scope") << QStringList{QStringLiteral("qw"), QStringLiteral("--scope"),
                                              QStringLiteral("4"), QStringLiteral("天")}
                               << 2 << QStringLiteral("--scope");
    QTest::newRow("word not found")
        << QStringList{QStringLiteral("ci"), QStringLiteral("不是词语的'--")} << 1
        << QStringLiteral("抱歉，本电子字典中未加入你所要查找的词：不是词语的'--");
    QTest::newRow("idiom pattern") << QStringList{QStringLiteral("cy"), QStringLiteral("一*不")}
                                   << 1 << QStringLiteral("本字典中未加入此成语！");
    QTest::newRow("idiom not there")
        << QStringList{QStringLiteral("cy"), QStringLiteral("--show"), QStringLiteral("天天向上好")}
        << 1 << QStringLiteral("本字典中未加入此成语！");
    QTest::newRow("text not there")
        << QStringList{QStringLiteral("qw"), QStringLiteral("--scope"), QStringLiteral("1"),
                       QStringLiteral("不会有的文字ZZ")}
        << 1 << QStringLiteral("抱歉，本电子字典中未加入你所要查找的词语！");
}

void TestWordCli::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHolds);
    const Run r = cli(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    if (!stderrHolds.isEmpty())
        QVERIFY2(r.err.contains(stderrHolds), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestWordCli)
#include "tst_wordcli.moc"
