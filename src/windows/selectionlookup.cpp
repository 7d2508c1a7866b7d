#include "selectionlookup.h"

#include "datafault.h"
#include "embeddedtables.h"
#include "entrysummary.h"
#include "lookuprouter.h"
#include "selectionpopup.h"
#include "settings.h"
#include "userfiles.h"
#include "windowregistry.h"

#include <QCursor>

SelectionLookUp::SelectionLookUp(WindowRegistry &registry, QObject *parent)
    : QObject(parent), m_registry(registry), m_popup(new SelectionPopup)
{
    connect(&m_watcher, &SelectionWatcher::textSelected, this, &SelectionLookUp::lookUp);
    connect(m_popup, &SelectionPopup::openRequested, this,
            [this](const QString &word) { openInFittingWindow(m_registry, word); });
    if (UserFiles *files = registry.services().userFiles) {
        UserSettings &settings = files->settings();
        m_watcher.setEnabled(settings.selectionLookUp());
        connect(&settings, &UserSettings::selectionLookUpChanged, this, [this](bool on) {
            m_watcher.setEnabled(on);
            if (!on)
                m_popup->hide();
        });
    }
}

SelectionLookUp::~SelectionLookUp()
{
    delete m_popup;
}

bool SelectionLookUp::openData()
{
    if (!m_dataOpen)
        m_dataOpen = !openDataFile(m_db, dataDbPath(m_registry.services())).has_value();
    return *m_dataOpen;
}

bool SelectionLookUp::lookUp(const QString &text)
{
    if (!SelectionWatcher::worthLookingUp(text) || !openData()) {
        m_popup->hide();
        return false;
    }
    const std::optional<QString> word = longestEntryAt(m_db, text);
    // The same word selected again, or selected and then copied, is on show already.
    if (word && m_popup->isVisible() && m_popup->word() == *word)
        return true;
    if (word && !m_tables)
        m_tables = Embedded::entryTables();
    const std::optional<EntrySummary> entry =
        word ? summarizeEntry(m_db, *word, *m_tables, Settings::characterKeys(),
                              Settings::wordKeys())
             : std::nullopt;
    if (!entry) {
        m_popup->hide();
        return false;
    }
    m_popup->showEntry(*entry, QCursor::pos());
    return true;
}
