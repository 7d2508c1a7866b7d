#include "strokeindexwindow.h"

#include "columnlist.h"
#include "embeddedtables.h"
#include "indexlists.h"
#include "indexwindows.h"
#include "lookupprofile.h"
#include "objectnames.h"
#include "picturebox.h"
#include "windowregistry.h"

StrokeIndexWindow::StrokeIndexWindow(WindowRegistry &registry)
    : SkinnedWindow(registry, WindowNames::strokeIndex)
{
    setStyleSheet(IndexWindows::styleSheet());
    const QFont font = IndexWindows::songFont(14.25);
    m_counts = new ColumnList(ControlNames::Indexes::strokeCounts, {17, 95, 238, 365}, 3, this);
    m_characters =
        new ColumnList(ControlNames::Indexes::strokeCharacters, {307, 95, 374, 365}, 10, this);
    m_counts->setFont(font);
    m_characters->setFont(font);
    connect(m_counts, &ColumnList::chosen, this, &StrokeIndexWindow::chooseCount);
    connect(m_characters, &ColumnList::chosen, this, &StrokeIndexWindow::chooseCharacter);
    closeImage()->raise();
}

void StrokeIndexWindow::load()
{
    m_index = Embedded::strokeIndex();
    m_counts->setItems(IndexLists::strokeCounts());
}

void StrokeIndexWindow::chooseCount(const QString &count)
{
    m_characters->setItems(m_index.charactersOf(count));
}

void StrokeIndexWindow::chooseCharacter(const QString &character)
{
    // The profile finds every record of the character, each of its readings.
    if (IndexWindows::handOff(registry(), character, LookupProfile::strokeIndex()))
        registry().hide(name());
}
