#include "fulltextwindow.h"

#include "datafault.h"
#include "datanames.h"
#include "entrytexts.h"
#include "explanationview.h"
#include "fulltextscan.h"
#include "messages.h"
#include "notice.h"
#include "objectnames.h"
#include "paperstyle.h"
#include "picturebox.h"
#include "settings.h"
#include "userfiles.h"
#include "windowregistry.h"
#include "wordlistmodel.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QTextCursor>

namespace
{

const char *kStyle = R"(
QPushButton#Command2 {
    background: #ffe14d; color: #2f2924; border: 1px solid #b89a1c; border-radius: 2px;
}
QPushButton#Command2:hover { background: #fff07a; color: #b23a2e; }
QRadioButton { color: #2f2924; background: #ffffff; padding-left: 2px; }
QRadioButton:checked { color: #b23a2e; }
QFrame#picProgress {
    background: rgb(224, 224, 224); border: 2px solid; border-color: #8f8778 #f4efe4 #f4efe4 #8f8778;
}
QFrame#picFill { background: rgb(255, 0, 0); border: none; }
QLabel#Label1 { color: #5a4e42; background: transparent; }
QLabel#foundCount { color: #6f6253; background: transparent; }
QListView#List1 {
    background: #fffcf4; color: #1f1a16; border: 1px solid #b9a581;
    selection-background-color: #b23a2e; selection-color: #fffaf0;
}
QTextEdit#text2 {
    background: #fffcf4; border: 1px solid #d6c9b0; color: #1f1a16;
    selection-background-color: #b23a2e; selection-color: #fffaf0;
}
QScrollBar:vertical { background: transparent; width: 8px; margin: 0px; }
QScrollBar:horizontal { background: #f6efe0; height: 9px; margin: 0px; }
QScrollBar::handle { background: #cdbd9f; border-radius: 3px; min-height: 16px; min-width: 16px; }
QScrollBar::handle:hover { background: #b23a2e; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0px; width: 0px; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)";

const QRect kProgress(46, 126, 233, 7);
const QRect kFoundCount(376, 420, 248, 16); // under the list
constexpr int kProgressBorder = 2;

} // namespace

FullTextWindow::FullTextWindow(WindowRegistry &registry)
    : SkinnedWindow(registry, WindowNames::fullText)
{
    setStyleSheet(paperStyleSheet() + QString::fromUtf8(kStyle));

    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(ControlNames::searchBox);
    m_searchBox->setGeometry(123, 99, 149, 20);
    m_searchBox->setFont(songFont(11.25));
    centreTextInBox(m_searchBox);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &FullTextWindow::search);

    auto *command1 = new QPushButton(QStringLiteral("查"), this);
    command1->setObjectName(ControlNames::FullText::search);
    command1->setGeometry(279, 95, 37, 28);
    command1->setFont(songFont(9.75));
    command1->setCursor(Qt::PointingHandCursor);
    connect(command1, &QPushButton::clicked, this, &FullTextWindow::search);

    m_stop = new QPushButton(QStringLiteral("stop"), this);
    m_stop->setObjectName(ControlNames::FullText::stop);
    m_stop->setGeometry(279, 123, 37, 17);
    m_stop->setFont(songFont(9.75));
    m_stop->setCursor(Qt::PointingHandCursor);
    m_stop->hide();
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_stopRequested)
            *m_stopRequested = true;
    });

    m_progress = new QFrame(this);
    m_progress->setObjectName(ControlNames::FullText::progress);
    m_progress->setGeometry(kProgress);
    m_progress->hide();
    m_fill = new QFrame(m_progress);
    m_fill->setObjectName(ControlNames::FullText::progressFill);
    setFill(0);

    const char *scopes[] = {"1/3数据", "2/3数据", "全部数据"};
    const QRect places[] = {{63, 153, 74, 21}, {141, 153, 80, 21}, {219, 153, 77, 21}};
    for (int i = 0; i < 3; ++i) {
        m_scope[i] = new QRadioButton(QString::fromUtf8(scopes[i]), this);
        m_scope[i]->setObjectName(ControlNames::FullText::scope(i));
        m_scope[i]->setGeometry(places[i]);
        m_scope[i]->setFont(songFont(9.75));
    }
    m_scope[0]->setChecked(true);

    auto *label1 = new QLabel(
        QStringLiteral("由于数据加密的原因，全文检索的速度较慢，请耐心等待，单击停止终止检索。"),
        this);
    label1->setObjectName(ControlNames::FullText::note);
    label1->setGeometry(58, 211, 242, 33);
    label1->setFont(songFont(9.75));
    label1->setWordWrap(true);

    m_found = new QLabel(this);
    m_found->setObjectName(ControlNames::FullText::foundCount);
    m_found->setGeometry(kFoundCount);
    m_found->setFont(songFont(9));
    m_found->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_view = new ExplanationView(this);
    m_view->setObjectName(ControlNames::FullText::view);
    m_view->setGeometry(52, 275, 250, 143);
    m_view->setFont(songFont(10.5));
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_model = new WordListModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(ControlNames::firstList);
    m_list->setGeometry(376, 50, 248, 368);
    m_list->setFont(songFont(9.75));
    m_list->setModel(m_model);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(true);
    m_list->setGridSize(QSize((248 - 4) / 3, m_list->fontMetrics().height() + 4));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showItem(current.row()); });

    m_scan = new BackgroundWork(this);
    closeHotSpot()->raise();
}

FullTextWindow::~FullTextWindow() = default;

QString FullTextWindow::foundText() const
{
    return m_found->text();
}

QStringList FullTextWindow::items() const
{
    QStringList all;
    for (int i = 0; i < m_model->rowCount(); ++i)
        all << m_model->item(i);
    return all;
}

void FullTextWindow::load()
{
    m_dataFault = openDataFile(m_detailDb);
    if (m_dataFault)
        return;
    m_detailDb.setRecordSource(RecordSource::wholeTable(Tables::ci));
    m_detailDb.refresh();
    m_scan->onWorker(
        [db = m_scanDb, path = dataDbPath(registry().services())] { ::openDataFile(*db, path); });
}

void FullTextWindow::unloadStep()
{
    m_scan->cancel();
}

// The fill is redrawn only when its width in pixels changes.
void FullTextWindow::setFill(int width)
{
    if (width == m_fillWidth)
        return;
    m_fillWidth = width;
    m_fill->setGeometry(kProgressBorder, kProgressBorder, width, 3);
    m_fill->setVisible(width > 0);
}

void FullTextWindow::search()
{
    if (m_dataFault) {
        tell(*m_dataFault);
        return;
    }
    const QString text = m_searchBox->text();
    if (text.isEmpty()) {
        m_scan->cancel();
        m_progress->hide();
        m_stop->hide();
        tell(*scanExplanations(m_detailDb, text, ScanScope::All, Settings::wordKeys()).notice);
        return;
    }
    m_model->clear();
    // The word shown belonged to the search before.
    m_view->setEntryText(QString());
    m_searched = text;
    setFound(0, false);
    m_stopRequested = std::make_shared<std::atomic_bool>(false);
    const int inner = kProgress.width() - 2 * kProgressBorder;
    setFill(0);
    m_progress->show();
    m_stop->show();
    const ScanScope scope = m_scope[0]->isChecked()   ? ScanScope::OneThird
                            : m_scope[1]->isChecked() ? ScanScope::TwoThirds
                                                      : ScanScope::All;
    m_scan->start([this, db = m_scanDb, text, scope, inner, stop = m_stopRequested,
                   keys = Settings::wordKeys()](const BackgroundWork::Run &run) {
        const ScanOutcome o = scanExplanations(
            *db, text, scope, keys, [&](int visited, int length, const QStringList &found) {
                if (run.due()) {
                    const int fill = int(qint64(visited) * inner / qMax(length, 1));
                    run.post([this, found, fill] {
                        m_model->catchUp(found);
                        setFound(int(found.size()), false);
                        setFill(fill);
                    });
                }
                return !run.isCancelled() && !*stop;
            });
        run.post([this, o] { finishScan(o); });
    });
}

void FullTextWindow::finishScan(const ScanOutcome &o)
{
    m_model->catchUp(o.words);
    m_progress->hide();
    m_stop->hide();
    setFound(int(o.words.size()), true);
    if (o.kind == ScanOutcome::Kind::NothingFound)
        tell(*o.notice);
}

void FullTextWindow::setFound(int count, bool finished)
{
    if (finished)
        m_found->setText(count > 0 ? QStringLiteral("共找到 %1 个词语").arg(count)
                                   : QStringLiteral("没有找到"));
    else
        m_found->setText(QStringLiteral("已找到 %1 个词语……").arg(count));
}

void FullTextWindow::showItem(int row)
{
    const QString word = m_model->item(row);
    if (word.isEmpty())
        return;
    // The record that matched: a word listed twice shows its second matching record second.
    int occurrence = 0;
    for (int i = 0; i < row; ++i) {
        if (m_model->item(i) == word)
            ++occurrence;
    }
    m_view->setEntryText(
        fullTextEntryText(m_detailDb, word, Settings::wordKeys(), m_searched, occurrence));
    if (UserFiles *files = registry().services().userFiles)
        files->history().record(word, HistoryEntry::Kind::Word);
    m_view->setFocus();
    // Every occurrence of the text searched for goes red.
    const QString text = m_view->toPlainText();
    if (m_searched.isEmpty())
        return;
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    for (qsizetype at = text.indexOf(m_searched); at >= 0;
         at = text.indexOf(m_searched, at + m_searched.size())) {
        QTextCursor c(m_view->document());
        c.setPosition(int(at));
        c.setPosition(int(at + m_searched.size()), QTextCursor::KeepAnchor);
        c.mergeCharFormat(red);
    }
    m_view->setTextCursor(QTextCursor(m_view->document()));
}
