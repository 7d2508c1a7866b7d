#pragma once

#include <QLockFile>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>

class QLocalSocket;

// One running copy of the dictionary per user. The first copy to start listens on a local socket;
// a later start hands its request (a text to look up, or none) to that copy and ends, and the
// running copy opens the text and comes to the front.
//
//   yanlan 银行      (a copy is running)   that copy opens 银行 in the word window; this one exits
//
// The socket is yanlan.socket in the user's runtime folder ($XDG_RUNTIME_DIR, which only the
// user may enter), made for the user alone, and the running copy hangs up on any process of
// another user. A request is one line of JSON, {"lookUp": "银行"}, of at most kLongestRequest
// bytes, answered with {"ok": true}; its text is only ever looked up, never a path or a command.
class HandOff : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kLongestRequest = 4096;
    // The longest text taken; a longer one is no look-up.
    static constexpr int kLongestText = 200;

    explicit HandOff(QObject *parent = nullptr);
    ~HandOff() override;

    static QString socketPath();

    // Hands the request to the running copy; true when one took it.
    static bool passToRunning(const QString &text, int timeoutMs = 3000);

    // Becomes the running copy, unless another copy is or is becoming it: then hands the request
    // to that one. Returns Listening, HandedOver, or Failed when neither could be done.
    enum class Start { Listening, HandedOver, Failed };
    Start startOrHandOver(const QString &text);

    // The text of a request as it may be looked up: control characters out, trimmed, at most
    // kLongestText characters; empty for none or for anything longer.
    static QString cleanText(const QString &text);

Q_SIGNALS:
    // A later start asked for the text (empty: just come to the front).
    void requested(const QString &text);

private:
    bool listen();
    void take(QLocalSocket *socket);

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};
