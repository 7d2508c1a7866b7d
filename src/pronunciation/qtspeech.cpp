#include "qtspeech.h"

#include "pronunciationlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <functional>

// One voice on the speech thread. Its engine connection is opened on first use, there.
class QtSpeechVoice : public QObject
{
    Q_OBJECT
public:
    void reset()
    {
        if (!ensureEngine())
            return;
        m_engine->stop();
        m_engine->setRate(0.0);
        m_engine->setVolume(1.0);
    }
    void setRate(double rate)
    {
        if (ensureEngine())
            m_engine->setRate(rate);
    }
    void setVolume(double volume)
    {
        if (ensureEngine())
            m_engine->setVolume(volume);
    }
    void say(const QString &text)
    {
        if (ensureEngine())
            m_engine->say(text);
    }
    void stop()
    {
        if (m_engine)
            m_engine->stop();
    }

private:
    bool ensureEngine()
    {
        if (m_engine)
            return m_engine->state() != QTextToSpeech::Error;
        if (QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
            m_engine = new QTextToSpeech(QStringLiteral("speechd"), this);
        else
            m_engine = new QTextToSpeech(this);
        connect(m_engine, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { Q_EMIT stateChanged(int(state)); });
        if (m_engine->state() == QTextToSpeech::Error) {
            qCWarning(pronunciationLog)
                << "no usable speech engine; engines offered:" << QTextToSpeech::availableEngines();
            return false;
        }
        const QList<QVoice> voices = m_engine->availableVoices();
        for (const QVoice &voice : voices) {
            if (voice.name() == QtSpeech::preferredVoiceName()) {
                m_engine->setVoice(voice);
                return true;
            }
        }
        qCInfo(pronunciationLog) << "no voice named" << QtSpeech::preferredVoiceName()
                                 << "- reading with the engine's default voice";
        return true;
    }

    QTextToSpeech *m_engine = nullptr;

Q_SIGNALS:
    void stateChanged(int state);
};

namespace
{
QThread *g_thread = nullptr;

QThread *speechThread()
{
    if (!g_thread) {
        g_thread = new QThread;
        g_thread->setObjectName(QStringLiteral("speech"));
        g_thread->start();
    }
    return g_thread;
}

void post(QtSpeechVoice *voice, std::function<void(QtSpeechVoice *)> work)
{
    if (!voice)
        return;
    QMetaObject::invokeMethod(
        voice, [voice, work = std::move(work)] { work(voice); }, Qt::QueuedConnection);
}
} // namespace

QtSpeech::QtSpeech() : m_stateReceiver(std::make_unique<QObject>())
{
    auto *voice = new QtSpeechVoice;
    QObject::connect(
        voice, &QtSpeechVoice::stateChanged, m_stateReceiver.get(),
        [this](int state) { engineState(state); }, Qt::QueuedConnection);
    voice->moveToThread(speechThread());
    m_voice = voice;
}

QtSpeech::~QtSpeech()
{
    if (m_voice) {
        post(m_voice, [](QtSpeechVoice *v) { v->stop(); });
        m_voice->deleteLater();
    }
}

QString QtSpeech::preferredVoiceName()
{
    return QStringLiteral("Chinese (Mandarin, latin as Pinyin)");
}

// The states arrive in the order the engine went through them. A stop answered late can still
// report the end of the speech it cut short after the next speak(): only a start seen after
// speak() makes the next end this speech's own.
void QtSpeech::engineState(int state)
{
    switch (QTextToSpeech::State(state)) {
    case QTextToSpeech::Speaking:
        if (m_awaitingStart) {
            m_awaitingStart = false;
            m_speaking = true;
        }
        break;
    case QTextToSpeech::Ready:
        if (m_speaking) {
            m_speaking = false;
            reportFinished();
        }
        break;
    default:
        break;
    }
}

bool QtSpeech::hasSoundOutput() const
{
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && (QFileInfo::exists(runtime + QStringLiteral("/pulse/native")) ||
                               QFileInfo::exists(runtime + QStringLiteral("/pipewire-0"))))
        return true;
    // ALSA's playback devices are pcmC<card>D<device>p.
    return !QDir(QStringLiteral("/dev/snd"))
                .entryList({QStringLiteral("pcmC*D*p")}, QDir::System)
                .isEmpty();
}

bool QtSpeech::createVoice()
{
    if (!m_voice) {
        qCWarning(pronunciationLog) << "the speech thread is not running";
        return false;
    }
    m_haveVoice = true;
    m_awaitingStart = m_speaking = false;
    post(m_voice, [](QtSpeechVoice *v) { v->reset(); });
    return true;
}

bool QtSpeech::setRate(int rate)
{
    if (!m_haveVoice)
        return false;
    const double r = qBound(-10, rate, 10) / 10.0;
    post(m_voice, [r](QtSpeechVoice *v) { v->setRate(r); });
    return true;
}

bool QtSpeech::setVolume(int volume)
{
    if (!m_haveVoice)
        return false;
    const double level = qBound(0, volume, 100) / 100.0;
    post(m_voice, [level](QtSpeechVoice *v) { v->setVolume(level); });
    return true;
}

bool QtSpeech::speak(const QString &text)
{
    if (!m_haveVoice)
        return false;
    m_awaitingStart = true;
    m_speaking = false;
    post(m_voice, [text](QtSpeechVoice *v) { v->say(text); });
    return true;
}

bool QtSpeech::purge()
{
    if (!m_haveVoice)
        return false;
    m_awaitingStart = m_speaking = false;
    post(m_voice, [](QtSpeechVoice *v) { v->stop(); });
    return true;
}

void QtSpeech::shutDown(int waitMs)
{
    if (!g_thread)
        return;
    g_thread->quit();
    if (g_thread->wait(QDeadlineTimer(waitMs)))
        delete g_thread;
    // Otherwise the thread is stuck inside the engine; the process ends around it.
    g_thread = nullptr;
}

#include "qtspeech.moc"
