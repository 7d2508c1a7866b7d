#include "nodescript.h"

#include <QProcess>

bool runNodeScript(const QString &script, const QStringList &arguments, QByteArray *output,
                   QString *error)
{
    QProcess node;
    node.start(QStringLiteral("node"), QStringList{script} + arguments);
    if (!node.waitForStarted()) {
        *error = QStringLiteral("cannot start node: %1").arg(node.errorString());
        return false;
    }
    node.closeWriteChannel();
    if (!node.waitForFinished(300000) || node.exitStatus() != QProcess::NormalExit ||
        node.exitCode() != 0) {
        *error = QStringLiteral("node %1 failed: %2")
                     .arg(script, QString::fromUtf8(node.readAllStandardError()).trimmed());
        return false;
    }
    *output = node.readAllStandardOutput();
    return true;
}
