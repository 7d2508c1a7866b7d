#include "entrylistwindow.h"

#include "datafault.h"
#include "embeddedtables.h"
#include "entrysummary.h"
#include "entrywindowtools.h"
#include "explanationview.h"
#include "messages.h"
#include "objectnames.h"
#include "paperstyle.h"
#include "picturebox.h"
#include "readaloud.h"
#include "readings.h"
#include "settings.h"
#include "windowregistry.h"
#include "wordlistmodel.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// The lists, boxes and view on the paper; the seal red marks the chosen item.
const char *kStyle = R"(
QLineEdit#Text2 { background: transparent; border: none; color: #6f6253; }
/* The Song face's line stands higher than its letters: an option's caption reaches two pixels
   above the option, so that it sits in the option's middle and its foot is not cut. */
QRadioButton { color: #2f2924; background: #efe3cb; padding-left: 2px; padding-top: -2px; }
QRadioButton:checked { color: #b23a2e; }
QListView#List1 {
    background: #fffcf4; color: #1f1a16; border: 1px solid #b9a581;
    selection-background-color: #b23a2e; selection-color: #fffaf0;
}
QTextEdit#RichTextBox1 {
    background: transparent; border: none; color: #1f1a16;
    selection-background-color: #b23a2e; selection-color: #fffaf0;
}
QScrollBar:vertical { background: transparent; width: 8px; margin: 0px; }
QScrollBar:horizontal { background: #f6efe0; height: 9px; margin: 0px; }
QScrollBar::handle { background: #cdbd9f; border-radius: 3px; min-height: 16px; min-width: 16px; }
QScrollBar::handle:hover { background: #b23a2e; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0px; width: 0px; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QLabel#Label2 { color: #6f6253; background: transparent; }
QLabel#readingNote { color: #8a5a3c; background: transparent; }
)";

} // namespace

EntryListWindow::EntryListWindow(WindowRegistry &registry, const QString &name,
                                 const Layout &layout)
    : SkinnedWindow(registry, name)
{
    setStyleSheet(paperStyleSheet() + QString::fromUtf8(kStyle));

    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(ControlNames::searchBox);
    m_searchBox->setGeometry(layout.text1);
    m_searchBox->setFont(songFont(12));
    centreTextInBox(m_searchBox); // no foot of a character cut off
    connect(m_searchBox, &QLineEdit::returnPressed, this, [this] { search(); });

    connect(addButton(ControlNames::searchButton, QStringLiteral("查"), layout.search),
            &QPushButton::clicked, this, [this] { search(); });
    m_previous =
        addButton(ControlNames::EntryList::previous, QStringLiteral("上一个"), layout.previous);
    m_next = addButton(ControlNames::EntryList::next, QStringLiteral("下一个"), layout.next);
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
    connect(m_previous, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(1); });
    m_readAloudButton =
        addButton(ControlNames::EntryList::readAloud, ReadAloud::readCaption(), layout.readAloud);
    connect(addButton(ControlNames::EntryList::annotate, QStringLiteral("注音"), layout.annotate),
            &QPushButton::clicked, this, &EntryListWindow::annotate);

    m_model = new WordListModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(ControlNames::firstList);
    m_list->setGeometry(layout.list);
    m_list->setFont(songFont(10.5));
    m_list->setModel(m_model);
    // Three columns that fill top to bottom, then to the right, as a classic list box does.
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(true);
    m_list->setGridSize(QSize((layout.list.width() - 4) / 3, m_list->fontMetrics().height() + 4));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showItem(current.row()); });

    m_recordCountLabel = new QLabel(this);
    m_recordCountLabel->setObjectName(ControlNames::EntryList::recordCount);
    m_recordCountLabel->setGeometry(layout.countLabel);
    m_recordCountLabel->setFont(songFont(9));

    m_readingNote = new QLabel(this);
    m_readingNote->setObjectName(ControlNames::EntryList::readingNote);
    // The note takes the top line inside the list's frame, and the list moves down under it,
    // while there is a note to show.
    m_listPlace = layout.list;
    m_readingNote->setGeometry(layout.list.x() + 2, layout.list.y(), layout.list.width() - 4, 16);
    m_readingNote->hide();
    m_readingNote->setFont(songFont(9));
    m_readingNote->setTextFormat(Qt::PlainText);

    m_positionBox = new QLineEdit(this);
    m_positionBox->setObjectName(ControlNames::EntryList::position);
    m_positionBox->setGeometry(layout.position);
    m_positionBox->setFrame(false);
    m_positionBox->setReadOnly(true);
    m_positionBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_positionBox->setFont(songFont(9));
    centreTextInBox(m_positionBox);
    m_positionBox->setFocusPolicy(Qt::ClickFocus);

    m_view = new ExplanationView(this);
    m_view->setObjectName(ControlNames::entryView);
    m_view->setGeometry(layout.view);
    m_view->setFont(songFont(10.5));
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_readAloud = std::make_unique<ReadAloud>(
        registry.services().makeSpeech ? registry.services().makeSpeech() : nullptr,
        [this] { return m_entryText; }, [this] { return m_searchBox->text(); });
    connect(m_readAloud.get(), &ReadAloud::captionChanged, m_readAloudButton,
            &QPushButton::setText);
    connect(m_readAloudButton, &QPushButton::clicked, m_readAloud.get(), &ReadAloud::toggle);
    connect(m_readAloud.get(), &ReadAloud::speechUnavailable, this, [this](const QString &why) {
        tell({Notice::Icon::Warning, ReadAloud::readCaption(), why});
    });

    m_annotation = new BackgroundWork(this);

    EntryWindowTools::Parts parts;
    const bool idioms = name == WindowNames::idioms;
    parts.kind = idioms ? HistoryEntry::Kind::Idiom : HistoryEntry::Kind::Word;
    parts.view = m_view;
    parts.previous = m_previous;
    parts.next = m_next;
    parts.show = [this](const QString &text) { return showStoredEntry(text); };
    parts.summary = [this, idioms]() -> std::optional<EntrySummary> {
        return summarizeWord(m_entryDb, m_tools->current(),
                             idioms ? EntryKind::Idiom : EntryKind::Word, m_readings,
                             Settings::wordKeys());
    };
    m_tools = new EntryWindowTools(this, parts);
    closeHotSpot()->raise();
}

EntryListWindow::~EntryListWindow() = default;

QPushButton *EntryListWindow::addButton(const QString &name, const QString &caption,
                                        const QRect &geometry)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFont(songFont(9));
    b->setFocusPolicy(Qt::TabFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QRadioButton *EntryListWindow::addOption(const QString &name, const QString &caption,
                                         const QRect &geometry)
{
    auto *o = new QRadioButton(caption, this);
    o->setObjectName(name);
    o->setGeometry(geometry);
    o->setFont(songFont(9));
    o->setFocusPolicy(Qt::TabFocus);
    return o;
}

void EntryListWindow::setQuery(const QString &text)
{
    m_searchBox->setText(text);
}

QString EntryListWindow::query() const
{
    return m_searchBox->text();
}

QStringList EntryListWindow::items() const
{
    QStringList all;
    for (int i = 0; i < m_model->rowCount(); ++i)
        all << m_model->item(i);
    return all;
}

void EntryListWindow::openData(const QString &table, const QString &countCaption)
{
    m_readings = Embedded::characterReadings();
    m_dataFault = openDataFile(m_db);
    if (m_dataFault)
        return;
    m_db.setRecordSource(RecordSource::wholeTable(table));
    m_db.refresh();
    m_recordCountLabel->setText(countCaption + QLatin1Char(' ') +
                                QString::number(m_db.recordCount()));
    openDataFile(m_entryDb);
}

QString EntryListWindow::py(const QString &text) const
{
    return textPy(m_readings, text);
}

void EntryListWindow::unloadStep()
{
    m_annotation->cancel();
    m_readAloud->stop();
}

bool EntryListWindow::tellDataFault()
{
    if (!m_dataFault)
        return false;
    tell(*m_dataFault);
    return true;
}

void EntryListWindow::setItems(const QStringList &items, const QString &position)
{
    m_model->setItems(items);
    if (items.isEmpty())
        return;
    m_positionBox->setText(position);
    selectFirst();
}

void EntryListWindow::selectFirst()
{
    if (m_list->currentIndex().row() == 0)
        showItem(0);
    else
        m_list->setCurrentIndex(m_model->index(0));
}

void EntryListWindow::clearView()
{
    m_annotation->cancel();
    m_view->setEntryText(QString());
}

void EntryListWindow::disableSteps()
{
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
}

QString EntryListWindow::readingNote() const
{
    return m_readingNote->toolTip();
}

void EntryListWindow::showReading(const std::optional<QueryReading> &reading)
{
    const QString note = reading ? reading->note() : QString();
    // A long reading ends in "…" at the line's end; the whole of it shows on the pointer.
    m_readingNote->setText(
        m_readingNote->fontMetrics().elidedText(note, Qt::ElideRight, m_readingNote->width()));
    m_readingNote->setToolTip(note);
    m_readingNote->setVisible(!note.isEmpty());
    m_list->setGeometry(note.isEmpty() ? m_listPlace
                                       : m_listPlace.adjusted(0, m_readingNote->height() + 1, 0, 0));
}

bool EntryListWindow::showStoredEntry(const QString &text)
{
    if (m_dataFault || !entryTextOf(text, 0))
        return false;
    m_searchBox->setText(text);
    setItems({text}, QStringLiteral("1/1"));
    return true;
}

void EntryListWindow::clearResults()
{
    m_model->clear();
    m_positionBox->clear();
    clearView();
    m_entryText.clear();
    disableSteps();
}

void EntryListWindow::showItem(int row)
{
    const QString item = m_model->item(row);
    if (item.isEmpty())
        return;
    int occurrence = 0;
    for (int i = 0; i < row; ++i) {
        if (m_model->item(i) == item)
            ++occurrence;
    }
    const std::optional<QString> text = entryTextOf(item, occurrence);
    if (!text)
        return;
    m_annotation->cancel();
    m_view->setEntryText(*text);
    const int count = m_model->rowCount();
    m_positionBox->setText(QStringLiteral(" %1/%2").arg(row + 1).arg(count));
    m_previous->setEnabled(row > 0);
    m_next->setEnabled(row < count - 1);
    m_readAloud->setCaption(ReadAloud::readCaption());
    m_entryText = *text;
    m_tools->shown(item);
}

void EntryListWindow::step(int by)
{
    const int row = m_list->currentIndex().row() + by;
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_list->setCurrentIndex(m_model->index(row));
}

// On the worker; refused while one runs, and a new entry or unloading abandons it.
void EntryListWindow::annotate()
{
    m_annotation->startUnlessRunning([this, text = m_entryText, variant = annotationVariant(),
                                      readings = m_readings,
                                      words = m_wordTable](const BackgroundWork::Run &run) {
        const auto result =
            annotateUnits(text, variant, readings, words, [&] { return !run.isCancelled(); });
        if (result)
            run.post([this, annotated = *result] { m_view->setAnnotation(annotated); });
    });
}
