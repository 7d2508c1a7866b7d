#pragma once

#include "skinnedwindow.h"
#include "strokeindex.h"

class ColumnList;

// The stroke-count index "bh": a total stroke count in the left list, the characters with that
// many strokes in the right one; a character chosen there is looked up in the character window,
// and this window hides itself with its lists as they are.
class StrokeIndexWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit StrokeIndexWindow(WindowRegistry &registry);

protected:
    void load() override;

private:
    void chooseCount(const QString &count);
    void chooseCharacter(const QString &character);

    StrokeIndex m_index;
    ColumnList *m_counts = nullptr;     // List1
    ColumnList *m_characters = nullptr; // List2
};
