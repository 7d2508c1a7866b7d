#include "characterentry.h"

#include "readings.h"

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
    boxes[CharacterDisplay::TotalStrokes] = tables.attributes.strokeCountOf(x);
    const AttributeTables::Radical radical = tables.attributes.radicalOf(x);
    boxes[CharacterDisplay::ResidualStrokes] = radical.residual;
    if (!boxes[CharacterDisplay::ResidualStrokes].isEmpty() &&
        !boxes[CharacterDisplay::TotalStrokes].isEmpty()) {
        boxes[CharacterDisplay::RadicalStrokes] =
            QString::number(leadingNumber(boxes[CharacterDisplay::TotalStrokes]) -
                            leadingNumber(boxes[CharacterDisplay::ResidualStrokes]));
    }
    boxes[CharacterDisplay::Radical] = tables.attributes.radicalShownFor(x);
    boxes[CharacterDisplay::InputCode] = tables.attributes.inputCodeOf(x);
    boxes[CharacterDisplay::Reading] = characterReading(tables.readings, x).value_or(QString());
    boxes[CharacterDisplay::StrokeOrder] = tables.attributes.strokeOrderOf(x);
    return boxes;
}
