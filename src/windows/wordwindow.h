#pragma once

#include "entrylistwindow.h"
#include "simplifiedquery.h"
#include "wordsearch.h"

// The word window "ci" (词语查询): finds words exactly, by their leading text or by any part
// ("完全匹配", "首字相符", "模糊查询"), lists every record found, and shows a word with its own
// reading and its explanation. A search runs on the window's worker with a connection of its own
// (a contains search walks the whole table); the list fills as it finds, and a second search or
// closing the window takes its place.
class WordWindow : public EntryListWindow
{
    Q_OBJECT
public:
    explicit WordWindow(WindowRegistry &registry);

    // The character window's "查看相关词语": puts text into the query box and lists the words that
    // begin with it ("首字相符"), the first one shown, as "查看相关成语" lists the idioms.
    void listRelated(const QString &text);

    bool isWorking() const override;
    // An exact search, whatever mode was chosen.
    void lookUpAsTyped(const QString &text) override;
    bool showStoredEntry(const QString &text) override;

protected:
    void load() override;
    void unloadStep() override;
    void search() override;
    std::optional<QString> entryTextOf(const QString &item, int occurrence) override;
    AnnotationVariant annotationVariant() const override;

private:
    void showOutcome(const WordSearchOutcome &outcome);

    QRadioButton *m_prefixOption = nullptr;   // 首字相符
    QRadioButton *m_containsOption = nullptr; // 模糊查询
    QRadioButton *m_exactOption = nullptr;    // 完全匹配
    BackgroundWork *m_search = nullptr;
    // The searches' record set: opened on the worker, used only there; so is the converter of
    // traditional characters.
    std::shared_ptr<DictionaryDb> m_searchDb = std::make_shared<DictionaryDb>();
    std::shared_ptr<SimplifiedQuery> m_simplifier = std::make_shared<SimplifiedQuery>();
};
