#pragma once

#include "speech.h"

#include <QStringList>

#include <initializer_list>

// Literal lists in tests, since the build allows no implicit conversion from char strings.
inline QStringList strings(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

// Writes each engine call into a log shared with the test: "create", "rate 3", "volume 100",
// "speak TEXT", "purge". Without an engine every call fails, as with no speech service at all;
// without sound output the engine takes every call and nothing can be heard. finishSpeaking()
// plays the engine coming to the end of what it was told.
class FakeSpeech : public Speech
{
public:
    explicit FakeSpeech(QStringList *log, bool haveEngine = true, bool soundOutput = true)
        : m_log(log), m_haveEngine(haveEngine), m_soundOutput(soundOutput)
    {
    }
    bool hasSoundOutput() const override { return m_soundOutput; }
    void finishSpeaking() { reportFinished(); }
    bool createVoice() override
    {
        m_log->append(QStringLiteral("create"));
        m_haveVoice = m_haveEngine;
        return m_haveVoice;
    }
    bool setRate(int rate) override { return record(QStringLiteral("rate %1").arg(rate)); }
    bool setVolume(int volume) override { return record(QStringLiteral("volume %1").arg(volume)); }
    bool speak(const QString &text) override { return record(QStringLiteral("speak ") + text); }
    bool purge() override { return record(QStringLiteral("purge")); }

private:
    bool record(const QString &call)
    {
        if (!m_haveVoice)
            return false;
        m_log->append(call);
        return true;
    }
    QStringList *m_log;
    bool m_haveEngine;
    bool m_soundOutput;
    bool m_haveVoice = false;
};
