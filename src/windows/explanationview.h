#pragma once

#include <QTextEdit>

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

    // Shows a pinyin annotation: pairs of lines whose columns must line up, so a face in which a
    // Chinese character is exactly two Latin letters wide. The next entry goes back to the Song face.
    void setAnnotatedText(const QString &text);

    // The character at a position of the document, or a null character past its end.
    QChar characterAt(int position) const;

Q_SIGNALS:
    void doubleClicked(int position);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setSpacedText(const QString &text, const QFont &font, int lineHeight);

    QFont m_entryFont;
};
