// The README's examples of yanlan-cli, run as they stand: every "$ " line of a ```console block is
// given to the shell (build/bin/yanlan-cli being the program under test), and what it prints,
// standard output and standard error together, must read as the lines under it. A line "…" stands
// for any number of lines, a line ending in "…" for any line that begins with the rest; blanks at
// the end of a line are not compared.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

struct Example {
    int line = 0; // in the README, for the failure message
    QString command;
    QStringList expected;
};

QList<Example> readmeExamples()
{
    QFile f(QStringLiteral(YANLAN_README));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<Example> examples;
    qsizetype indent = -1; // of the open block's fence, whose lines share it; -1 outside a block
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (indent < 0) {
            if (trimmed == QLatin1String("```console"))
                indent = lines[i].indexOf(u'`');
            continue;
        }
        if (trimmed == QLatin1String("```"))
            indent = -1;
        else if (trimmed.startsWith(QLatin1String("$ ")))
            examples.append({i + 1, trimmed.mid(2), {}});
        else if (!examples.isEmpty())
            examples.last().expected.append(lines[i].mid(indent));
    }
    return examples;
}

QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

bool lineMatches(const QString &expected, const QString &actual)
{
    if (expected.endsWith(u'…'))
        return actual.startsWith(expected.chopped(1));
    return withoutTrailingBlanks(expected) == withoutTrailingBlanks(actual);
}

bool matches(const QStringList &expected, qsizetype e, const QStringList &actual, qsizetype a)
{
    if (e == expected.size())
        return a == actual.size();
    if (expected[e] == QStringLiteral("…")) {
        for (qsizetype skip = a; skip <= actual.size(); ++skip) {
            if (matches(expected, e + 1, actual, skip))
                return true;
        }
        return false;
    }
    return a < actual.size() && lineMatches(expected[e], actual[a]) &&
           matches(expected, e + 1, actual, a + 1);
}

} // namespace

class TestReadmeExamples : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void examplesPrintWhatTheReadmeSays_data();
    void examplesPrintWhatTheReadmeSays();
};

void TestReadmeExamples::examplesPrintWhatTheReadmeSays_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");
    const QList<Example> examples = readmeExamples();
    QVERIFY2(examples.size() >= 10, "the README's examples of yanlan-cli are missing");
    for (const Example &e : examples)
        QTest::addRow("README line %d: %s", e.line, qPrintable(e.command))
            << e.command << e.expected;
}

void TestReadmeExamples::examplesPrintWhatTheReadmeSays()
{
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    QVERIFY2(command.contains(QLatin1String("build/bin/yanlan-cli")), qPrintable(command));
    // The program under test stands in for the one the README names; the shell runs in a folder
    // of its own, so that an example cannot touch the tree.
    QString program = QStringLiteral(YANLAN_CLI);
    program.replace(u'\'', QLatin1String("'\\''"));
    command.replace(QLatin1String("build/bin/yanlan-cli"), u'\'' + program + u'\'');
    QTemporaryDir dir;
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    QVERIFY(p.waitForFinished(120000));
    QString output = QString::fromUtf8(p.readAll());
    if (output.endsWith(u'\n'))
        output.chop(1);
    const QStringList actual = output.split(u'\n');
    // Trailing blank lines of the README's block are not output.
    while (!expected.isEmpty() && expected.last().trimmed().isEmpty())
        expected.removeLast();
    QVERIFY2(matches(expected, 0, actual, 0),
             qPrintable(QStringLiteral("\nthe README says:\n") + expected.join(u'\n') +
                        QStringLiteral("\nthe program printed:\n") +
                        actual.mid(0, 40).join(u'\n')));
}

QTEST_GUILESS_MAIN(TestReadmeExamples)
#include "tst_readmeexamples.moc"
