#pragma once

#include <QString>

// Opens an internet address with the desktop's default handler. Nothing is reported back: an
// address that cannot be opened is simply not opened.
class AddressOpener
{
public:
    virtual ~AddressOpener() = default;
    virtual void open(const QString &address) = 0;
};

class DesktopAddressOpener : public AddressOpener
{
public:
    void open(const QString &address) override;
};
