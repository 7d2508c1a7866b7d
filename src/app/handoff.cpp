#include "handoff.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

namespace
{
const QString kLookUp = QStringLiteral("lookUp");

QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// True when the process at the other end runs as this user.
bool sameUser(QLocalSocket *socket)
{
    struct ucred peer {};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::getuid();
}
} // namespace

HandOff::HandOff(QObject *parent) : QObject(parent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.setMaxPendingConnections(8);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            take(socket);
    });
}

HandOff::~HandOff() = default;

QString HandOff::socketPath()
{
    return QDir(runtimeFolder()).filePath(QStringLiteral("yanlan.socket"));
}

QString HandOff::cleanText(const QString &text)
{
    QString clean;
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            clean += c;
    }
    clean = clean.trimmed();
    return clean.size() > kLongestText ? QString() : clean;
}

bool HandOff::passToRunning(const QString &text, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const QByteArray request =
        QJsonDocument(QJsonObject{{kLookUp, cleanText(text)}}).toJson(QJsonDocument::Compact) +
        '\n';
    socket.write(request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && socket.waitForReadyRead(timeoutMs))
        reply += socket.readAll();
    return QJsonDocument::fromJson(reply.trimmed()).object().value(QStringLiteral("ok")).toBool();
}

HandOff::Start HandOff::startOrHandOver(const QString &text)
{
    if (passToRunning(text, 1000))
        return Start::HandedOver;
    // Two copies started at once: the lock decides which one listens; the other waits for it.
    m_lock = std::make_unique<QLockFile>(QDir(runtimeFolder()).filePath(QStringLiteral("yanlan.lock")));
    m_lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (m_lock->tryLock(0))
            return listen() ? Start::Listening : Start::Failed;
        if (passToRunning(text, 200))
            return Start::HandedOver;
        QThread::msleep(100);
    }
    return Start::Failed;
}

bool HandOff::listen()
{
    // A socket left behind by a copy that did not end cleanly; the lock says none is running.
    QLocalServer::removeServer(socketPath());
    return m_server.listen(socketPath());
}

void HandOff::take(QLocalSocket *socket)
{
    socket->setParent(this);
    if (!sameUser(socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->bytesAvailable() + socket->property("read").toByteArray().size() >
            kLongestRequest) {
            socket->abort();
            return;
        }
        const QByteArray read = socket->property("read").toByteArray() + socket->readAll();
        const qsizetype end = read.indexOf('\n');
        if (end < 0) {
            socket->setProperty("read", read);
            return;
        }
        const QJsonObject request = QJsonDocument::fromJson(read.left(end)).object();
        const QString text = cleanText(request.value(kLookUp).toString());
        socket->write("{\"ok\":true}\n");
        socket->disconnectFromServer();
        // The window opens after this handler, when the reply is on its way.
        QMetaObject::invokeMethod(
            this, [this, text] { Q_EMIT requested(text); }, Qt::QueuedConnection);
    });
}
