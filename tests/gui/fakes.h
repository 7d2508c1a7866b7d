#pragma once

#include "addressopener.h"
#include "fakespeech.h"
#include "messages.h"

#include <QStringList>

// Stand-ins for what a test cannot do for real: they record what the windows asked for.

class RecordingMessages : public Messages
{
public:
    struct Shown {
        QString title;
        QString text;
        Icon icon;
    };
    void show(QWidget *, const QString &title, const QString &text, Icon icon) override
    {
        shown.append({title, text, icon});
    }
    QList<Shown> shown;
};

class RecordingAddressOpener : public AddressOpener
{
public:
    void open(const QString &address) override { opened.append(address); }
    QStringList opened;
};
