// Every command's --json answers against the README's table of commands, fields and statuses:
// each answer is one object with exactly the fields the table gives its command and status, of
// the kinds it says. Found, not found, refused, empty, at the edge, a usage error, and data.db
// missing (from a copy of the program that has none beside it, nor a handwriting model), on the
// built data. The history and the word list are kept in a folder of the test's own.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// One row of the README's table: the command forms ("zi", "ci --show"; empty for "every
// command"), a status, and each field with its kind ("text", "number", "list" of texts,
// "records": a list of objects; "optional" for a text that only some answers carry).
struct SchemaRow {
    QList<QStringList> forms;
    QString status;
    QMap<QString, QString> fields;
};

QString unquoted(QString cell)
{
    return cell.remove(u'`').trimmed();
}

QList<SchemaRow> readmeSchema(QString *problem)
{
    QFile f(QStringLiteral(YANLAN_README));
    if (!f.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("no README");
        return {};
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    const qsizetype head =
        lines.indexOf(QStringLiteral("| command | status | fields beside `status` |"));
    if (head < 0) {
        *problem = QStringLiteral("the README has no table of commands, statuses and fields");
        return {};
    }
    QList<SchemaRow> rows;
    for (qsizetype i = head + 2; i < lines.size() && lines[i].startsWith(u'|'); ++i) {
        const QStringList cells = lines[i].split(u'|');
        if (cells.size() != 5) {
            *problem = QStringLiteral("a row of three cells: ") + lines[i];
            return {};
        }
        SchemaRow row;
        if (unquoted(cells[1]) != QLatin1String("every command")) {
            for (const QString &form : cells[1].split(u',', Qt::SkipEmptyParts))
                row.forms << unquoted(form).split(u' ');
        }
        row.status = unquoted(cells[2]);
        static const QRegularExpression field(
            QStringLiteral("`(\\w+)`(?: \\((number|list|records|optional)\\))?"));
        for (auto it = field.globalMatch(cells[3]); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            row.fields[m.captured(1)] = m.hasCaptured(2) ? m.captured(2) : QStringLiteral("text");
        }
        rows << row;
    }
    return rows;
}

// The row for a command line and a status: the one whose form has the most words of the command
// line, a row for every command last.
const SchemaRow *rowFor(const QList<SchemaRow> &rows, const QStringList &args,
                        const QString &status)
{
    const SchemaRow *best = nullptr;
    qsizetype bestWords = -1;
    for (const SchemaRow &row : rows) {
        if (row.status != status)
            continue;
        if (row.forms.isEmpty() && bestWords < 0) {
            best = &row;
            bestWords = 0;
        }
        for (const QStringList &form : row.forms) {
            bool all = form.first() == args.first();
            for (const QString &word : form)
                all = all && args.contains(word);
            if (all && form.size() > bestWords) {
                best = &row;
                bestWords = form.size();
            }
        }
    }
    return best;
}

struct Run {
    int exitCode = -1;
    QString out, err;
};

Run cli(const QString &program, const QStringList &args, const QByteArray &input, bool withoutData,
        const QString &keptFolder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("YANLAN_DATA_DIR"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), keptFolder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), keptFolder);
    if (withoutData) // the handwriting model is data too
        env.insert(QStringLiteral("YANLAN_HANDWRITING_MODEL"),
                   QFileInfo(program).dir().filePath(QStringLiteral("handwriting.model")));
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The words of a command line; "" is an empty word.
QStringList words(const char *text)
{
    QStringList out = QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
    out.replaceInStrings(QRegularExpression(QStringLiteral("^\"\"$")), QString());
    return out;
}

} // namespace

class TestCliJson : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void answersMatchTheReadme_data();
    void answersMatchTheReadme();
    void everyRowOfTheReadmeIsAnswered();

private:
    QList<SchemaRow> m_rows;
    QTemporaryDir m_bare; // a copy of the program with no data.db to be found
    QTemporaryDir m_kept; // the history and the word list
    QString m_bareProgram;
    QSet<const SchemaRow *> m_answered;
};

void TestCliJson::initTestCase()
{
    QString problem;
    m_rows = readmeSchema(&problem);
    QVERIFY2(!m_rows.isEmpty(), qPrintable(problem));
    QVERIFY(m_bare.isValid());
    m_bareProgram = QDir(m_bare.path()).filePath(QStringLiteral("bin/yanlan-cli"));
    QVERIFY(QDir(m_bare.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QFile::copy(QStringLiteral(YANLAN_CLI), m_bareProgram));
    QVERIFY(m_kept.isValid());
}

void TestCliJson::answersMatchTheReadme_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("withoutData"); // run by the copy that finds no data.db
    const auto row = [](const char *args, const char *status, const char *input = "",
                        bool withoutData = false) {
        QTest::addRow("%s: %s%s", args, status, withoutData ? " (no data.db)" : "")
            << words(args) << QByteArray(input) << QString::fromLatin1(status) << withoutData;
    };
    row("zi 好", "found");
    row("zi \xef\xa8\x8c", "notFound"); // U+FA0C: in the code page, not in the dictionary
    row("zi 𠀀", "refused");
    row("zi \"\"", "empty");
    row("zi --next 好", "found");
    row("zi --previous 吖", "edge"); // the first record
    row("zi --bogus 好", "error");
    row("zi 好", "dataUnreadable", "", true);
    row("py 银行", "found");
    row("py --char 银行", "notFound");
    row("py 好", "found", "", true);
    row("zhuyin --window ci 银行", "found");
    row("zhuyin 好", "found", "", true);
    row("ci 天空", "found");
    row("ci yinhang", "found");
    row("cy --show 一見鍾情", "found");
    row("ci --prefix 啊啊啊啊", "notFound");
    row("ci 天空", "dataUnreadable", "", true);
    row("ci --show 银行", "found");
    row("ci --show 啊啊啊", "notFound");
    row("cy 一心", "found");
    row("cy --contains 啊啊", "notFound");
    row("cy --show 一心一意", "found");
    row("cy --show 啊啊", "notFound");
    row("cy 一心", "dataUnreadable", "", true);
    row("qw --scope 1 比喻", "found");
    row("qw --scope 1 啊啊啊啊", "notFound");
    row("qw 比喻", "dataUnreadable", "", true);
    row("pinyin zh", "found");
    row("pinyin i", "notFound");
    row("pinyin --syllable lü", "found");
    row("pinyin --syllable g", "notFound");
    row("pinyin zh", "found", "", true);
    row("bushou 爿", "found");
    row("bushou 龘", "notFound");
    row("bushou --group 三画", "found");
    row("bushou --group 十三画", "notFound");
    row("bushou 女", "found", "", true);
    row("bihua 48", "found");
    row("bihua 34", "notFound");
    row("bihua -", "refused", "三\n");
    row("bihua 48", "found", "", true);
    const char *const shi = "[[[24,90],[176,88]],[[100,20],[100,184]]]\n";
    row("shouxie", "found", shi);
    row("shouxie", "notFound", "[]");
    row("shouxie -", "refused", "十\n");
    row("shouxie", "dataUnreadable", shi, true);
    // In this order: the history before a window wrote one, then one look-up kept; the word list
    // filled, listed, written out, read back and emptied again.
    row("history", "empty");
    QTest::addRow("history: found")
        << words("history --limit 5") << QByteArray() << QStringLiteral("found") << false;
    row("wordlist add 银行", "found");
    row("wordlist add 啊啊啊啊", "notFound");
    row("wordlist list", "found");
    const QByteArray csv = m_kept.filePath(QStringLiteral("list.csv")).toUtf8();
    row(QByteArray("wordlist export " + csv).constData(), "found");
    row(QByteArray("wordlist import " + csv).constData(), "found");
    row("wordlist remove 银行", "found");
    row("wordlist remove 银行", "notFound");
    row("wordlist list", "empty");
}

void TestCliJson::answersMatchTheReadme()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, status);
    QFETCH(bool, withoutData);
    if (args.first() == QLatin1String("history") && status == QLatin1String("found")) {
        // What a window keeps of a look-up, as it writes it.
        QVERIFY(QDir(m_kept.path()).mkpath(QStringLiteral("yanlan")));
        QFile history(m_kept.filePath(QStringLiteral("yanlan/history.json")));
        QVERIFY(history.open(QIODevice::WriteOnly));
        history.write(R"({"format":"yanlan-history","version":1,"entries":[)"
                      R"({"text":"好","kind":"character","time":"2026-12-14T09:30:00.000Z"}]})");
    }
    const Run r = cli(withoutData ? m_bareProgram : QStringLiteral(YANLAN_CLI),
                      QStringList{QStringLiteral("--json")} + args, input, withoutData,
                      m_kept.path());
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("{\"status\":")), qPrintable(lines.first()));
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(lines.first().toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o[QStringLiteral("status")].toString(), status);
    const int exitCode = status == QLatin1String("found")            ? 0
                         : status == QLatin1String("error")          ? 2
                         : status == QLatin1String("dataUnreadable") ? 3
                                                                     : 1;
    QCOMPARE(r.exitCode, exitCode);

    const SchemaRow *row = rowFor(m_rows, args, status);
    QVERIFY2(row, "the README's table has no row for this command and status");
    m_answered << row;
    QStringList keys = o.keys();
    keys.removeOne(QStringLiteral("status"));
    QStringList documented;
    for (auto it = row->fields.begin(); it != row->fields.end(); ++it) {
        if (it.value() != QLatin1String("optional") || o.contains(it.key()))
            documented << it.key();
    }
    QCOMPARE(keys, documented); // both sorted
    for (auto it = row->fields.begin(); it != row->fields.end(); ++it) {
        if (!o.contains(it.key()) && it.value() == QLatin1String("optional"))
            continue;
        const QJsonValue v = o[it.key()];
        if (it.value() == QLatin1String("number")) {
            QVERIFY2(v.isDouble() || v.isNull(), qPrintable(it.key()));
        } else if (it.value() == QLatin1String("records")) {
            QVERIFY2(v.isArray() && !v.toArray().isEmpty(), qPrintable(it.key()));
            for (const QJsonValue &item : v.toArray())
                QVERIFY2(item.isObject() && !item.toObject().isEmpty(), qPrintable(it.key()));
        } else if (it.value() == QLatin1String("list")) {
            QVERIFY2(v.isArray() && !v.toArray().isEmpty(), qPrintable(it.key()));
            for (const QJsonValue &item : v.toArray())
                QVERIFY2(item.isString() && !item.toString().isEmpty(), qPrintable(it.key()));
        } else {
            QVERIFY2(v.isString(), qPrintable(it.key()));
        }
    }
    if (o.contains(QStringLiteral("message")))
        QVERIFY(!o[QStringLiteral("message")].toString().isEmpty());
}

// A row that no answer matched documents an answer the program does not give.
void TestCliJson::everyRowOfTheReadmeIsAnswered()
{
    for (const SchemaRow &row : m_rows) {
        QStringList forms;
        for (const QStringList &form : row.forms)
            forms << form.join(u' ');
        QVERIFY2(m_answered.contains(&row),
                 qPrintable(forms.join(QStringLiteral(", ")) + QStringLiteral(": ") + row.status));
    }
}

QTEST_GUILESS_MAIN(TestCliJson)
#include "tst_clijson.moc"
