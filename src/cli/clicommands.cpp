#include "clicommands.h"

#include "annotation.h"
#include "characterlookup.h"
#include "datapaths.h"
#include "embeddedtables.h"
#include "indexcommands.h"
#include "navigation.h"
#include "readings.h"
#include "settings.h"
#include "wordcommands.h"

#include <QFile>
#include <QJsonObject>

namespace
{

enum Exit { Found = ExitFound, NotFound = ExitNotFound };

// Takes "--flag" from the arguments wherever it stands before the positional ones.
bool takeFlag(QStringList &args, const QString &flag)
{
    return args.removeAll(flag) > 0;
}

bool takeValue(QStringList &args, const QString &option, QString *value, bool *bad)
{
    const qsizetype i = args.indexOf(option);
    if (i < 0)
        return false;
    if (i + 1 >= args.size()) {
        *bad = true;
        return false;
    }
    *value = args.at(i + 1);
    args.remove(i, 2);
    return true;
}

// What each answer is, in the "status" field of its JSON object.
const QString kStatus = QStringLiteral("status");
const QString kFound = QStringLiteral("found");
const QString kNotFound = QStringLiteral("notFound");

// An answer that is not an entry: one line on standard error, or one JSON object.
int printNothing(const CliOptions &options, const QString &status, const QString &message,
                 const QJsonObject &more = {})
{
    if (options.json) {
        QJsonObject o = more;
        o[kStatus] = status;
        o[QStringLiteral("message")] = message;
        printJson(o);
    } else {
        err() << readableLines(message).simplified() << "\n";
        err().flush();
    }
    return NotFound;
}

int printNotice(const CliOptions &options, const QString &status, const Notice &notice)
{
    return printNothing(options, status, notice.title + QStringLiteral("：") + notice.text);
}

// The first whole character of the input: a character outside the basic plane is two code units.
QString firstCharacter(const QString &input)
{
    const int units =
        input.size() > 1 && input.at(0).isHighSurrogate() && input.at(1).isLowSurrogate() ? 2 : 1;
    return input.left(units);
}

// The window refuses such input without a word; the terminal says what it refused and why.
int printRefusal(const CliOptions &options, const QString &input, Refusal refusal)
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
    return printNothing(options, QStringLiteral("refused"),
                        QStringLiteral("yanlan-cli：不查“%1”：%2").arg(shown, why),
                        {{QStringLiteral("input"), c}, {QStringLiteral("reason"), reason}});
}

// `input` is the text as given; the look-up keeps only its first code unit.
int printOutcome(const CliOptions &options, const LookupOutcome &outcome, const QString &input)
{
    switch (outcome.kind) {
    case LookupOutcome::Kind::Shown:
        return Found;
    case LookupOutcome::Kind::Refused:
        return printRefusal(options, input, outcome.refusal);
    case LookupOutcome::Kind::EmptyInput:
        return printNotice(options, QStringLiteral("empty"), *outcome.notice);
    case LookupOutcome::Kind::NotFound:
        return printNotice(options, kNotFound, *outcome.notice);
    }
    return NotFound;
}

void printEntry(const CliOptions &options, const CharacterDisplay &e)
{
    const auto &b = e.boxes;
    if (options.json) {
        printJson({{kStatus, kFound},
                   {QStringLiteral("char"), e.character},
                   {QStringLiteral("explanation"), e.explanation},
                   {QStringLiteral("radical"), b[CharacterDisplay::Radical]},
                   {QStringLiteral("radicalStrokes"), b[CharacterDisplay::RadicalStrokes]},
                   {QStringLiteral("totalStrokes"), b[CharacterDisplay::TotalStrokes]},
                   {QStringLiteral("residualStrokes"), b[CharacterDisplay::ResidualStrokes]},
                   {QStringLiteral("pinyin"), b[CharacterDisplay::Reading]},
                   {QStringLiteral("inputCode"), b[CharacterDisplay::InputCode]},
                   {QStringLiteral("strokeOrder"), b[CharacterDisplay::StrokeOrder]}});
        return;
    }
    out() << "【" << e.character << "】 " << b[CharacterDisplay::Reading] << "\n"
          << "部首：" << b[CharacterDisplay::Radical] << "　部首笔画："
          << b[CharacterDisplay::RadicalStrokes] << "　部首外笔画："
          << b[CharacterDisplay::ResidualStrokes] << "　总笔画："
          << b[CharacterDisplay::TotalStrokes] << "\n"
          << "五笔字型码：" << b[CharacterDisplay::InputCode] << "　笔顺："
          << b[CharacterDisplay::StrokeOrder] << "\n"
          << readableLines(e.explanation).trimmed() << "\n";
    out().flush();
}

// One character's entry, or its step to the next or previous record, printed.
int showCharacter(const CliOptions &options, DictionaryDb &db, const EntryTables &tables,
                  const QString &input, bool next, bool previous)
{
    const KeyPair keys = Settings::characterKeys();
    LookupOutcome outcome =
        lookUpCharacter(db, input, LookupProfile::characterWindow(), tables, keys);
    if (outcome.kind != LookupOutcome::Kind::Shown)
        return printOutcome(options, outcome, input);
    if (next || previous) {
        const StepOutcome step =
            stepRecord(db, next ? StepDirection::Next : StepDirection::Previous);
        if (step.kind == StepOutcome::Kind::Edge)
            return printNotice(options, QStringLiteral("edge"), step.notice);
        if (step.kind != StepOutcome::Kind::Character)
            return printNothing(options, kNotFound, QStringLiteral("yanlan-cli：这条记录没有字"));
        outcome =
            lookUpCharacter(db, step.character, LookupProfile::characterWindow(), tables, keys);
        if (outcome.kind != LookupOutcome::Kind::Shown)
            return printOutcome(options, outcome, step.character);
    }
    printEntry(options, outcome.entry);
    return Found;
}

// zi [--next|--previous] X | zi [--next|--previous] -
// With "-", every line of standard input is one look-up over one opened dictionary; the status is
// Found only when every non-blank line was found.
int runZi(const CliOptions &options, QStringList args)
{
    const bool next = takeFlag(args, QStringLiteral("--next"));
    const bool previous = takeFlag(args, QStringLiteral("--previous"));
    if (args.size() != 1 || (next && previous))
        return usageError(QStringLiteral("zi 需要一个字，或用 - 读标准输入（每行一个字）"));
    DictionaryDb db;
    if (!openDictionary(options, db))
        return ExitDataUnreadable;
    const EntryTables tables = Embedded::entryTables();
    if (!isStandardInput(args.first()))
        return showCharacter(options, db, tables, args.first(), next, previous);
    return answerEachLine([&](const QString &line) {
        return showCharacter(options, db, tables, line, next, previous);
    });
}

void printText(const CliOptions &options, const QString &field, const QString &text, bool found)
{
    if (options.json) {
        printJson({{kStatus, found ? kFound : kNotFound}, {field, text}});
        return;
    }
    QString lines = readableLines(text);
    if (!lines.endsWith(QLatin1Char('\n')))
        lines += QLatin1Char('\n');
    out() << lines;
    out().flush();
}

int printReading(const CliOptions &options, const QString &table, const QString &text,
                 bool oneCharacter)
{
    const QString reading =
        oneCharacter ? characterReading(table, text).value_or(QString()) : textReading(table, text);
    if (reading.isEmpty() && !options.json) {
        err() << "yanlan-cli：查不到“" << firstCharacter(text) << "”的读音\n";
        err().flush();
        return NotFound;
    }
    printText(options, QStringLiteral("pinyin"), reading, !reading.isEmpty());
    return reading.isEmpty() ? NotFound : Found;
}

// py [--char] TEXT|-
int runPy(const CliOptions &options, QStringList args)
{
    const bool oneCharacter = takeFlag(args, QStringLiteral("--char"));
    if (args.size() != 1)
        return usageError(QStringLiteral("py 需要一段文字，或用 - 读标准输入（每行一段）"));
    const QString table = Embedded::characterReadings();
    if (!isStandardInput(args.first()))
        return printReading(options, table, args.first(), oneCharacter);
    return answerEachLine(
        [&](const QString &line) { return printReading(options, table, line, oneCharacter); });
}

// zhuyin [--window zi|ci|cy] TEXT|-
int runZhuyin(const CliOptions &options, QStringList args)
{
    QString window = QStringLiteral("zi");
    bool bad = false;
    takeValue(args, QStringLiteral("--window"), &window, &bad);
    const QStringList windows = {QStringLiteral("zi"), QStringLiteral("ci"), QStringLiteral("cy")};
    if (bad || !windows.contains(window))
        return usageError(QStringLiteral("--window 只能是 zi、ci 或 cy"));
    if (args.size() != 1)
        return usageError(QStringLiteral("zhuyin 需要一段文字，或用 - 读标准输入"));
    QString source = args.first();
    if (source == QLatin1String("-")) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return usageError(QStringLiteral("无法读标准输入"));
        source = QString::fromUtf8(in.readAll());
    }
    const AnnotationVariant variant =
        window == QLatin1String("zi")
            ? AnnotationVariant::CharacterWindow
            : (window == QLatin1String("ci") ? AnnotationVariant::WordWindow
                                             : AnnotationVariant::IdiomWindow);
    const QString text =
        annotateText(source, variant, Embedded::characterReadings(),
                     variant != AnnotationVariant::IdiomWindow ? Embedded::polyphonicWords()
                                                               : QString())
            .value_or(QString());
    const bool found = !text.trimmed().isEmpty();
    printText(options, QStringLiteral("text"), text, found);
    return found ? Found : NotFound;
}

} // namespace

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands = {
        {"zi",
         "zi [--next|--previous] 字|-    查单字（--next/--previous：其后一条、前一个；- "
         "每行一个字）",
         runZi},
        {"py", "py [--char] 文字|-             查拼音（--char：单字窗口的读音；- 每行一段）",
         runPy},
        {"zhuyin", "zhuyin [--window zi|ci|cy] 文字|-   给文字注音（- 读标准输入）", runZhuyin},
        {"ci",
         "ci [--exact|--prefix|--contains] 词语|拼音|-   查词语（完全匹配、首字相符、模糊查询；"
         "拼音如 yinhang、yin2 hang、yh；- 每行一个）",
         runCi},
        {"ci", "ci --show 词语|-                词语窗口所显示的条目", runCi},
        {"cy", "cy [--prefix|--contains] 文字|拼音|-   查成语（首字相符、模糊查询；- 每行一段）",
         runCy},
        {"cy", "cy --show 成语|-                成语窗口所显示的条目", runCy},
        {"qw", "qw [--scope 1|2|3] 文字         全文检索：释义含此文字的词语（1/3、2/3、全部数据）",
         runQw},
        {"pinyin", "pinyin 声母 | pinyin --syllable 音节   拼音查字：声母的音节，音节的字",
         runPinyinIndex},
        {"bushou",
         "bushou 部首 [--residual N|--total N]   部首查字（按部首外或总笔画筛选）；"
         "bushou --group 三画：一组部首",
         runRadicalIndex},
        {"bihua", "bihua N                       笔画查字：总笔画为 N 的字", runStrokeIndex},
    };
    return commands;
}
