#include "addressopener.h"

#include "windowslog.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopAddressOpener::open(const QString &address)
{
    if (!QDesktopServices::openUrl(QUrl(address)))
        qCWarning(windowsLog) << "the desktop did not open" << address;
}
