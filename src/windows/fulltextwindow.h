#pragma once

#include "backgroundwork.h"
#include "dictionarydb.h"
#include "fulltextscan.h"
#include "notice.h"
#include "skinnedwindow.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

class ExplanationView;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class WordListModel;
struct Notice;

// The full-text search window "qwjs" (全文检索): lists every word whose explanation holds a text,
// walking the word table record by record over the chosen share of it ("1/3数据", "2/3数据",
// "全部数据"). The walk runs on the window's worker with a connection of its own. A red fill shows
// how far it has come and "stop" ends it, keeping what it has found; a new search started
// meanwhile takes the place of the one under way, and closing the window stops it first. The
// window says how many words it has found. A found word is shown from the record that matched,
// with every occurrence of the text in red.
class FullTextWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    explicit FullTextWindow(WindowRegistry &registry);
    ~FullTextWindow() override;

    QStringList items() const;
    // What the count under the list says, empty before the first search.
    QString foundText() const;
    bool isWorking() const override { return m_scan->isRunning(); }

protected:
    void load() override;
    void unloadStep() override;

private:
    void search();
    void showItem(int row);
    void setFill(int width);
    void finishScan(const ScanOutcome &outcome);
    void setFound(int count, bool finished);

    // Walked by the search: opened on the worker and used only there.
    std::shared_ptr<DictionaryDb> m_scanDb = std::make_shared<DictionaryDb>();
    DictionaryDb m_detailDb; // read for the word on show
    // Set when data.db cannot be read: every search answers with it.
    std::optional<Notice> m_dataFault;
    BackgroundWork *m_scan = nullptr;
    // Raised by "stop" for the scan under way; each scan has its own.
    std::shared_ptr<std::atomic_bool> m_stopRequested;
    int m_fillWidth = -1;
    QString m_searched; // the text of the search whose words are listed

    QLineEdit *m_searchBox = nullptr;
    QPushButton *m_stop = nullptr;
    QFrame *m_progress = nullptr;
    QFrame *m_fill = nullptr;
    QLabel *m_found = nullptr;
    std::array<QRadioButton *, 3> m_scope{};
    ExplanationView *m_view = nullptr;
    WordListModel *m_model = nullptr;
    QListView *m_list = nullptr;
};
