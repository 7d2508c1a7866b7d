#pragma once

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

    // Shows a pinyin annotation (pairs of lines, the reading line first) with each syllable
    // centred over its character, whatever the widths of the face's letters; the text itself is
    // kept as it is. A pair never wraps: the view scrolls sideways where a pair is wider than it.
    // The next entry is set as plain text again.
    void setAnnotatedText(const QString &text);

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

private:
    void setSpacedText(const QString &text, int lineHeight);
    QFont entryFont() const { return m_entryFont == QFont() ? font() : m_entryFont; }

    QFont m_entryFont;
    qreal m_ownPointSize = 0;
    // The annotation on show, laid out again when the size changes.
    std::optional<QString> m_annotatedText;
};
