#include "rubytext.h"

namespace
{

using Kind = RubyCell::Kind;

bool isHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

// Letters and digits of any script but the Chinese one: pinyin with its tone marks, ɡ and ü,
// Latin codes and formulas, full-width digits, Greek.
bool isRunCharacter(QChar c)
{
    return c.isLetterOrNumber() && !isHan(c);
}

// Marks that stay inside a run when letters or digits stand on both sides: xi'an, 3.14, a-b.
bool isJoiner(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'-' || c == u'.' || c == u'/' || c == u'\u00b7';
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u3000' || c == u'\u00a0';
}

bool isFullWidthMark(const QString &base)
{
    return base.size() == 1 &&
           QStringLiteral("，。、；：？！）》」』】〕〉").contains(base.front());
}

// Marks that close what came before them and so never start a line, and marks that open what
// follows them and so never end one.
const QString kClosing = QStringLiteral("，。、；：？！）》」』】〕〉〗”’…—～·%％,.;:?!)]}>");
const QString kOpening = QStringLiteral("（《「『【〔〈〖“‘([{<");

} // namespace

QList<RubyLine> rubyLines(const QList<AnnotatedUnit> &units)
{
    QList<RubyLine> lines(1);
    auto cells = [&]() -> RubyLine & { return lines.last(); };
    const qsizetype n = units.size();
    for (qsizetype i = 0; i < n; ++i) {
        const AnnotatedUnit &u = units.at(i);
        const QChar c = u.character;
        if (u.kind == AnnotatedUnit::Kind::LineBreak) {
            lines.append(RubyLine());
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < n && units.at(i + 1).character.isLowSurrogate()) {
            // A character outside the Basic Multilingual Plane: the tables never read one.
            cells().append({Kind::Sign, QString(c) + units.at(i + 1).character, QString()});
            ++i;
            continue;
        }
        if (isSpace(c)) {
            // One gap is enough, and a full-width mark brings its own: the two blanks after
            // "成语：" would leave a hole in the line.
            const bool gapBefore =
                !cells().isEmpty() &&
                (cells().last().kind == Kind::Space ||
                 (cells().last().kind == Kind::Sign && isFullWidthMark(cells().last().base)));
            if (!gapBefore)
                cells().append({Kind::Space, QString(c), QString()});
            continue;
        }
        if (c.category() == QChar::Other_Control || c.isSurrogate())
            continue; // the line feed after a carriage return, and other invisibles
        if (isRunCharacter(c) ||
            (isJoiner(c) && !cells().isEmpty() && cells().last().kind == Kind::Run && i + 1 < n &&
             isRunCharacter(units.at(i + 1).character))) {
            if (!cells().isEmpty() && cells().last().kind == Kind::Run)
                cells().last().base += c;
            else
                cells().append({Kind::Run, QString(c), QString()});
            continue;
        }
        if (isHan(c) && u.kind == AnnotatedUnit::Kind::Read && !u.reading.isEmpty()) {
            cells().append({Kind::Syllable, QString(c), u.reading});
            continue;
        }
        cells().append({Kind::Sign, QString(c), QString()});
    }
    return lines;
}

bool breakAllowed(const RubyCell &before, const RubyCell &after)
{
    if (after.base.isEmpty() || before.base.isEmpty())
        return true;
    const QChar first = after.base.front();
    const QChar last = before.base.back();
    if (after.kind != Kind::Space && kClosing.contains(first))
        return false;
    if (before.kind != Kind::Space && kOpening.contains(last))
        return false;
    return true;
}
