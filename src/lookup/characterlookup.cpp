#include "characterlookup.h"

#include "characterclass.h"
#include "datanames.h"
#include "formatexplanation.h"

namespace
{

// The line between two joined records: sixteen box-drawing lines and an em dash.
const QString kSeparatorLine = QString(16, QChar(0x2500)) + QChar(0x2014);
constexpr int kJoinLimit = 7;

std::optional<QString> decodedExplanation(DictionaryDb &db, KeyPair keys)
{
    const std::optional<QString> stored = db.fieldText(Fields::jieshi);
    if (!stored)
        return std::nullopt;
    return decodeText(*stored, keys.low, keys.high);
}

} // namespace

Notice emptyInputNotice()
{
    return Notice{Notice::Icon::Error, QStringLiteral("查询"),
                  QStringLiteral("请输入要查询的字！")};
}

Refusal refusalOf(QChar c)
{
    const int code = characterCode(c);
    const int unsignedCode = code & 0xffff;
    if (code == 13 || code == 10)
        return Refusal::LineBreak;
    if (code >= 32 && code <= 122) // "?" stands for every character the code page lacks
        return c.unicode() < 0x80 ? Refusal::HalfWidth : Refusal::OutsideCodePage;
    if (unsignedCode >= 0xa1a1 && unsignedCode <= 0xa8b9)
        return Refusal::FullWidth;
    return Refusal::None;
}

bool isRefusedCharacter(QChar c)
{
    return refusalOf(c) != Refusal::None;
}

LookupOutcome lookUpCharacter(DictionaryDb &db, const QString &input, const LookupProfile &profile,
                              const EntryTables &tables, KeyPair keys)
{
    LookupOutcome out;
    out.input = input;
    if (profile.checkInput) {
        if (input.isEmpty()) {
            out.kind = LookupOutcome::Kind::EmptyInput;
            out.notice = emptyInputNotice();
            return out;
        }
        // The first character, whole: a character outside the Basic Multilingual Plane (𠀀) is
        // two code units, and half of one is no character at all.
        const bool pair =
            input.size() > 1 && input.at(0).isHighSurrogate() && input.at(1).isLowSurrogate();
        out.input = input.left(pair ? 2 : 1);
        out.refusal = refusalOf(out.input.at(0));
        if (out.refusal != Refusal::None) {
            out.kind = LookupOutcome::Kind::Refused;
            return out;
        }
    }
    const QString x = out.input;

    const Criterion first =
        profile.match == LookupProfile::Match::Contains
            ? Criterion::like(Fields::hanzi, QLatin1Char('*') + x + QLatin1Char('*'))
            : Criterion::like(Fields::hanzi, QLatin1Char('*') + x);
    // Every further record meets the same criterion as the first. (An equality with the bare
    // character can never hold for a two-character hanzi, and would hide a character's further
    // readings when it is picked from the stroke index.)

    db.setRecordSource(RecordSource::wholeTable(Tables::zi));
    db.refresh();
    db.findFirst(first);
    if (db.noMatch()) {
        out.kind = LookupOutcome::Kind::NotFound;
        out.notice =
            Notice{Notice::Icon::Warning, QStringLiteral("查询"),
                   QStringLiteral("没有找到你所要查找的字！\r\n") + profile.notFoundSecondLine};
        return out;
    }

    QString separator = QStringLiteral("\r\n") + kSeparatorLine;
    for (int i = 0; i < profile.lineBreaksAfterSeparator; ++i)
        separator += QStringLiteral("\r\n");

    // A record without an explanation adds nothing, not even a separator.
    QString joined = decodedExplanation(db, keys).value_or(QString());
    for (int n = 1; n < kJoinLimit; ++n) {
        db.findNext(first);
        if (db.noMatch())
            break;
        if (const auto text = decodedExplanation(db, keys))
            joined += (joined.isEmpty() ? QString() : separator) + *text;
    }

    out.kind = LookupOutcome::Kind::Shown;
    out.entry.character = x;
    out.entry.explanation = formatExplanation(joined);
    out.entry.boxes = characterAttributes(x, tables);
    return out;
}
