#include "pinyinindexwindow.h"

#include "columnlist.h"
#include "embeddedtables.h"
#include "indexlists.h"
#include "indexwindows.h"
#include "lookupprofile.h"
#include "objectnames.h"
#include "picturebox.h"
#include "pinyinkey.h"
#include "windowregistry.h"

#include <QLineEdit>

PinyinIndexWindow::PinyinIndexWindow(WindowRegistry &registry)
    : SkinnedWindow(registry, WindowNames::pinyinIndex)
{
    setStyleSheet(IndexWindows::styleSheet());
    const QFont font = IndexWindows::songFont(14.25);
    m_initials = new ColumnList(ControlNames::Indexes::pinyinInitials, {17, 96, 151, 365}, 3, this);
    m_syllables =
        new ColumnList(ControlNames::Indexes::pinyinSyllables, {231, 96, 180, 365}, 3, this);
    m_characters =
        new ColumnList(ControlNames::Indexes::pinyinCharacters, {467, 97, 208, 365}, 8, this);
    for (ColumnList *list : {m_initials, m_syllables, m_characters})
        list->setFont(font);
    m_syllable = new QLineEdit(this);
    m_syllable->setObjectName(ControlNames::searchBox);
    m_syllable->setGeometry(429, 41, 64, 23);
    m_syllable->hide();

    connect(m_initials, &ColumnList::chosen, this, &PinyinIndexWindow::chooseInitial);
    connect(m_syllables, &ColumnList::chosen, this, &PinyinIndexWindow::chooseSyllable);
    connect(m_characters, &ColumnList::chosen, this, &PinyinIndexWindow::chooseCharacter);
    closeImage()->raise();
}

void PinyinIndexWindow::load()
{
    m_tables = Embedded::syllableTables();
    m_initials->setItems(IndexLists::pinyinInitials());
    // Every syllable in one size, under whatever initial: zhuang as large as a.
    QStringList syllables;
    for (const QString &initial : IndexLists::pinyinInitials())
        syllables += m_tables.syllablesOfInitial(initial);
    m_syllables->setOneSize(true, syllables);
}

void PinyinIndexWindow::chooseInitial(const QString &initial)
{
    m_syllables->setItems(m_tables.syllablesOfInitial(initial));
    // The refilled list has nothing selected, so this is the initial alone: the characters of
    // "a", "e", "o", "m" and "n", and none for the other initials.
    setCurrentSyllable(initial + ColumnList::textOf(m_syllables->selectedItems().value(0)));
}

void PinyinIndexWindow::chooseSyllable(const QString &syllable)
{
    setCurrentSyllable(syllable);
}

void PinyinIndexWindow::setCurrentSyllable(const QString &syllable)
{
    m_syllable->setText(syllable);
    m_characters->setItems(m_tables.charactersOfSyllable(syllable));
}

bool PinyinIndexWindow::showSyllable(const QString &wanted)
{
    // The lists spell ü as ü.
    auto spelled = [](const QString &item) {
        return PinyinKey::standardSpelling(PinyinKey::plainLetters(item).toLower());
    };
    auto select = [](ColumnList *list, const QString &text) {
        const QStringList texts = list->texts();
        list->setCurrentRow(int(texts.indexOf(text)));
        list->scrollToItem(list->currentItem());
    };
    const QStringList initials = IndexLists::pinyinInitials();
    for (const QString &initial : initials) {
        for (const QString &syllable : m_tables.syllablesOfInitial(initial)) {
            if (spelled(syllable) != wanted)
                continue;
            select(m_initials, initial);
            chooseInitial(initial);
            select(m_syllables, syllable);
            chooseSyllable(syllable);
            return true;
        }
    }
    // m and n are read as syllables of their own, under their initials.
    for (const QString &initial : initials) {
        if (initial == wanted && !m_tables.charactersOfSyllable(initial).isEmpty()) {
            select(m_initials, initial);
            chooseInitial(initial);
            return true;
        }
    }
    return false;
}

void PinyinIndexWindow::chooseCharacter(const QString &character)
{
    if (IndexWindows::handOff(registry(), character, LookupProfile::pinyinIndex()))
        registry().hide(name());
}
