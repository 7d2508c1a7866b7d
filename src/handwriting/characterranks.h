#pragma once

#include <QHash>
#include <QString>

// The characters the handwriting pad may offer and how common each is: a line of characters,
// commonest first, as yanlan-buildhandwriting writes it ("的一是不了人我在有他…"). A character
// not in the list is not offered.
class CharacterRanks
{
public:
    CharacterRanks() = default;
    explicit CharacterRanks(const QString &commonestFirst);
    // The list built into the program (:/tables/handwriting.txt); empty, and logged, without it.
    static CharacterRanks embedded();

    bool isEmpty() const { return m_rank.isEmpty(); }
    int size() const { return int(m_rank.size()); }
    bool contains(const QString &character) const { return m_rank.contains(character); }
    // 0 for the commonest; -1 for a character not in the list.
    int rank(const QString &character) const { return m_rank.value(character, -1); }

private:
    QHash<QString, int> m_rank;
};
