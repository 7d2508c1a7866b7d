#include "clioutput.h"

#include "cliarguments.h"
#include "clilog.h"
#include "datafault.h"
#include "datapaths.h"
#include "datastamp.h"
#include "dictionarydb.h"
#include "settings.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace
{

const QString kMessage = QStringLiteral("message");
const QString kInput = QStringLiteral("input");

// One JSON value as text; QJsonDocument writes only arrays and objects.
QString jsonText(const QJsonValue &value)
{
    const QByteArray inArray = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(inArray.mid(1, inArray.size() - 2));
}

} // namespace

CliAnswer CliAnswer::found(QList<std::pair<QString, QJsonValue>> fields, QString text, bool block)
{
    return {QStringLiteral("found"), std::move(fields), std::move(text), block};
}

CliAnswer CliAnswer::items(const QStringList &items, bool onePerLine)
{
    return found({{QStringLiteral("items"), QJsonArray::fromStringList(items)}},
                 items.join(onePerLine ? u'\n' : u' '), onePerLine);
}

CliAnswer CliAnswer::notFound(const QString &input, const QString &message)
{
    return {QStringLiteral("notFound"), {{kInput, input}, {kMessage, message}}, {}, false};
}

CliAnswer CliAnswer::refused(const QString &input, const QString &reason, const QString &message)
{
    return {QStringLiteral("refused"),
            {{kInput, input}, {QStringLiteral("reason"), reason}, {kMessage, message}},
            {},
            false};
}

CliAnswer CliAnswer::empty(const QString &message)
{
    return {QStringLiteral("empty"), {{kMessage, message}}, {}, false};
}

CliAnswer CliAnswer::edge(const QString &input, const QString &message)
{
    return {QStringLiteral("edge"), {{kInput, input}, {kMessage, message}}, {}, false};
}

CliAnswer CliAnswer::error(const QString &message)
{
    return {QStringLiteral("error"), {{kMessage, message}}, {}, false};
}

QString CliAnswer::message() const
{
    for (const auto &[name, value] : fields) {
        if (name == kMessage)
            return value.toString();
    }
    return {};
}

int CliAnswer::exitStatus() const
{
    if (status == QLatin1String("found"))
        return ExitFound;
    if (status == QLatin1String("error"))
        return ExitUsage;
    if (status == QLatin1String("dataUnreadable"))
        return ExitDataUnreadable;
    return ExitNotFound;
}

QString CliAnswer::json() const
{
    QString s = QStringLiteral("{\"status\":") + jsonText(status);
    for (const auto &[name, value] : fields)
        s += u',' + jsonText(name) + u':' + jsonText(value);
    return s + u'}';
}

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

void printAnswer(const CliCall &call, const CliAnswer &answer)
{
    if (call.json) {
        out() << answer.json() << "\n";
        out().flush();
    } else if (answer.status == QLatin1String("found")) {
        QString text = readableLines(answer.text);
        if (!text.endsWith(u'\n'))
            text += u'\n';
        out() << text;
        out().flush();
    } else {
        err() << readableLines(answer.message()).simplified() << "\n";
        err().flush();
    }
}

void printVersion()
{
    out() << "yanlan-cli " << YANLAN_VERSION << "\n";
    DictionaryDb db;
    const QString path = dataFilePath(QStringLiteral("data.db"));
    if (db.open(path, Settings::databasePassword()) != DictionaryDb::OpenStatus::Ok) {
        out() << "词典数据：无法读取（" << path << "）\n";
    } else if (const auto stamp = readDataStamp(db)) {
        out() << "词典数据：" << stamp->built << " 生成，摘要 " << stamp->digest << "\n";
    } else {
        out() << "词典数据：未记录生成日期\n";
    }
    out().flush();
}

int usageError(const CliCall &call, const QString &message)
{
    err() << "yanlan-cli：" << message << "\n"
          << "请用 yanlan-cli --help 查看用法。\n";
    err().flush();
    if (call.json) {
        out() << CliAnswer::error(message).json() << "\n";
        out().flush();
    }
    return ExitUsage;
}

bool openDictionary(const CliCall &call, DictionaryDb &db)
{
    const QString path = dataFilePath(QStringLiteral("data.db"));
    if (db.open(path, Settings::databasePassword()) == DictionaryDb::OpenStatus::Ok)
        return true;
    // A file that is there but cannot be read is named alone; else every place looked in.
    const QStringList places =
        QFileInfo::exists(path) ? QStringList{path} : dataFileLocations(QStringLiteral("data.db"));
    const QString message = dataFaultNotice(places).text;
    if (call.json) {
        const CliAnswer answer{
            QStringLiteral("dataUnreadable"),
            {{kMessage, message}, {QStringLiteral("paths"), QJsonArray::fromStringList(places)}},
            {},
            false};
        out() << answer.json() << "\n";
        out().flush();
    } else {
        err() << "yanlan-cli：" << readableLines(message) << "\n";
        err().flush();
    }
    return false;
}

int answerQueries(const CliCall &call, const std::function<CliAnswer(const QString &query)> &answer)
{
    if (!call.readsStandardInput()) {
        const CliAnswer a = answer(call.operands.value(0));
        printAnswer(call, a);
        return a.exitStatus();
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        qCWarning(cliLog) << "cannot read standard input:" << in.errorString();
        const CliAnswer a = CliAnswer::error(QStringLiteral("无法读标准输入"));
        printAnswer(call, a);
        return a.exitStatus();
    }
    int status = ExitFound;
    bool printedBlock = false, printedAny = false;
    // A pipe's end shows only as an empty read.
    for (QByteArray raw = in.readLine(); !raw.isEmpty(); raw = in.readLine()) {
        const QString line =
            QString::fromUtf8(raw).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        if (line.isEmpty()) {
            if (call.json)
                printAnswer(call, CliAnswer::empty(QStringLiteral("空行：没有要查的内容")));
            continue;
        }
        const CliAnswer a = answer(line);
        const bool shown = a.status == QLatin1String("found");
        // An entry of several lines stands apart from what was printed before it, and from it.
        if (!call.json && shown && printedAny && (a.block || printedBlock))
            out() << "\n";
        printAnswer(call, a);
        if (shown) {
            printedAny = true;
            printedBlock = a.block;
        }
        if (status == ExitFound)
            status = a.exitStatus();
    }
    return status;
}

QString readableLines(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}
