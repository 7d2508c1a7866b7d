// Every yanlan-cli command form on every hostile input, on the built data.db: one process a form,
// with every input a line of its standard input, so that data.db is opened (and its key derived)
// once a form. Each line gets one answer, in order, with a known status; the process ends with a
// known exit status; the file is the same afterwards. What only a process argument can carry
// (words that look like options) is the parser's to handle: tst_cliarguments and its fuzzer.

#include "../hostileinputs.h"
#include "cliarguments.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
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

// Each command with its options, before the "-" that reads standard input.
QList<QStringList> commandForms()
{
    const char *const all[] = {"zi",
                               "zi --next",
                               "zi --previous",
                               "py",
                               "py --char",
                               "zhuyin",
                               "zhuyin --window ci",
                               "zhuyin --window cy",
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
                               "bushou --residual 3",
                               "bushou --total 6",
                               "bushou --group",
                               "bihua",
                               "shouxie"};
    QList<QStringList> list;
    for (const char *form : all)
        list << QString::fromLatin1(form).split(QLatin1Char(' '));
    return list;
}

// A line of standard input is bytes: a lone surrogate comes as the three bytes that UTF-8 would
// give it, which are no valid UTF-8.
QByteArray lineBytes(const QString &text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const bool paired =
            QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (QChar::isSurrogate(u) && !paired) {
            out += char(0xe0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3f));
            out += char(0x80 | (u & 0x3f));
        } else {
            out += text.mid(i, paired ? 2 : 1).toUtf8();
            i += paired ? 1 : 0;
        }
    }
    return out;
}

} // namespace

class TestHostileCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyFormIsHere();
    void everyLineIsAnswered_data();
    void everyLineIsAnswered();
    void cleanupTestCase();

private:
    QByteArray m_before;
};

void TestHostileCli::initTestCase()
{
    m_before = checksum(QStringLiteral(YANLAN_DATA_DB));
    QVERIFY(!m_before.isEmpty());
}

// A command or an option added to the grammar gets its hostile run here.
void TestHostileCli::everyFormIsHere()
{
    const QList<QStringList> forms = commandForms();
    for (const CliCommand &c : cliCommands()) {
        QStringList words;
        for (const QStringList &form : forms) {
            if (form.first() == c.name)
                words += form;
        }
        QVERIFY2(!words.isEmpty(), qPrintable(c.name));
        for (const CliOption &o : c.options)
            QVERIFY2(words.contains(o.name), qPrintable(c.name + u' ' + o.name));
    }
}

void TestHostileCli::everyLineIsAnswered_data()
{
    QTest::addColumn<QStringList>("form");
    for (const QStringList &form : commandForms())
        QTest::newRow(qPrintable(form.join(u' '))) << form;
}

void TestHostileCli::everyLineIsAnswered()
{
    QFETCH(QStringList, form);
    const QList<HostileInput> inputs = hostileInputs();
    QByteArray input;
    for (const HostileInput &h : inputs)
        input += lineBytes(h.text) + '\n';

    QProcess p;
    p.start(QStringLiteral(YANLAN_CLI),
            QStringList{QStringLiteral("--json")} + form + QStringList{QStringLiteral("-")});
    p.write(input);
    p.closeWriteChannel();
    QVERIFY2(p.waitForFinished(300000), "no answer within five minutes");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == 0 || p.exitCode() == 1, QByteArray::number(p.exitCode()));

    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    QCOMPARE(lines.size(), inputs.size() + 1); // the last line ends, with nothing after it
    QVERIFY(lines.last().isEmpty());
    const QStringList answers = {QStringLiteral("found"), QStringLiteral("notFound"),
                                 QStringLiteral("refused"), QStringLiteral("edge")};
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const QJsonObject o = QJsonDocument::fromJson(lines[i]).object();
        const QString status = o[QStringLiteral("status")].toString();
        QVERIFY2(answers.contains(status),
                 qPrintable(QString::fromLatin1(inputs[i].name) + QStringLiteral(": ") +
                            QString::fromUtf8(lines[i].left(200))));
        if (status != QLatin1String("found"))
            QVERIFY2(!o[QStringLiteral("message")].toString().isEmpty(), inputs[i].name);
    }
}

void TestHostileCli::cleanupTestCase()
{
    QCOMPARE(checksum(QStringLiteral(YANLAN_DATA_DB)), m_before);
}

QTEST_GUILESS_MAIN(TestHostileCli)
#include "tst_hostilecli.moc"
