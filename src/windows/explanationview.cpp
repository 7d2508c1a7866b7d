#include "explanationview.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace
{

// A run of one line of text that must start at a given x; what lies between runs is padding.
struct Placed {
    int start;
    int length;
    qreal x;
    qreal width;
};

// Letter spacing after the character (or surrogate pair) at a position of a block.
void setLetterSpacing(const QTextBlock &block, int position, qreal spacing)
{
    const QString text = block.text();
    int length = 1;
    if (text.at(position).isLowSurrogate() && position > 0) {
        --position;
        length = 2;
    } else if (text.at(position).isHighSurrogate() && position + 1 < text.size()) {
        length = 2;
    }
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + position);
    cursor.setPosition(block.position() + position + length, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(spacing);
    cursor.mergeCharFormat(format);
}

// Moves every run of a line to its x by widening or narrowing what stands before it: the padding
// blanks (all but the last shrunk to nothing), else the last character of the run before, else
// the line's indent.
void placeRuns(const QTextBlock &block, const QList<Placed> &runs, const QFontMetricsF &metrics)
{
    const QString text = block.text();
    qreal pen = 0;
    int at = 0;
    for (const Placed &run : runs) {
        const qreal gap = run.x - pen;
        if (run.start > at) {
            for (int k = at; k < run.start; ++k) {
                const qreal advance = metrics.horizontalAdvance(text.at(k));
                setLetterSpacing(block, k, k + 1 < run.start ? -advance : gap - advance);
            }
        } else if (at > 0) {
            if (qAbs(gap) > 0.01)
                setLetterSpacing(block, at - 1, gap);
        } else if (gap > 0) {
            QTextCursor cursor(block);
            QTextBlockFormat indent;
            indent.setLeftMargin(gap);
            cursor.mergeBlockFormat(indent);
        }
        pen = run.x + run.width;
        at = run.start + run.length;
    }
}

using Kind = RubyCell::Kind;

// One line of the view: cells with their places.
struct RubyRow {
    QList<RubyCell> cells;
    QList<qreal> x, width;
};

// Syllables stand a blank apart, as in the annotation's own text; everything else keeps the
// spacing of the source.
qreal gapBetween(const RubyCell &before, const RubyCell &after, qreal blank)
{
    return before.kind == Kind::Syllable && after.kind == Kind::Syllable ? blank : 0;
}

qreal cellWidth(const RubyCell &cell, const QFontMetricsF &metrics)
{
    const qreal base = metrics.horizontalAdvance(cell.base);
    return cell.kind == Kind::Syllable ? std::max(base, metrics.horizontalAdvance(cell.reading))
                                       : base;
}

// A run of letters wider than the whole view is cut where the width ends.
RubyLine fitted(const RubyLine &line, const QFontMetricsF &metrics, qreal room)
{
    RubyLine out;
    for (const RubyCell &cell : line) {
        if (cell.kind != Kind::Run || metrics.horizontalAdvance(cell.base) <= room) {
            out.append(cell);
            continue;
        }
        QString piece;
        for (const QChar c : cell.base) {
            if (!piece.isEmpty() && metrics.horizontalAdvance(piece + c) > room) {
                out.append({Kind::Run, piece, QString()});
                piece.clear();
            }
            piece += c;
        }
        out.append({Kind::Run, piece, QString()});
    }
    return out;
}

// Breaks a line of cells into rows no wider than room, at the last place before the edge where a
// break is allowed (anywhere, when there is none); a row that a break starts drops its blanks.
QList<RubyRow> breakIntoRows(const RubyLine &line, const QFontMetricsF &metrics, qreal room)
{
    const RubyLine cells = fitted(line, metrics, room);
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    QList<RubyRow> rows;
    const qsizetype n = cells.size();
    qsizetype i = 0;
    bool continued = false;
    do {
        if (continued) {
            while (i < n && cells.at(i).kind == Kind::Space)
                ++i;
        }
        qsizetype j = i;
        qreal x = 0;
        while (j < n) {
            const qreal step = (j > i ? gapBetween(cells.at(j - 1), cells.at(j), blank) : 0) +
                               cellWidth(cells.at(j), metrics);
            if (j > i && x + step > room + 0.01)
                break;
            x += step;
            ++j;
        }
        qsizetype end = j;
        if (j < n) {
            while (end > i + 1 && !breakAllowed(cells.at(end - 1), cells.at(end)))
                --end;
            if (end == i + 1 && !breakAllowed(cells.at(i), cells.at(i + 1)))
                end = j;
        }
        RubyRow row;
        qreal pen = 0;
        for (qsizetype k = i; k < end; ++k) {
            if (k > i)
                pen += gapBetween(cells.at(k - 1), cells.at(k), blank);
            const qreal w = cellWidth(cells.at(k), metrics);
            row.cells.append(cells.at(k));
            row.x.append(pen);
            row.width.append(w);
            pen += w;
        }
        rows.append(row);
        i = end;
        continued = true;
    } while (i < n);
    return rows;
}

// The texts of a row's two lines, and where each syllable and each character goes.
struct RowText {
    QString reading, base;
    QList<Placed> top, bottom;
};

RowText rowText(const RubyRow &row, const QFontMetricsF &metrics)
{
    RowText t;
    for (qsizetype k = 0; k < row.cells.size(); ++k) {
        const RubyCell &cell = row.cells.at(k);
        const qreal x = row.x.at(k);
        const qreal w = row.width.at(k);
        if (cell.kind == Kind::Syllable) {
            if (!t.reading.isEmpty())
                t.reading += QLatin1Char(' ');
            const qreal rw = metrics.horizontalAdvance(cell.reading);
            t.top.append({int(t.reading.size()), int(cell.reading.size()), x + (w - rw) / 2, rw});
            t.reading += cell.reading;
        }
        if (cell.kind != Kind::Space) {
            const qreal bw = metrics.horizontalAdvance(cell.base);
            t.bottom.append({int(t.base.size()), int(cell.base.size()), x + (w - bw) / 2, bw});
        }
        t.base += cell.base;
    }
    return t;
}

} // namespace

ExplanationView::ExplanationView(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    document()->setDocumentMargin(6);
}

void ExplanationView::setEntryText(const QString &text)
{
    if (m_entryFont == QFont())
        m_entryFont = font();
    m_ruby.clear();
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The Song face's own leading is tight for Chinese text; give the lines some air.
    setSpacedText(text, 135);
    hideSeparatorDash();
}

// The line between two records ends with an em dash, which the Song face draws lower and
// heavier than its box-drawing line: a stub hangs from the end of the line. The dash stays in the
// text, unseen, so that the line ends cleanly.
void ExplanationView::hideSeparatorDash()
{
    static const QRegularExpression separator(QStringLiteral("^\\x{2500}+\\x{2014}$"));
    QTextCharFormat unseen;
    unseen.setForeground(Qt::transparent);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (!separator.match(block.text()).hasMatch())
            continue;
        QTextCursor dash(block);
        dash.setPosition(block.position() + block.length() - 2);
        dash.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        dash.mergeCharFormat(unseen);
    }
}

void ExplanationView::setAnnotation(const QList<AnnotatedUnit> &units)
{
    if (m_entryFont == QFont())
        m_entryFont = font();
    m_ruby = rubyLines(units);
    m_rubyWidth = -1;
    layOutRuby();
    moveCursor(QTextCursor::Start);
}

void ExplanationView::layOutRuby()
{
    const qreal margin = document()->documentMargin();
    const int width = viewport()->width();
    if (m_ruby.isEmpty() || width == m_rubyWidth)
        return;
    m_rubyWidth = width;
    // Rows are broken here, to the view's width: the view itself never wraps or scrolls sideways.
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetricsF metrics(m_entryFont);
    // A pixel of room for rounding, so that a row that fits is never cut by the layout.
    const qreal room = width - 2 * margin - 2;

    QList<RowText> rows;
    for (const RubyLine &line : std::as_const(m_ruby)) {
        if (line.isEmpty()) {
            rows.append(RowText());
            continue;
        }
        for (const RubyRow &row : breakIntoRows(line, metrics, room))
            rows.append(rowText(row, metrics));
    }
    QStringList lines;
    for (const RowText &row : std::as_const(rows))
        lines << row.reading << row.base;
    const int scroll = verticalScrollBar()->value();
    setSpacedText(lines.join(QLatin1Char('\n')), 100);

    // One edit for the whole text, so that the view lays it out once.
    QTextCursor edit(document());
    edit.beginEditBlock();
    QTextBlock block = document()->begin();
    for (const RowText &row : std::as_const(rows)) {
        const QTextBlock characters = block.next();
        // The syllables sit close over their characters; the rows stand apart. The row of a
        // blank line is a half line's gap, not two lines.
        QTextBlockFormat spacing;
        if (row.reading.isEmpty() && row.base.isEmpty()) {
            spacing.setLineHeight(25, QTextBlockFormat::ProportionalHeight);
            QTextCursor(block).mergeBlockFormat(spacing);
        } else {
            placeRuns(block, row.top, metrics);
            placeRuns(characters, row.bottom, metrics);
            spacing.setBottomMargin(metrics.height() * 0.4);
        }
        QTextCursor(characters).mergeBlockFormat(spacing);
        block = characters.next();
    }
    edit.endEditBlock();
    hideSeparatorDash();
    verticalScrollBar()->setValue(scroll);
}

void ExplanationView::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    // A scroll bar that comes or goes changes the room for the rows.
    if (!m_ruby.isEmpty() && viewport()->width() != m_rubyWidth)
        QMetaObject::invokeMethod(this, &ExplanationView::layOutRuby, Qt::QueuedConnection);
}

void ExplanationView::setSpacedText(const QString &text, int lineHeight)
{
    document()->setDefaultFont(m_entryFont);
    setPlainText(text);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat spacing;
    spacing.setLineHeight(lineHeight, QTextBlockFormat::ProportionalHeight);
    all.mergeBlockFormat(spacing);
    moveCursor(QTextCursor::Start);
}

void ExplanationView::setTextPointSize(qreal points)
{
    if (m_entryFont == QFont())
        m_entryFont = font();
    if (m_ownPointSize <= 0)
        m_ownPointSize = m_entryFont.pointSizeF();
    m_entryFont.setPointSizeF(points > 0 ? points : m_ownPointSize);
    // The syllables of an annotation are placed by the widths of the letters at the old size.
    if (!m_ruby.isEmpty()) {
        m_rubyWidth = -1;
        layOutRuby();
        return;
    }
    document()->setDefaultFont(m_entryFont);
}

QChar ExplanationView::characterAt(int position) const
{
    if (position < 0 || position >= document()->characterCount() - 1)
        return QChar();
    return document()->characterAt(position);
}

void ExplanationView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    const QPointF inDocument =
        event->position() + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int hit = document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    Q_EMIT doubleClicked(hit >= 0 ? hit : textCursor().selectionStart());
}
