#include "annotation.h"

#include "characterclass.h"
#include "readings.h"

namespace
{

QString spaces(int n)
{
    return QString(qMax(0, n), QLatin1Char(' '));
}

// The character line's part for one character under a syllable of length L, or nothing when the
// syllable cannot carry it.
std::optional<QString> padded(QChar c, int length)
{
    if (annotationLead(length) < 0)
        return std::nullopt;
    return spaces(annotationLead(length)) + c + spaces(annotationTrail(length));
}

// What the walk found at one position of the source.
struct Step {
    enum class Kind { LineBreak, Latin, Symbol, Word, Single, Missing };
    Kind kind = Kind::Missing;
    QChar c1, c2;   // the character, and the second one of a word
    QString s1, s2; // their syllables (Word, Single)
};

// The reading of 得, 儿 and 地 in running text, after another character that was read: the
// particle de (长得好, 说得对), the r of a word said with -r (心眼儿, 一点儿), and the particle de
// between a manner and its verb (偷偷地看, 苦口婆心地劝). The words that keep dé, ér and dì
// (获得, 得到, 婴儿, 儿童, 土地, 各地) are in the word table, whose word step comes first; 地 stays
// dì where no character follows it (倒在地。), where the one before it makes it the ground (在地,
// 这地, 一块地) or where it begins a word of the ground (地主, 地方).
std::optional<QString> runningTextReading(QChar c, QChar before, QChar after)
{
    if (c == u'得')
        return QStringLiteral("de");
    if (c == u'儿')
        return QStringLiteral("r");
    static const QString ground = QStringLiteral("在这那此各本外该某满遍落倒块片亩田土种扫耕下上"
                                                 "一二三四五六七八九十两几百千万哪之的与和及天大"
                                                 "民无");
    // 地主, 地方, 地球 …: words of the ground that begin with it.
    static const QString groundWords = QStringLiteral("主方区点图球面带质理震势形址铁道毯板产税租皮基"
                                                      "层位步里狱中盘名域段标貌界窖心头上下");
    if (c == u'地' && after.script() == QChar::Script_Han && !ground.contains(before) &&
        !groundWords.contains(after))
        return QStringLiteral("de");
    return std::nullopt;
}

bool isHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

// Walks the source as the annotation reads it, position by position, and hands each step to
// `sink` together with whether it was the source's last position. False when keepGoing gave up.
template <typename Sink>
bool walk(const QString &source, AnnotationVariant variant, const QString &readingTable,
          const QString &wordTable, const std::function<bool()> &keepGoing, Sink &&sink)
{
    const ClassVariant classes = variant == AnnotationVariant::IdiomWindow
                                     ? ClassVariant::ReadingAndIdiomAnnotation
                                     : ClassVariant::CharacterAndWordAnnotation;
    const qsizetype n = source.size();
    bool afterReadCharacter = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (keepGoing && !keepGoing())
            return false;
        Step step;
        step.c1 = source.at(i);
        switch (characterClass(step.c1, classes)) {
        case CharClass::LineBreak:
            step.kind = Step::Kind::LineBreak;
            break;
        case CharClass::PlainLatin:
        case CharClass::ScriptG:
            step.kind = Step::Kind::Latin;
            break;
        case CharClass::FullWidthSymbol:
            step.kind = Step::Kind::Symbol;
            break;
        case CharClass::Other:
            if (const auto syllables = wordReading(wordTable, source.mid(i, 2))) {
                step.kind = Step::Kind::Word;
                step.c2 = source.at(i + 1);
                step.s1 = syllables->first;
                step.s2 = syllables->second;
                ++i; // the second character is consumed
                break;
            }
            if (const auto reading = characterReading(readingTable, QString(step.c1))) {
                step.kind = Step::Kind::Single;
                step.s1 = *reading;
                if (afterReadCharacter) {
                    const QChar after = i + 1 < n ? source.at(i + 1) : QChar();
                    if (const auto particle = runningTextReading(step.c1, source.at(i - 1), after))
                        step.s1 = *particle;
                }
            }
            break;
        }
        afterReadCharacter = (step.kind == Step::Kind::Single || step.kind == Step::Kind::Word) &&
                             isHan(step.kind == Step::Kind::Word ? step.c2 : step.c1);
        sink(step, i >= n - 1);
    }
    return true;
}

} // namespace

int annotationLead(int length)
{
    // Floor division: a syllable of length 1 gives -1, like one of length 0.
    const int d = length - 2;
    return d >= 0 ? d / 2 : -((-d + 1) / 2);
}

int annotationTrail(int length)
{
    return length - annotationLead(length) - 1;
}

std::optional<QString> annotateText(const QString &source, AnnotationVariant variant,
                                    const QString &readingTable, const QString &wordTable,
                                    const std::function<bool()> &keepGoing)
{
    const QLatin1Char space(' ');
    const QLatin1Char cr('\r');
    QString result, readingLine, characterLine;
    qint64 width = 0;
    auto endPair = [&] {
        result += readingLine + cr + characterLine + cr;
        readingLine.clear();
        characterLine.clear();
        width = 0;
    };
    auto sink = [&](const Step &step, bool last) {
        switch (step.kind) {
        case Step::Kind::LineBreak:
            endPair();
            break;
        case Step::Kind::Latin:
            readingLine += step.c1;
            characterLine += step.c1;
            width += 1;
            break;
        case Step::Kind::Symbol:
            readingLine += step.c1 + QString(space);
            characterLine += step.c1 + QString(space);
            width += 3;
            break;
        case Step::Kind::Word: {
            const int l1 = int(step.s1.size());
            const int l2 = int(step.s2.size());
            readingLine += step.s1 + space + step.s2 + space;
            std::optional<QString> part;
            if (l1 == 1 && l2 == 1) {
                part = QString(step.c1) + step.c2;
            } else if (l1 == 1) {
                if (const auto second = padded(step.c2, l2))
                    part = step.c1 + *second;
            } else if (l2 == 1) {
                if (const auto first = padded(step.c1, l1))
                    part = *first + step.c2;
            } else {
                const auto first = padded(step.c1, l1);
                const auto second = padded(step.c2, l2);
                if (first && second)
                    part = *first + *second;
            }
            if (part)
                characterLine += *part;
            width += l1 + l2 + 2;
            break;
        }
        case Step::Kind::Single: {
            const int length = int(step.s1.size());
            readingLine += step.s1 + space;
            if (length == 1) {
                characterLine += step.c1;
                width += 2;
            } else {
                if (const auto part = padded(step.c1, length))
                    characterLine += *part;
                width += length + 1;
            }
            break;
        }
        case Step::Kind::Missing:
            break;
        }
        if (last || width >= 32)
            endPair();
    };
    if (!walk(source, variant, readingTable, wordTable, keepGoing, sink))
        return std::nullopt;
    return result;
}

std::optional<QList<AnnotatedUnit>> annotateUnits(const QString &source, AnnotationVariant variant,
                                                  const QString &readingTable,
                                                  const QString &wordTable,
                                                  const std::function<bool()> &keepGoing)
{
    using Kind = AnnotatedUnit::Kind;
    QList<AnnotatedUnit> units;
    units.reserve(source.size());
    auto sink = [&](const Step &step, bool) {
        switch (step.kind) {
        case Step::Kind::LineBreak:
            units.append({Kind::LineBreak, step.c1, QString()});
            break;
        case Step::Kind::Latin:
        case Step::Kind::Symbol:
            units.append({Kind::Copied, step.c1, QString()});
            break;
        case Step::Kind::Word:
            units.append({Kind::Read, step.c1, step.s1});
            units.append({Kind::Read, step.c2, step.s2});
            break;
        case Step::Kind::Single:
            units.append({Kind::Read, step.c1, step.s1});
            break;
        case Step::Kind::Missing:
            units.append({Kind::Unread, step.c1, QString()});
            break;
        }
    };
    if (!walk(source, variant, readingTable, wordTable, keepGoing, sink))
        return std::nullopt;
    return units;
}
