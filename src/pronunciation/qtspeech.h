#pragma once

#include "speech.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QtSpeechVoice;

// Speech through Qt's text-to-speech on speech-dispatcher, speaking with the espeak-ng voice
// "Chinese (Mandarin, latin as Pinyin)" where it exists.
//
// The engine never runs on the caller's thread: connecting to speech-dispatcher can take seconds
// (it is started on first use) and blocks for good when the server is stuck on a missing audio
// device. All voices therefore live on one shared speech thread and every call only posts work
// there, so a window never waits for the engine, with or without one. The engine's states come
// back to the caller's thread, where an utterance that ends by itself is reported finished.
class QtSpeech : public Speech
{
public:
    QtSpeech();
    ~QtSpeech() override;

    bool createVoice() override;
    bool setRate(int rate) override;
    bool setVolume(int volume) override;
    bool speak(const QString &text) override;
    bool purge() override;
    // A PulseAudio or PipeWire server of the user, or an ALSA playback device.
    bool hasSoundOutput() const override;

    // The name of the voice chosen when the engine offers it.
    static QString preferredVoiceName();
    // Ends the speech thread at program end, waiting at most the given time; a thread stuck in the
    // engine is left behind rather than holding up the exit.
    static void shutDown(int waitMs = 500);

private:
    void engineState(int state);

    QPointer<QtSpeechVoice> m_voice;
    // Lives on the caller's thread: the engine's state changes are queued to it.
    std::unique_ptr<QObject> m_stateReceiver;
    bool m_haveVoice = false;
    bool m_awaitingStart = false; // told to speak; the engine has not said it started
    bool m_speaking = false;      // the engine speaks what it was last told
};
