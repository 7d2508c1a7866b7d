#pragma once

#include "rubytext.h"

#include <QTextEdit>

#include <optional>

// The rich-text view of an entry: plain text that the reader can select but not change. A
// double-click selects as usual, then reports the position of the character under the pointer
// (the start of the selection when the pointer is on no character). Chinese text has no blanks
// between words, so the selection a double-click makes can start well before the character the
// reader pointed at.
class ExplanationView : public QTextEdit
{
    Q_OBJECT
public:
    explicit ExplanationView(QWidget *parent = nullptr);

    // Shows a plain text (CR LF or CR line ends), with the line spacing the Song face needs.
    void setEntryText(const QString &text);

    // Shows a pinyin annotation as ruby: each syllable centred over its character, whatever the
    // widths of the face's letters, and runs of letters, marks and blanks once on the character
    // line. The lines break at the view's width (never before a closing mark or after an opening
    // one) and again when the width changes, so nothing scrolls sideways. Each line of the view is
    // a pair of text lines, the syllables' and the characters'. The next entry is set as plain
    // text again.
    void setAnnotation(const QList<AnnotatedUnit> &units);
    bool isAnnotated() const { return !m_ruby.isEmpty(); }

    // The size of the text in points, the view's own font size for 0. What is on show stays, set
    // again at the new size.
    void setTextPointSize(qreal points);
    qreal textPointSize() const { return entryFont().pointSizeF(); }

    // The character at a position of the document, or a null character past its end.
    QChar characterAt(int position) const;

Q_SIGNALS:
    void doubleClicked(int position);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setSpacedText(const QString &text, int lineHeight);
    QFont entryFont() const { return m_entryFont == QFont() ? font() : m_entryFont; }
    void hideSeparatorDash();
    void layOutRuby();

    QFont m_entryFont;
    qreal m_ownPointSize = 0;
    QList<RubyLine> m_ruby; // the annotation on show, laid out again at another width or size
    int m_rubyWidth = -1;   // the width it was laid out for
};
