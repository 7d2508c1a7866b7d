#include "navigation.h"

#include "characterlookup.h"
#include "datanames.h"

namespace
{
QString characterOfCurrentRecord(DictionaryDb &db)
{
    return db.fieldText(Fields::hanzi).value_or(QString()).mid(1, 1);
}
} // namespace

StepOutcome stepRecord(DictionaryDb &db, StepDirection direction)
{
    StepOutcome out;
    if (direction == StepDirection::Previous) {
        // Back to the first record of the entry on display, so that the move leaves the entry
        // instead of landing on one of its own records and showing it again.
        const QString shown = db.hasCurrent() ? characterOfCurrentRecord(db) : QString();
        if (!shown.isEmpty())
            db.findFirst(
                Criterion::like(Fields::hanzi, QLatin1Char('*') + shown + QLatin1Char('*')));
    }
    // A move that starts at an edge fails; the edge flag stays set and the message comes again.
    if (direction == StepDirection::Previous)
        db.movePrevious();
    else
        db.moveNext();
    if (direction == StepDirection::Previous ? db.atBof() : db.atEof()) {
        out.kind = StepOutcome::Kind::Edge;
        out.notice =
            Notice{Notice::Icon::Error, QStringLiteral("查看"),
                   direction == StepDirection::Previous ? QStringLiteral("已到字典的第一条记录！")
                                                        : QStringLiteral("已到字典的结尾处！")};
        return out;
    }
    out.character = characterOfCurrentRecord(db);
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
