#include "settings.h"

#include <QStringList>
#include <QtGlobal>

namespace
{
KeyPair keysFromEnvironment(const char *name, KeyPair fallback)
{
    KeyPair k;
    if (qEnvironmentVariableIsSet(name) && Settings::parseKeyPair(qEnvironmentVariable(name), &k))
        return k;
    return fallback;
}
} // namespace

namespace Settings
{

QString databasePassword()
{
    if (qEnvironmentVariableIsSet("YANLAN_DB_PASSWORD"))
        return qEnvironmentVariable("YANLAN_DB_PASSWORD");
    return QStringLiteral("pine'sleet");
}

QString homePage()
{
    return qEnvironmentVariable("YANLAN_HOME_PAGE").trimmed();
}

KeyPair characterKeys()
{
    return keysFromEnvironment("YANLAN_ZI_KEYS", {0x5a, 0x3c});
}

KeyPair wordKeys()
{
    return keysFromEnvironment("YANLAN_CI_KEYS", {0xa7, 0x2e});
}

bool parseKeyPair(const QString &text, KeyPair *out)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    bool okLow = false, okHigh = false;
    const uint low = parts[0].trimmed().toUInt(&okLow, 0);
    const uint high = parts[1].trimmed().toUInt(&okHigh, 0);
    if (!okLow || !okHigh || low > 255 || high > 255)
        return false;
    *out = {quint8(low), qint16(high)};
    return true;
}

} // namespace Settings
