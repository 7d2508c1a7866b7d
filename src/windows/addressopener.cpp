#include "addressopener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopAddressOpener::open(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
