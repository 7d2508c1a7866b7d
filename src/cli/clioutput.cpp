#include "clioutput.h"

#include "clicommands.h"
#include "clilog.h"
#include "datafault.h"
#include "datapaths.h"
#include "datastamp.h"
#include "dictionarydb.h"
#include "settings.h"

#include <QFile>
#include <QJsonDocument>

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

int usageError(const QString &message)
{
    err() << "yanlan-cli：" << message << "\n"
          << "请用 yanlan-cli --help 查看用法。\n";
    err().flush();
    return ExitUsage;
}

bool openDictionary(const CliOptions &options, DictionaryDb &db)
{
    const QString path = dataFilePath(QStringLiteral("data.db"));
    if (db.open(path, Settings::databasePassword()) == DictionaryDb::OpenStatus::Ok)
        return true;
    const Notice fault = dataFaultNotice(path);
    if (options.json) {
        printJson({{QStringLiteral("status"), QStringLiteral("dataUnreadable")},
                   {QStringLiteral("message"), fault.text},
                   {QStringLiteral("path"), path}});
    } else {
        err() << "yanlan-cli：" << readableLines(fault.text) << "\n";
        err().flush();
    }
    return false;
}

bool isStandardInput(const QString &argument)
{
    return argument == QLatin1String("-");
}

int answerEachLine(const std::function<int(const QString &line)> &answer)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        qCWarning(cliLog) << "cannot read standard input:" << in.errorString();
        return usageError(QStringLiteral("无法读标准输入"));
    }
    int status = ExitFound;
    // A pipe's end shows only as an empty read.
    for (QByteArray raw = in.readLine(); !raw.isEmpty(); raw = in.readLine()) {
        const QString line =
            QString::fromUtf8(raw).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        if (line.isEmpty())
            continue;
        const int s = answer(line);
        if (status == ExitFound)
            status = s;
    }
    return status;
}

void printHelp()
{
    out() << "yanlan-cli " << YANLAN_VERSION << " — 砚澜汉语电子字典（终端版）\n\n"
          << "用法：yanlan-cli [--json] 命令 参数…\n\n"
          << "选项：\n"
          << "  --json      每个结果输出一个 JSON 对象（UTF-8）\n"
          << "  --help      显示本帮助\n"
          << "  --version   显示版本\n\n"
          << "命令：\n";
    for (const CliCommand &c : cliCommands())
        out() << "  " << c.usage << "\n";
    out() << "\n退出状态：0 查到，1 未查到，2 用法错误，3 词典数据文件 data.db 缺失或无法读取，4 "
             "程序内置的数据表缺失。\n";
    out().flush();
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

void printJson(const QJsonObject &object)
{
    out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << "\n";
    out().flush();
}

QString readableLines(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}
