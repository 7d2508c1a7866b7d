#pragma once

#include "skinnedwindow.h"
#include "syllabletables.h"

class ColumnList;
class QLineEdit;

// The pinyin index "Form2": an initial in the left list, a syllable in the middle one, and the
// characters read with it in the right one; a character chosen there is looked up in the
// character window, and this window hides itself with its lists as they are.
class PinyinIndexWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit PinyinIndexWindow(WindowRegistry &registry);

    // Chooses the initial and then the syllable (toneless, ü written v: "hao", "lv"), as a click
    // on each would, so that the characters read with it are listed. False, with nothing changed,
    // when the index does not offer it.
    bool showSyllable(const QString &syllable);

protected:
    void load() override;

private:
    void chooseInitial(const QString &initial);
    void chooseSyllable(const QString &syllable);
    void chooseCharacter(const QString &character);
    // The current syllable is the hidden box Text1; setting it always rebuilds the characters.
    void setCurrentSyllable(const QString &syllable);

    SyllableTables m_tables;
    ColumnList *m_initials = nullptr;   // List2
    ColumnList *m_syllables = nullptr;  // List3
    ColumnList *m_characters = nullptr; // List1
    QLineEdit *m_syllable = nullptr;    // Text1
};
