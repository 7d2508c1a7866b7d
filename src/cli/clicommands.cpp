#include "clicommands.h"

#include "annotation.h"
#include "characterlookup.h"
#include "clioutput.h"
#include "embeddedtables.h"
#include "navigation.h"
#include "readings.h"
#include "settings.h"

#include <QJsonValue>

namespace
{

QString said(const Notice &notice)
{
    return notice.title + QStringLiteral("：") + notice.text;
}

// The first whole character of the input: a character outside the basic plane is two code units.
QString firstCharacter(const QString &input)
{
    const int units =
        input.size() > 1 && input.at(0).isHighSurrogate() && input.at(1).isLowSurrogate() ? 2 : 1;
    return input.left(units);
}

// The window refuses such input without a word; the terminal says what it refused and why.
CliAnswer refusal(const QString &input, Refusal refusal)
{
    const QString c = firstCharacter(input);
    QString why, reason;
    switch (refusal) {
    case Refusal::HalfWidth:
        why = QStringLiteral("半角的字母、数字、空格和符号不是汉字");
        reason = QStringLiteral("halfWidth");
        break;
    case Refusal::FullWidth:
        why = QStringLiteral("全角的符号、字母和数字不是汉字");
        reason = QStringLiteral("fullWidth");
        break;
    case Refusal::OutsideCodePage:
        why = QStringLiteral("它不在字典所用的 GBK 字符集里");
        reason = QStringLiteral("outsideCodePage");
        break;
    case Refusal::LineBreak:
        why = QStringLiteral("换行不是汉字");
        reason = QStringLiteral("lineBreak");
        break;
    case Refusal::None:
        break;
    }
    const QString shown = refusal == Refusal::LineBreak ? QStringLiteral("换行") : c;
    return CliAnswer::refused(c, reason, QStringLiteral("不查“%1”：%2").arg(shown, why));
}

// A stroke count of the entry as a number; a table that does not know the character gives null.
QJsonValue strokes(const QString &box)
{
    bool ok = false;
    const int n = box.trimmed().toInt(&ok);
    return ok ? QJsonValue(n) : QJsonValue();
}

CliAnswer entry(const CharacterDisplay &e)
{
    const auto &b = e.boxes;
    const QString text =
        QStringLiteral("【%1】 %2\n部首：%3　部首笔画：%4　部首外笔画：%5　总笔画：%6\n"
                       "五笔字型码：%7　笔顺：%8\n")
            .arg(e.character, b[CharacterDisplay::Reading], b[CharacterDisplay::Radical],
                 b[CharacterDisplay::RadicalStrokes], b[CharacterDisplay::ResidualStrokes],
                 b[CharacterDisplay::TotalStrokes], b[CharacterDisplay::InputCode],
                 b[CharacterDisplay::StrokeOrder]) +
        readableLines(e.explanation).trimmed();
    return CliAnswer::found(
        {{QStringLiteral("char"), e.character},
         {QStringLiteral("pinyin"), b[CharacterDisplay::Reading]},
         {QStringLiteral("radical"), b[CharacterDisplay::Radical]},
         {QStringLiteral("radicalStrokes"), strokes(b[CharacterDisplay::RadicalStrokes])},
         {QStringLiteral("residualStrokes"), strokes(b[CharacterDisplay::ResidualStrokes])},
         {QStringLiteral("totalStrokes"), strokes(b[CharacterDisplay::TotalStrokes])},
         {QStringLiteral("inputCode"), b[CharacterDisplay::InputCode]},
         {QStringLiteral("strokeOrder"), b[CharacterDisplay::StrokeOrder]},
         {QStringLiteral("explanation"), e.explanation}},
        text, true);
}

// What the character window says for one look-up.
CliAnswer characterAnswer(const LookupOutcome &outcome, const QString &input)
{
    switch (outcome.kind) {
    case LookupOutcome::Kind::Shown:
        return entry(outcome.entry);
    case LookupOutcome::Kind::Refused:
        return refusal(input, outcome.refusal);
    case LookupOutcome::Kind::EmptyInput:
        return CliAnswer::empty(said(*outcome.notice));
    case LookupOutcome::Kind::NotFound:
        break;
    }
    return CliAnswer::notFound(input, said(*outcome.notice));
}

} // namespace

// One character's entry, or the entry that the window's step to the next or previous record
// shows after it.
int TerminalCommands::zi(const CliCall &call)
{
    DictionaryDb db;
    if (!openDictionary(call, db))
        return ExitDataUnreadable;
    const EntryTables tables = Embedded::entryTables();
    const KeyPair keys = Settings::characterKeys();
    const bool next = call.has(QStringLiteral("--next"));
    const bool previous = call.has(QStringLiteral("--previous"));
    return answerQueries(call, [&](const QString &input) {
        LookupOutcome outcome =
            lookUpCharacter(db, input, LookupProfile::characterWindow(), tables, keys);
        if (outcome.kind != LookupOutcome::Kind::Shown || (!next && !previous))
            return characterAnswer(outcome, input);
        const StepOutcome step =
            stepRecord(db, next ? StepDirection::Next : StepDirection::Previous);
        if (step.kind == StepOutcome::Kind::Edge)
            return CliAnswer::edge(input, said(step.notice));
        if (step.kind != StepOutcome::Kind::Character)
            return CliAnswer::notFound(input, QStringLiteral("这条记录没有字"));
        outcome =
            lookUpCharacter(db, step.character, LookupProfile::characterWindow(), tables, keys);
        return characterAnswer(outcome, step.character);
    });
}

int TerminalCommands::py(const CliCall &call)
{
    const QString table = Embedded::characterReadings();
    const bool oneCharacter = call.has(QStringLiteral("--char"));
    return answerQueries(call, [&](const QString &text) {
        if (text.isEmpty())
            return CliAnswer::empty(QStringLiteral("没有要查读音的文字"));
        const QString reading = oneCharacter ? characterReading(table, text).value_or(QString())
                                             : textReading(table, text);
        if (reading.isEmpty())
            return CliAnswer::notFound(text, QStringLiteral("查不到“%1”的读音").arg(text));
        return CliAnswer::found({{QStringLiteral("pinyin"), reading}}, reading, false);
    });
}

int TerminalCommands::zhuyin(const CliCall &call)
{
    const QString window = call.value(QStringLiteral("--window"));
    const AnnotationVariant variant = window == QLatin1String("ci") ? AnnotationVariant::WordWindow
                                      : window == QLatin1String("cy")
                                          ? AnnotationVariant::IdiomWindow
                                          : AnnotationVariant::CharacterWindow;
    const QString readings = Embedded::characterReadings();
    const QString words = Embedded::polyphonicWords();
    return answerQueries(call, [&](const QString &source) {
        if (source.trimmed().isEmpty())
            return CliAnswer::empty(QStringLiteral("没有要注音的文字"));
        const QString text = annotateText(source, variant, readings, words).value_or(QString());
        return CliAnswer::found({{QStringLiteral("text"), text}}, text, true);
    });
}
