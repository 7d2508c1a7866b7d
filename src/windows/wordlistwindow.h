#pragma once

#include "pagewindow.h"

#include <QElapsedTimer>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The word-list window "wordList" (生词本), reached from the launcher: the words kept, newest
// first, with their readings, first senses and the day they were added. A click opens a word in
// the window that fits; "删除" (or the Delete key) takes the chosen word out; "导出…" writes the
// list as a CSV file that Anki imports as it is, and "导入…" reads such a file back, adding the
// words that are not there yet.
class WordListWindow : public PageWindow
{
    Q_OBJECT
public:
    explicit WordListWindow(WindowRegistry &registry);

    // The words listed, top to bottom.
    QStringList words() const;

    // What the buttons do once the reader has chosen a file; the result is said in the window.
    bool exportTo(const QString &path);
    bool importFrom(const QString &path);
    // Takes the chosen word out of the list.
    void removeChosen();

protected:
    void load() override;

private:
    void fill();
    void open(QTreeWidgetItem *item);
    void chooseExportFile();
    void chooseImportFile();
    void say(const QString &text, bool problem);

    QTreeWidget *m_list = nullptr;
    QLabel *m_count = nullptr;
    QTreeWidgetItem *m_lastOpened = nullptr;
    QElapsedTimer m_sinceOpened;
};
