#pragma once

#include <QHash>
#include <QString>

// The translations of a GNU gettext message catalogue (.mo), such as the Chinese names that
// Debian's iso-codes gives the countries: "China" -> "中国". Reads both byte orders.
class MoCatalog
{
public:
    // False with a reason when the file cannot be read or is no catalogue.
    bool load(const QString &path, QString *error);
    // The translation, or the text itself when the catalogue has none.
    QString translate(const QString &text) const { return m_map.value(text, text); }
    bool has(const QString &text) const { return m_map.contains(text); }
    qsizetype size() const { return m_map.size(); }

private:
    QHash<QString, QString> m_map;
};
