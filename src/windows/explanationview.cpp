#include "explanationview.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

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
    // The Song face's own leading is tight for Chinese text; give the lines some air.
    setSpacedText(text, m_entryFont, 135);
}

void ExplanationView::setAnnotatedText(const QString &text)
{
    if (m_entryFont == QFont())
        m_entryFont = font();
    QFont mono(QStringLiteral("Noto Sans Mono CJK SC"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(m_entryFont.pointSizeF());
    setSpacedText(text, mono, 115);
}

void ExplanationView::setSpacedText(const QString &text, const QFont &font, int lineHeight)
{
    document()->setDefaultFont(font);
    setPlainText(text);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat spacing;
    spacing.setLineHeight(lineHeight, QTextBlockFormat::ProportionalHeight);
    all.mergeBlockFormat(spacing);
    moveCursor(QTextCursor::Start);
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
