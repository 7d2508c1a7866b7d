#pragma once

#include <QString>

#include <functional>
#include <utility>

// The speech engine as one window sees it: a voice that can be made afresh, tuned, told to speak
// and told to be quiet. The scales are the classic ones: rate -10..10 with 0 the normal pace,
// volume 0..100. Every call returns at once; false means the engine could not take it (no engine,
// or no voice yet), and the caller gives up quietly.
class Speech
{
public:
    virtual ~Speech() = default;

    // Drops the current voice, if any, and makes a new one with the engine's defaults.
    virtual bool createVoice() = 0;
    virtual bool setRate(int rate) = 0;
    virtual bool setVolume(int volume) = 0;
    // Starts speaking in the background.
    virtual bool speak(const QString &text) = 0;
    // Silences the voice at once and forgets anything queued; false when there is no voice.
    virtual bool purge() = 0;

    // Whether the machine has a sound output to speak through. Without one an engine takes the
    // text and stays "speaking" for ever, unheard.
    virtual bool hasSoundOutput() const { return true; }

    // Called on the thread that made the Speech when the voice has finished what it was told to
    // say, by itself; never for speech that purge() or a new voice cut short.
    void setFinishedHandler(std::function<void()> handler) { m_finished = std::move(handler); }

protected:
    void reportFinished()
    {
        if (m_finished)
            m_finished();
    }

private:
    std::function<void()> m_finished;
};
