#include "explanationview.h"

#include "annotationcells.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMouseEvent>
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

void setLetterSpacing(const QTextBlock &block, int position, qreal spacing)
{
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + position);
    cursor.setPosition(block.position() + position + 1, QTextCursor::KeepAnchor);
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

// Sets one pair of lines as cells: each cell as wide as the wider of its syllable and its
// character, both centred in it, a blank's width between cells where the reading line has one.
void alignPair(const QTextBlock &readingBlock, const QTextBlock &characterBlock,
               const QFontMetricsF &metrics)
{
    const QString reading = readingBlock.text();
    const QString characters = characterBlock.text();
    const QList<AnnotationCell> cells = annotationCells(reading, characters);
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    QList<Placed> top, bottom;
    qreal x = 0;
    for (const AnnotationCell &cell : cells) {
        const qreal readingWidth =
            metrics.horizontalAdvance(reading.mid(cell.readingStart, cell.readingLength));
        const qreal characterWidth =
            metrics.horizontalAdvance(characters.mid(cell.characterStart, cell.characterLength));
        const qreal width = std::max(readingWidth, characterWidth);
        top.append(
            {cell.readingStart, cell.readingLength, x + (width - readingWidth) / 2, readingWidth});
        if (cell.characterLength > 0) {
            bottom.append({cell.characterStart, cell.characterLength,
                           x + (width - characterWidth) / 2, characterWidth});
        }
        x += width;
        const int after = cell.readingStart + cell.readingLength;
        if (after < reading.size() && reading.at(after) == QLatin1Char(' '))
            x += blank;
    }
    placeRuns(readingBlock, top, metrics);
    placeRuns(characterBlock, bottom, metrics);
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
    m_annotatedText.reset();
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The Song face's own leading is tight for Chinese text; give the lines some air.
    setSpacedText(text, 135);
}

void ExplanationView::setAnnotatedText(const QString &text)
{
    if (m_entryFont == QFont())
        m_entryFont = font();
    m_annotatedText = text;
    // A pair of lines never wraps: the view scrolls sideways where a pair is wider than it.
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSpacedText(text, 100);
    const QFontMetricsF metrics(m_entryFont);
    // One edit for the whole text, so that the view lays it out once.
    QTextCursor edit(document());
    edit.beginEditBlock();
    QTextBlock block = document()->begin();
    while (block.isValid() && block.next().isValid()) {
        const QTextBlock characters = block.next();
        // The syllables sit close over their characters; the pairs stand apart. The empty pair
        // of a blank line is a half line's gap, not two lines.
        QTextBlockFormat spacing;
        if (block.text().isEmpty() && characters.text().isEmpty()) {
            spacing.setLineHeight(25, QTextBlockFormat::ProportionalHeight);
            QTextCursor(block).mergeBlockFormat(spacing);
        } else {
            alignPair(block, characters, metrics);
            spacing.setBottomMargin(metrics.height() * 0.4);
        }
        QTextCursor(characters).mergeBlockFormat(spacing);
        block = characters.next();
    }
    edit.endEditBlock();
    moveCursor(QTextCursor::Start);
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
    if (m_annotatedText) {
        setAnnotatedText(*m_annotatedText);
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
