#include "handwritingcommand.h"

#include "characterranks.h"
#include "clilog.h"
#include "handwritingrecognizer.h"
#include "strokes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace
{
// Far more than the strokes of any character written by hand; more is not read.
constexpr qint64 kLargestInput = 16 * 1024 * 1024;
} // namespace

int runHandwriting(const CliOptions &options, QStringList args)
{
    if (!(args.isEmpty() || (args.size() == 1 && isStandardInput(args.first()))))
        return usageError(
            QStringLiteral("shouxie 从标准输入读笔画（JSON：[[[x,y],…],…]），不带参数"));
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        qCWarning(cliLog) << "cannot read standard input:" << in.errorString();
        return usageError(QStringLiteral("无法读标准输入"));
    }
    const QByteArray json = in.read(kLargestInput + 1);
    if (json.size() > kLargestInput)
        return usageError(QStringLiteral("shouxie：标准输入超过 16 MB，不像一个字的笔画"));
    QString error;
    const std::optional<Strokes> strokes = strokesFromJson(json, &error);
    if (!strokes)
        return usageError(QStringLiteral("shouxie：笔画读不懂：%1").arg(error));

    const QString modelPath = HandwritingRecognizer::modelPath();
    const HandwritingRecognizer recognizer(modelPath, CharacterRanks::embedded());
    if (!recognizer.isReady()) {
        const QString message = QStringLiteral("手写识别模型无法读取：%1（请安装 "
                                               "tegaki-zinnia-simplified-chinese）")
                                    .arg(modelPath);
        if (options.json) {
            printJson({{QStringLiteral("status"), QStringLiteral("dataUnreadable")},
                       {QStringLiteral("message"), message},
                       {QStringLiteral("path"), modelPath}});
        } else {
            err() << "yanlan-cli：" << message << "\n";
            err().flush();
        }
        return ExitDataUnreadable;
    }
    const QStringList candidates = recognizer.recognize(*strokes);
    if (options.json) {
        printJson({{QStringLiteral("items"), QJsonArray::fromStringList(candidates)}});
    } else if (!candidates.isEmpty()) {
        out() << candidates.join(u' ') << "\n";
        out().flush();
    }
    return candidates.isEmpty() ? ExitNotFound : ExitFound;
}
