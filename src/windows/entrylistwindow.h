#pragma once

#include "annotation.h"
#include "backgroundwork.h"
#include "dictionarydb.h"
#include "notice.h"
#include "queryreading.h"
#include "skinnedwindow.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class EntryWindowTools;
class ExplanationView;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class ReadAloud;
class WordListModel;

// What the word window "ci" and the idiom window "cy" share: a query box with its "查" button and
// match modes, a three-column list of what the search found, the position box (" 3/17"), the
// record count, "上一个"/"下一个" through the list, and the view of the chosen entry with "朗读"
// and "注音" on it. A subclass runs its search and makes the text of an entry.
//
// Choosing an item (a click, the keyboard, the step buttons, or a search selecting the first)
// shows its entry, writes the position, enables the step buttons that lead somewhere, and puts the
// read-aloud caption back to "朗读" without silencing a voice that is still speaking.
class EntryListWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    // The places of the shared controls, which differ by a few pixels between the windows.
    struct Layout {
        QRect text1, search, previous, next, readAloud, annotate, list, countLabel, position, view;
    };

    EntryListWindow(WindowRegistry &registry, const QString &name, const Layout &layout);
    ~EntryListWindow() override;

    // The query box, which the character window fills before showing the window.
    void setQuery(const QString &text);
    QString query() const;

    // What the list holds, and the plain text of the entry on show (empty before the first).
    QStringList items() const;
    QString entryText() const { return m_entryText; }
    // The line that tells how the last search read its query; empty when it searched it as typed.
    QString readingNote() const;

    // The window's reading of a text, syllable by syllable.
    QString py(const QString &text) const;

    // Searches for the text as if the reader had typed it into the query box and pressed "查",
    // in the mode that finds the text itself.
    virtual void lookUpAsTyped(const QString &text) = 0;
    // Shows the entry of the text as the only item of the list, searching for nothing; false when
    // the window has no entry for it.
    virtual bool showStoredEntry(const QString &text);
    EntryWindowTools *tools() const { return m_tools; }

    bool isWorking() const override { return m_annotation->isRunning(); }

protected:
    // Opens the connections on table and shows the record count after countCaption.
    void openData(const QString &table, const QString &countCaption);
    void unloadStep() override;

    virtual void search() = 0;
    // The text shown for an item, from the record of its occurrence among the items of the same
    // text before it (0 for the first): two records of one word list twice and show each its own.
    // Nothing ends the list click there.
    virtual std::optional<QString> entryTextOf(const QString &item, int occurrence) = 0;
    virtual AnnotationVariant annotationVariant() const = 0;

    QRadioButton *addOption(const QString &name, const QString &caption, const QRect &geometry);
    // Tells the data fault, if there is one; true when it did.
    bool tellDataFault();
    // Replaces the list; with items, writes the position and selects the first item, which shows
    // it.
    void setItems(const QStringList &items, const QString &position);
    // Selects the first item, which shows it, even when it was the chosen one already.
    void selectFirst();
    void clearView();
    void disableSteps();
    // Tells how the search read its query, or clears the line.
    void showReading(const std::optional<QueryReading> &reading);
    // After a search that found nothing: no list, no position, no entry, no steps.
    void clearResults();

    DictionaryDb m_db;      // the searches'
    DictionaryDb m_entryDb; // the entries', so that a click during a search leaves it alone
    // Set when data.db cannot be read: every search answers with it.
    std::optional<Notice> m_dataFault;
    QString m_readings;  // the character reading table
    QString m_wordTable; // the polyphonic word table, where the window reads words as words
    QLineEdit *m_searchBox = nullptr;
    QLineEdit *m_positionBox = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_previous = nullptr;
    WordListModel *m_model = nullptr;
    QListView *m_list = nullptr;

private:
    QPushButton *addButton(const QString &name, const QString &caption, const QRect &geometry);
    void showItem(int row);
    void step(int by);
    void annotate();

    QLabel *m_recordCountLabel = nullptr;
    QLabel *m_readingNote = nullptr;
    QRect m_listPlace; // where the list stands without a reading note
    QPushButton *m_readAloudButton = nullptr;
    ExplanationView *m_view = nullptr;
    std::unique_ptr<ReadAloud> m_readAloud;
    BackgroundWork *m_annotation = nullptr;
    QString m_entryText;
    EntryWindowTools *m_tools = nullptr;
};
