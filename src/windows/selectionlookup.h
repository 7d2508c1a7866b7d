#pragma once

#include "characterentry.h"
#include "dictionarydb.h"
#include "selectionwatcher.h"

#include <QObject>

#include <optional>

class SelectionPopup;
class WindowRegistry;

// 划词查询: while the reader's setting is on, a text selected or copied in another program is
// looked up on a connection of its own, and the longest word of the dictionary at its start shows
// in the pop-up near the pointer; "详细解释" opens that word in the window that fits. The setting
// is the reader's (UserSettings::selectionLookUp); without kept files it stays off.
class SelectionLookUp : public QObject
{
    Q_OBJECT
public:
    explicit SelectionLookUp(WindowRegistry &registry, QObject *parent = nullptr);
    ~SelectionLookUp() override;

    SelectionWatcher &watcher() { return m_watcher; }
    SelectionPopup *popup() const { return m_popup; }

    // Shows the pop-up for the text, beside the pointer; false when the text holds nothing the
    // dictionary explains (the pop-up then goes).
    bool lookUp(const QString &text);

private:
    bool openData();

    WindowRegistry &m_registry;
    SelectionWatcher m_watcher;
    SelectionPopup *m_popup = nullptr;
    DictionaryDb m_db;
    std::optional<bool> m_dataOpen;
    std::optional<EntryTables> m_tables;
};
