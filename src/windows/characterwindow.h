#pragma once

#include "backgroundwork.h"
#include "characterentry.h"
#include "dictionarydb.h"
#include "lookupprofile.h"
#include "notice.h"
#include "skinnedwindow.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

class EntryWindowTools;
class ExplanationView;
class FittedBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ReadAloud;

// The character window "zi": an open book. The left page takes a character (typed, or picked in
// one of the three indexes) and shows its attributes; the right page shows its explanation. The
// window keeps its entry when it is closed: closing only hides it.
//
// It owns its connection to data.db and its copy of the tables, opened in its load step. Every
// look-up, whoever starts it, runs on this window's controls and connection; the index windows
// call lookUpFromIndex().
class CharacterWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit CharacterWindow(WindowRegistry &registry);
    ~CharacterWindow() override;

    // An index window's hand-off: the character goes into the input box and is looked up with
    // that index's profile. True when an entry was shown (the index window then hides itself).
    bool lookUpFromIndex(const QString &character, const LookupProfile &profile);

    // Looks the character up as if the reader had typed it into the input box; true when an
    // entry was shown.
    bool openEntry(const QString &character);
    EntryWindowTools *tools() const { return m_tools; }

    bool isWorking() const override { return m_annotation->isRunning(); }

protected:
    void load() override;
    void unloadStep() override;

private:
    QPushButton *addButton(const QString &name, const QString &caption, const QRect &geometry);
    // "查" and Enter: a syllable typed in pinyin opens the pinyin index at it; anything else is
    // looked up.
    void search();
    // Runs the look-up on the input box and shows what it gives; true when an entry was shown.
    bool lookUp(const LookupProfile &profile);
    void showEntry(const CharacterDisplay &entry);
    void clearBoxes();
    void step(bool forward);
    void lookUpAtCaret(int position);
    void openRelated(const QString &window);
    void annotate();

    DictionaryDb m_db;
    // Set when data.db cannot be read: every look-up answers with it.
    std::optional<Notice> m_dataFault;
    EntryTables m_tables;
    QString m_wordTable; // the readings of two-character words, for the annotation

    QLineEdit *m_searchBox = nullptr;
    std::array<FittedBox *, 7> m_attributeBoxes{}; // Text2(0) … Text2(6)
    ExplanationView *m_view = nullptr;
    QLabel *m_recordCountLabel = nullptr;
    QPushButton *m_readAloudButton = nullptr;
    std::unique_ptr<ReadAloud> m_readAloud;
    // The annotation runs on the worker. A new entry and unloading cancel it, so that it never
    // writes over a newer entry or into an unloaded window.
    BackgroundWork *m_annotation = nullptr;
    // History, word list, keys and text size.
    EntryWindowTools *m_tools = nullptr;
    CharacterDisplay m_shownEntry;
};
