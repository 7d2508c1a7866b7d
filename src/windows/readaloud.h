#pragma once

#include "speech.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The "朗读"/"停止" button of a window, with the voice behind it. The caption says whether the
// window is speaking: "停止" while it is, and "朗读" again once the engine has finished by itself.
//
// Each start reads the entry text, lets the pending events run (the new caption shows), then
// reads what every "～" of the entry stands for (the window's input text) and speaks:
//
//   ReadAloud ld(makeSpeech(), [&] { return CurrentEntryText; }, [&] { return Text1->text(); });
//   connect(&ld, &ReadAloud::captionChanged, button, &QPushButton::setText);
//   ld.toggle();   // "停止", speaks "好：～字" as "好：好字"
//   ld.toggle();   // "朗读", silent
class ReadAloud : public QObject
{
    Q_OBJECT
public:
    static QString readCaption(); // "朗读"
    static QString stopCaption(); // "停止"
    // What the window says, once, when the machine has no speech engine, or an engine but no
    // sound output to speak through.
    static QString unavailableText();
    static QString noSoundText();

    using TextSource = std::function<QString()>;
    ReadAloud(std::unique_ptr<Speech> speech, TextSource entryText, TextSource tildeText,
              QObject *parent = nullptr);
    ~ReadAloud() override;

    QString caption() const { return m_caption; }
    // A window that shows a new entry puts the caption back to "朗读" without silencing the voice.
    void setCaption(const QString &caption);

    // The button's press.
    void toggle();
    // Silences the voice; for the window's unload step. Nothing happens without a voice.
    void stop();

Q_SIGNALS:
    void captionChanged(const QString &caption);
    // The first press that finds no speech engine, or no sound output: the window says why, once.
    // Without an engine the button goes on alternating, and every press tries for one again;
    // without sound output nothing is spoken and the caption stays "朗读".
    void speechUnavailable(const QString &why);

private:
    std::unique_ptr<Speech> m_speech;
    TextSource m_entryText;
    TextSource m_tildeText;
    QString m_caption;
    // Raised by every press and stop, so that a start which waited for events does not speak
    // after it was stopped meanwhile.
    quint64 m_generation = 0;
    bool m_toldUnavailable = false;
    bool m_toldNoSound = false;
};
