#include "navigation.h"

#include "characterlookup.h"
#include "datanames.h"

StepOutcome stepRecord(DictionaryDb &db, StepDirection direction)
{
    StepOutcome out;
    // A move that starts at an edge fails; the edge flag stays set and the message comes again.
    if (direction == StepDirection::Previous)
        db.MovePrevious();
    else
        db.MoveNext();
    if (direction == StepDirection::Previous ? db.atBof() : db.atEof()) {
        out.kind = StepOutcome::Kind::Edge;
        out.notice =
            Notice{Notice::Icon::Error, QStringLiteral("查看"),
                   direction == StepDirection::Previous ? QStringLiteral("已到字典的第一条记录！")
                                                        : QStringLiteral("已到字典的结尾处！")};
        return out;
    }
    const QString hanzi = db.fieldText(Fields::hanzi).value_or(QString());
    out.character = hanzi.mid(1, 1);
    out.kind = out.character.isEmpty() ? StepOutcome::Kind::Nothing : StepOutcome::Kind::Character;
    return out;
}

QString characterAtCaret(const QString &text, int caret)
{
    if (caret < 0 || caret >= text.size())
        return QString();
    const QChar c = text.at(caret);
    if (c == QLatin1Char(' ') || isRefusedCharacter(c))
        return QString();
    return QString(c);
}
