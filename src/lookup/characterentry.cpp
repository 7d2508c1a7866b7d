#include "characterentry.h"

#include "readings.h"

EntryTables EntryTables::embedded()
{
    return {AttributeTables::embedded(), characterReadingTable()};
}

int leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    long long n = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        n = n * 10 + (text[i].unicode() - '0');
        if (n > 1000000000)
            break;
    }
    return int(n);
}

std::array<QString, 7> characterAttributes(const QString &x, const EntryTables &tables)
{
    std::array<QString, 7> boxes;
    boxes[CharacterDisplay::TotalStrokes] = tables.attributes.StrokeCountOf(x);
    const AttributeTables::Radical radical = tables.attributes.RadicalOf(x);
    boxes[CharacterDisplay::ResidualStrokes] = radical.residual;
    if (!boxes[CharacterDisplay::ResidualStrokes].isEmpty() &&
        !boxes[CharacterDisplay::TotalStrokes].isEmpty()) {
        boxes[CharacterDisplay::RadicalStrokes] =
            QString::number(leadingNumber(boxes[CharacterDisplay::TotalStrokes]) -
                            leadingNumber(boxes[CharacterDisplay::ResidualStrokes]));
    }
    boxes[CharacterDisplay::Radical] = tables.attributes.RadicalShownFor(x);
    boxes[CharacterDisplay::InputCode] = tables.attributes.InputCodeOf(x);
    boxes[CharacterDisplay::Reading] = CharacterReading(tables.readings, x).value_or(QString());
    boxes[CharacterDisplay::StrokeOrder] = tables.attributes.StrokeOrderOf(x);
    return boxes;
}
