// shouxie: strokes written as JSON ([[[x,y],…],…], screen coordinates at any scale), the likeliest
// characters out, best first, on one line. Standard input is one set of strokes as a whole, or
// with "-" one set a line.

#include "clicommands.h"

#include "characterranks.h"
#include "clilog.h"
#include "clioutput.h"
#include "handwritingrecognizer.h"
#include "strokes.h"

#include <QFile>
#include <QJsonArray>

namespace
{
// Far more than the strokes of any character written by hand; more is not read.
constexpr qint64 kLargestInput = 16 * 1024 * 1024;

CliAnswer candidates(const HandwritingRecognizer &recognizer, const Strokes &strokes,
                     const QString &input)
{
    const QStringList found = recognizer.recognize(strokes);
    if (found.isEmpty())
        return CliAnswer::notFound(input, QStringLiteral("认不出这些笔画"));
    return CliAnswer::items(found, false);
}
} // namespace

int TerminalCommands::shouxie(const CliCall &call)
{
    const QString modelPath = HandwritingRecognizer::modelPath();
    const HandwritingRecognizer recognizer(modelPath, CharacterRanks::embedded());
    if (!recognizer.isReady()) {
        const QString message = QStringLiteral("手写识别模型无法读取：%1（请安装 "
                                               "tegaki-zinnia-simplified-chinese）")
                                    .arg(modelPath);
        const CliAnswer answer{QStringLiteral("dataUnreadable"),
                               {{QStringLiteral("message"), message},
                                {QStringLiteral("paths"), QJsonArray{modelPath}}},
                               {},
                               false};
        printAnswer(call, answer);
        return answer.exitStatus();
    }
    if (call.readsStandardInput()) {
        return answerQueries(call, [&](const QString &line) {
            QString error;
            const std::optional<Strokes> strokes = strokesFromJson(line.toUtf8(), &error);
            if (!strokes)
                return CliAnswer::refused(line, QStringLiteral("notStrokes"),
                                          QStringLiteral("笔画读不懂：%1").arg(error));
            return candidates(recognizer, *strokes, line);
        });
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        qCWarning(cliLog) << "cannot read standard input:" << in.errorString();
        return usageError(call, QStringLiteral("无法读标准输入"));
    }
    const QByteArray json = in.read(kLargestInput + 1);
    if (json.size() > kLargestInput)
        return usageError(call, QStringLiteral("shouxie：标准输入超过 16 MB，不像一个字的笔画"));
    QString error;
    const std::optional<Strokes> strokes = strokesFromJson(json, &error);
    if (!strokes)
        return usageError(call, QStringLiteral("shouxie：笔画读不懂：%1").arg(error));
    const CliAnswer answer = candidates(recognizer, *strokes, QString::fromUtf8(json).trimmed());
    printAnswer(call, answer);
    return answer.exitStatus();
}
