#pragma once

#include "attributetables.h"
#include "radicalbody.h"
#include "skinnedwindow.h"

class ColumnList;
class QComboBox;

// The radical index "Form3": the radicals, narrowed by their own stroke count; the characters
// of the chosen radical, narrowed to one count of strokes outside the radical or to one total
// stroke count; a character chosen there is looked up in the character window, and this window
// hides itself with its lists and boxes as they are.
class RadicalIndexWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit RadicalIndexWindow(WindowRegistry &registry);

    // What a combo box shows: its chosen item, or the prompt it shows until a choice.
    static QString shownText(const QComboBox *box);

protected:
    void load() override;

private:
    void chooseGroup(int index);
    void chooseRadical(const QString &item);
    void chooseResidual(int index);
    void chooseTotal(int index);
    void chooseCharacter(const QString &character);

    AttributeTables m_tables;         // the stroke counts and the radical table
    RadicalBody m_body;               // the chosen radical's characters; empty until one is chosen
    QComboBox *m_groups = nullptr;    // Combo1
    ColumnList *m_radicals = nullptr; // List1
    QComboBox *m_residual = nullptr;  // Combo3
    QComboBox *m_total = nullptr;     // Combo2
    ColumnList *m_characters = nullptr; // List2
};
