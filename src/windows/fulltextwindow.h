#pragma once

#include "dictionarydb.h"
#include "longwork.h"
#include "notice.h"
#include "skinnedwindow.h"

#include <QStringList>

#include <array>
#include <optional>

class ExplanationView;
class QFrame;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class WordListModel;
struct Notice;

// The full-text search window "qwjs" (全文检索): lists every word whose explanation holds a text,
// walking the word table record by record over the chosen share of it ("1/3数据", "2/3数据",
// "全部数据"). A red fill shows how far the walk has come and "stop" ends it, keeping what it has
// found; a new search started meanwhile takes the place of the one under way, and closing the
// window stops it first. A found word is shown with the first occurrence of the text in red.
class FullTextWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit FullTextWindow(WindowRegistry &registry);
    ~FullTextWindow() override;

    QStringList items() const;

protected:
    void load() override;
    void unloadStep() override;

private:
    void search();
    void showItem(int row);
    void setFill(int width);
    void tell(const Notice &notice);

    DictionaryDb m_scanDb;   // walked by the search
    DictionaryDb m_detailDb; // read for the word on show
    // Set when data.db cannot be read: every search answers with it.
    std::optional<Notice> m_dataFault;
    LongWork m_scan;
    bool m_stopRequested = false;
    int m_fillWidth = -1;

    QLineEdit *m_text1 = nullptr;
    QPushButton *m_stop = nullptr;
    QFrame *m_progress = nullptr;
    QFrame *m_fill = nullptr;
    std::array<QRadioButton *, 3> m_scope{};
    ExplanationView *m_view = nullptr;
    WordListModel *m_model = nullptr;
    QListView *m_list = nullptr;
};
