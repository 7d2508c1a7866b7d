#include "clicommands.h"

#include "annotation.h"
#include "characterlookup.h"
#include "datapaths.h"
#include "indexcommands.h"
#include "navigation.h"
#include "readings.h"
#include "settings.h"
#include "wordcommands.h"

#include <QFile>
#include <QJsonObject>

namespace
{

enum Exit { Found = 0, NotFound = 1 };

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

void printNotice(const Notice &notice)
{
    err() << notice.title << "：" << readableLines(notice.text) << "\n";
    err().flush();
}

bool openDictionary(DictionaryDb &db)
{
    if (db.open(dataFilePath(QStringLiteral("data.db")), Settings::databasePassword()) ==
        DictionaryDb::OpenStatus::Ok)
        return true;
    err() << "yanlan-cli：无法打开词典数据 data.db\n";
    err().flush();
    return false;
}

void printEntry(const CliOptions &options, const CharacterEntry &e)
{
    const auto &b = e.boxes;
    if (options.json) {
        printJson({{QStringLiteral("char"), e.character},
                   {QStringLiteral("explanation"), e.explanation},
                   {QStringLiteral("radical"), b[CharacterEntry::Radical]},
                   {QStringLiteral("radicalStrokes"), b[CharacterEntry::RadicalStrokes]},
                   {QStringLiteral("totalStrokes"), b[CharacterEntry::TotalStrokes]},
                   {QStringLiteral("residualStrokes"), b[CharacterEntry::ResidualStrokes]},
                   {QStringLiteral("pinyin"), b[CharacterEntry::Reading]},
                   {QStringLiteral("inputCode"), b[CharacterEntry::InputCode]},
                   {QStringLiteral("strokeOrder"), b[CharacterEntry::StrokeOrder]}});
        return;
    }
    out() << "【" << e.character << "】 " << b[CharacterEntry::Reading] << "\n"
          << "部首：" << b[CharacterEntry::Radical] << "　部首笔画："
          << b[CharacterEntry::RadicalStrokes] << "　部首外笔画："
          << b[CharacterEntry::ResidualStrokes] << "　总笔画：" << b[CharacterEntry::TotalStrokes]
          << "\n"
          << "五笔字型码：" << b[CharacterEntry::InputCode] << "　笔顺："
          << b[CharacterEntry::StrokeOrder] << "\n"
          << readableLines(e.explanation).trimmed() << "\n";
    out().flush();
}

// zi [--next|--previous] X
int runZi(const CliOptions &options, QStringList args)
{
    const bool next = takeFlag(args, QStringLiteral("--next"));
    const bool previous = takeFlag(args, QStringLiteral("--previous"));
    if (args.size() != 1 || (next && previous))
        return usageError(QStringLiteral("zi 需要一个字"));
    DictionaryDb db;
    if (!openDictionary(db))
        return NotFound;
    const EntryTables tables = EntryTables::embedded();
    const KeyPair keys = Settings::characterKeys();
    LookupOutcome outcome =
        LookUpCharacter(db, args.first(), LookupProfile::characterWindow(), tables, keys);
    if (outcome.kind != LookupOutcome::Kind::Shown) {
        if (outcome.notice)
            printNotice(*outcome.notice);
        return NotFound;
    }
    if (next || previous) {
        const StepOutcome step =
            stepRecord(db, next ? StepDirection::Next : StepDirection::Previous);
        if (step.kind == StepOutcome::Kind::Edge)
            printNotice(step.notice);
        if (step.kind != StepOutcome::Kind::Character)
            return NotFound;
        outcome =
            LookUpCharacter(db, step.character, LookupProfile::characterWindow(), tables, keys);
        if (outcome.kind != LookupOutcome::Kind::Shown) {
            if (outcome.notice)
                printNotice(*outcome.notice);
            return NotFound;
        }
    }
    printEntry(options, outcome.entry);
    return Found;
}

void printText(const CliOptions &options, const QString &field, const QString &text)
{
    if (options.json) {
        printJson({{field, text}});
        return;
    }
    QString lines = readableLines(text);
    if (!lines.endsWith(QLatin1Char('\n')))
        lines += QLatin1Char('\n');
    out() << lines;
    out().flush();
}

// py TEXT | py --char X
int runPy(const CliOptions &options, QStringList args)
{
    const bool oneCharacter = takeFlag(args, QStringLiteral("--char"));
    if (args.size() != 1)
        return usageError(QStringLiteral("py 需要一段文字"));
    const QString table = characterReadingTable();
    const QString reading = oneCharacter ? CharacterReading(table, args.first()).value_or(QString())
                                         : TextReading(table, args.first());
    printText(options, QStringLiteral("pinyin"), reading);
    return reading.isEmpty() ? NotFound : Found;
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
        Annotate(source, variant, characterReadingTable(),
                 variant != AnnotationVariant::IdiomWindow ? polyphonicWordTable() : QString())
            .value_or(QString());
    printText(options, QStringLiteral("text"), text);
    return text.trimmed().isEmpty() ? NotFound : Found;
}

} // namespace

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands = {
        {"zi", "zi [--next|--previous] 字      查单字（--next/--previous：其后一条、前一个）",
         runZi},
        {"py", "py [--char] 文字               查拼音（--char：单字窗口的读音）", runPy},
        {"zhuyin", "zhuyin [--window zi|ci|cy] 文字|-   给文字注音（- 读标准输入）", runZhuyin},
        {"ci", "ci [--exact|--prefix|--contains] 词语   查词语（完全匹配、首字相符、模糊查询）",
         runCi},
        {"ci", "ci --show 词语                  词语窗口所显示的条目", runCi},
        {"cy", "cy [--prefix|--contains] 文字   查成语（首字相符、模糊查询）", runCy},
        {"cy", "cy --show 成语                  成语窗口所显示的条目", runCy},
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
