#include "usersettings.h"

#include <algorithm>

namespace
{
const QString kSelection = QStringLiteral("selectionLookUp");
const QString kTextSize = QStringLiteral("entryTextSize");

qreal boundedSize(qreal points)
{
    if (!(points > 0))
        return 0;
    return std::clamp(points, UserSettings::kSmallestText, UserSettings::kLargestText);
}
} // namespace

UserSettings::UserSettings(const QString &path, QObject *parent)
    : QObject(parent),
      m_file(path, QStringLiteral("yanlan-settings"), 1, QStringLiteral("设置"))
{
    const QJsonObject contents = m_file.read();
    m_selectionLookUp = contents.value(kSelection).toBool(false);
    m_entryTextSize = boundedSize(contents.value(kTextSize).toDouble(0));
}

void UserSettings::setSelectionLookUp(bool on)
{
    if (on == m_selectionLookUp)
        return;
    m_selectionLookUp = on;
    write();
    Q_EMIT selectionLookUpChanged(on);
}

void UserSettings::setEntryTextSize(qreal points)
{
    points = boundedSize(points);
    if (qFuzzyCompare(points + 1, m_entryTextSize + 1))
        return;
    m_entryTextSize = points;
    write();
    Q_EMIT entryTextSizeChanged(points);
}

void UserSettings::write()
{
    // Only what this copy changed: another copy's change of the other setting stays.
    m_file.update([this](QJsonObject &contents) {
        contents[kSelection] = m_selectionLookUp;
        contents[kTextSize] = m_entryTextSize;
        return true;
    });
}
