#include "wordlistwindow.h"

#include "listpagestyle.h"
#include "lookuprouter.h"
#include "messages.h"
#include "objectnames.h"
#include "paperstyle.h"
#include "picturebox.h"
#include "userfiles.h"
#include "windowregistry.h"
#include "wordlistcsv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTreeWidget>

namespace
{
const QString kTitle = QStringLiteral("生词本");
const QString kFilter = QStringLiteral("CSV 文件 (*.csv)");
} // namespace

WordListWindow::WordListWindow(WindowRegistry &registry)
    : PageWindow(registry, WindowNames::wordList)
{
    setStyleSheet(listPageStyleSheet());
    m_list = new QTreeWidget(this);
    m_list->setObjectName(ControlNames::WordListPage::list);
    m_list->setGeometry(30, 50, 635, 382);
    setUpListPage(m_list, {QStringLiteral("词语"), QStringLiteral("拼音"), QStringLiteral("释义"),
                           QStringLiteral("加入日期")});
    m_list->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_list->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(3, QHeaderView::Fixed);
    m_list->setColumnWidth(0, 110);
    m_list->setColumnWidth(1, 130);
    m_list->setColumnWidth(3, 92);
    m_list->setToolTip(QStringLiteral("单击即可查看"));
    connect(m_list, &QTreeWidget::itemClicked, this, &WordListWindow::open);
    connect(m_list, &QTreeWidget::itemActivated, this, &WordListWindow::open);
    connect(new QShortcut(QKeySequence::Delete, m_list), &QShortcut::activated, this,
            &WordListWindow::removeChosen);

    m_count = new QLabel(this);
    m_count->setObjectName(ControlNames::WordListPage::count);
    m_count->setGeometry(32, 442, 400, 22);
    m_count->setFont(songFont(9));

    auto addButton = [this](const QString &name, const QString &caption, int x) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(x, 440, 70, 26);
        b->setFont(songFont(9.5));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    connect(addButton(ControlNames::WordListPage::remove, QStringLiteral("删除"), 443),
            &QPushButton::clicked, this, &WordListWindow::removeChosen);
    connect(addButton(ControlNames::WordListPage::exportFile, QStringLiteral("导出…"), 519),
            &QPushButton::clicked, this, &WordListWindow::chooseExportFile);
    connect(addButton(ControlNames::WordListPage::importFile, QStringLiteral("导入…"), 595),
            &QPushButton::clicked, this, &WordListWindow::chooseImportFile);
    closeHotSpot()->raise();
}

void WordListWindow::load()
{
    if (UserFiles *files = registry().services().userFiles)
        connect(&files->wordList(), &WordList::changed, this, &WordListWindow::fill);
    fill();
}

void WordListWindow::fill()
{
    UserFiles *files = registry().services().userFiles;
    const QList<WordListEntry> entries =
        files ? files->wordList().entries() : QList<WordListEntry>();
    const QString chosen = m_list->currentItem() ? m_list->currentItem()->text(0) : QString();
    m_list->clear();
    m_lastOpened = nullptr;
    QList<QTreeWidgetItem *> rows;
    rows.reserve(entries.size());
    for (auto e = entries.crbegin(); e != entries.crend(); ++e) {
        auto *row = new QTreeWidgetItem(
            {e->word, e->reading, e->sense, e->added.toString(QStringLiteral("yyyy-MM-dd"))});
        row->setToolTip(2, e->sense);
        rows << row;
    }
    m_list->addTopLevelItems(rows);
    for (QTreeWidgetItem *row : std::as_const(rows)) {
        if (row->text(0) == chosen)
            m_list->setCurrentItem(row);
    }
    m_count->setText(entries.isEmpty()
                         ? QStringLiteral("生词本还是空的：在查字、查词语、查成语的窗口里按"
                                          "“加入生词本”。")
                         : QStringLiteral("共 %1 个词语。").arg(entries.size()));
}

QStringList WordListWindow::words() const
{
    QStringList all;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        all << m_list->topLevelItem(i)->text(0);
    return all;
}

void WordListWindow::open(QTreeWidgetItem *item)
{
    // A double-click is a click and an activation: one look-up.
    if (!item || (item == m_lastOpened && m_sinceOpened.isValid() &&
                  m_sinceOpened.elapsed() < QApplication::doubleClickInterval()))
        return;
    m_lastOpened = item;
    m_sinceOpened.start();
    openInFittingWindow(registry(), item->text(0));
}

void WordListWindow::removeChosen()
{
    UserFiles *files = registry().services().userFiles;
    QTreeWidgetItem *item = m_list->currentItem();
    if (!files || !item)
        return;
    const QString word = item->text(0);
    if (!files->wordList().remove(word) && files->wordList().contains(word))
        say(QStringLiteral("生词本无法保存：它的文件夹不能写入，或文件正被占用。"), true);
}

void WordListWindow::say(const QString &text, bool problem)
{
    if (!problem) {
        m_count->setText(text);
        return;
    }
    if (Messages *m = registry().services().messages)
        m->show(this, kTitle, text, Messages::Icon::Warning);
}

bool WordListWindow::exportTo(const QString &path)
{
    UserFiles *files = registry().services().userFiles;
    if (!files)
        return false;
    const QList<WordListEntry> entries = files->wordList().entries();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wordListToCsv(entries)) < 0 ||
        !file.commit()) {
        say(QStringLiteral("无法写入“%1”：%2").arg(QDir::toNativeSeparators(path),
                                                   file.errorString()),
            true);
        return false;
    }
    say(QStringLiteral("已把 %1 个词语导出到 %2。")
            .arg(entries.size())
            .arg(QFileInfo(path).fileName()),
        false);
    return true;
}

bool WordListWindow::importFrom(const QString &path)
{
    UserFiles *files = registry().services().userFiles;
    if (!files)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("无法读取“%1”：%2").arg(QDir::toNativeSeparators(path),
                                                   file.errorString()),
            true);
        return false;
    }
    const CsvWords read = wordListFromCsv(file.read(kLargestCsv + 1));
    if (read.tooLarge) {
        say(QStringLiteral("“%1”太大，不像是生词本，没有导入。").arg(QFileInfo(path).fileName()),
            true);
        return false;
    }
    const WordList::Added added = files->wordList().addAll(read.entries);
    if (!added.written) {
        say(QStringLiteral("生词本无法保存：它的文件夹不能写入，或文件正被占用。"), true);
        return false;
    }
    QString text = QStringLiteral("导入了 %1 个新词语").arg(added.added);
    if (added.present > 0)
        text += QStringLiteral("，%1 个原已在生词本中").arg(added.present);
    if (read.skipped > 0)
        text += QStringLiteral("，%1 行不是词语或格式有误，已略过").arg(read.skipped);
    text += QStringLiteral("。");
    fill();
    // Lines that were lost are worth a box; a clean import is said under the list.
    say(text, read.skipped > 0);
    return true;
}

void WordListWindow::chooseExportFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder).filePath(
        QStringLiteral("生词本-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("导出生词本"), suggested, kFilter);
    if (!path.isEmpty())
        exportTo(path);
}

void WordListWindow::chooseImportFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("导入生词本"), folder,
        kFilter + QStringLiteral(";;文本文件 (*.txt);;所有文件 (*)"));
    if (!path.isEmpty())
        importFrom(path);
}
