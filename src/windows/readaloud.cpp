#include "readaloud.h"

#include <QTimer>

QString ReadAloud::readCaption()
{
    return QStringLiteral("朗读");
}

QString ReadAloud::stopCaption()
{
    return QStringLiteral("停止");
}

ReadAloud::ReadAloud(std::unique_ptr<Speech> speech, TextSource entryText, TextSource tildeText,
                     QObject *parent)
    : QObject(parent), m_speech(std::move(speech)), m_entryText(std::move(entryText)),
      m_tildeText(std::move(tildeText)), m_caption(readCaption())
{
    if (m_speech) {
        // The reading has come to its end: the button offers to read again.
        m_speech->setFinishedHandler([this] { setCaption(readCaption()); });
    }
}

ReadAloud::~ReadAloud() = default;

void ReadAloud::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    Q_EMIT captionChanged(m_caption);
}

QString ReadAloud::unavailableText()
{
    return QStringLiteral("这台电脑上没有可用的语音引擎，无法朗读。");
}

QString ReadAloud::noSoundText()
{
    return QStringLiteral("这台电脑没有可用的声音输出设备，无法朗读。");
}

void ReadAloud::toggle()
{
    const quint64 generation = ++m_generation;
    if (m_caption != readCaption()) {
        setCaption(readCaption());
        if (m_speech)
            m_speech->purge();
        return;
    }
    setCaption(stopCaption());
    if (!m_speech || !m_speech->createVoice()) {
        if (!m_toldUnavailable) {
            m_toldUnavailable = true;
            Q_EMIT speechUnavailable(unavailableText());
        }
        return;
    }
    if (!m_speech->hasSoundOutput()) {
        // The engine would take the text and stay on "停止" for ever, unheard.
        setCaption(readCaption());
        if (!m_toldNoSound) {
            m_toldNoSound = true;
            Q_EMIT speechUnavailable(noSoundText());
        }
        return;
    }
    const QString entry = m_entryText ? m_entryText() : QString();
    if (entry.isEmpty())
        return;

    // The new caption shows first; the engine is set to work once the pending events have run,
    // unless a press or a stop came in between, or the button is gone.
    QTimer::singleShot(0, this, [this, generation, entry] {
        if (generation != m_generation)
            return;
        if (!m_speech->setRate(3) || !m_speech->setVolume(100))
            return;
        QString text = m_entryText ? m_entryText() : entry;
        text.replace(QChar(0xFF5E), m_tildeText ? m_tildeText() : QString());
        m_speech->speak(text);
    });
}

void ReadAloud::stop()
{
    ++m_generation;
    if (m_speech)
        m_speech->purge();
}
