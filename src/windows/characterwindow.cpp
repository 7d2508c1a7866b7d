#include "characterwindow.h"

#include "annotation.h"
#include "characterlookup.h"
#include "datafault.h"
#include "datanames.h"
#include "embeddedtables.h"
#include "entrysummary.h"
#include "entrywindowtools.h"
#include "explanationview.h"
#include "fittedbox.h"
#include "idiomwindow.h"
#include "messages.h"
#include "navigation.h"
#include "objectnames.h"
#include "paperstyle.h"
#include "picturebox.h"
#include "pinyinindexwindow.h"
#include "pinyinquery.h"
#include "readaloud.h"
#include "readings.h"
#include "settings.h"
#include "windowregistry.h"
#include "wordwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace
{

// The boxes and the view on the paper; the buttons are the shared paper ones.
const char *kStyle = R"(
QLineEdit[box="true"] {
    background: transparent; border: none; color: rgb(64, 64, 64);
}
QTextEdit#RichTextBox1 {
    background: transparent; border: none; color: #1f1a16;
    selection-background-color: #b23a2e; selection-color: #fffaf0;
}
QScrollBar:vertical { background: transparent; width: 8px; margin: 0px; }
QScrollBar::handle:vertical { background: #cdbd9f; border-radius: 3px; min-height: 16px; }
QScrollBar::handle:vertical:hover { background: #b23a2e; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QLabel#Label3 { color: #6f6253; background: transparent; }
QLabel#homePage { color: #8c8070; background: transparent; }
)";

// The attribute boxes by index, with their places on the page.
const QRect kBoxes[7] = {
    {114, 302, 49, 15},  // Text2(0) radical
    {258, 335, 39, 15},  // Text2(1) residual strokes
    {113, 335, 51, 15},  // Text2(2) total strokes
    {258, 366, 39, 15},  // Text2(3) input code
    {112, 367, 53, 15},  // Text2(4) reading
    {259, 303, 39, 15},  // Text2(5) strokes of the radical
    {111, 397, 188, 15}, // Text2(6) stroke order
};

} // namespace

CharacterWindow::CharacterWindow(WindowRegistry &registry)
    : SkinnedWindow(registry, WindowNames::characters)
{
    setStyleSheet(paperStyleSheet() + QString::fromUtf8(kStyle));

    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(ControlNames::searchBox);
    m_searchBox->setGeometry(88, 98, 29, 21);
    m_searchBox->setFont(songFont(11));
    m_searchBox->setAlignment(Qt::AlignCenter);
    // The Song face reserves more room above a character than below: the character stands in
    // the middle of the small box by its ink, not cut at its foot.
    centreTextInBox(m_searchBox);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &CharacterWindow::search);

    connect(addButton(ControlNames::searchButton, QStringLiteral("查"), {119, 95, 21, 24}),
            &QPushButton::clicked, this, &CharacterWindow::search);
    WindowRegistry *r = &this->registry();
    // "手写" stands beside "查": both take a character to look up; the three indexes follow,
    // each a little narrower than before so that the row still ends where the frames below do.
    connect(
        addButton(ControlNames::Characters::handwriting, QStringLiteral("手写"), {140, 95, 30, 24}),
        &QPushButton::clicked, this, [r] { r->showModal(WindowNames::handwriting); });
    connect(addButton(ControlNames::Characters::pinyinIndex, QStringLiteral("拼音查字"),
                      {169, 95, 53, 24}),
            &QPushButton::clicked, this, [r] { r->showModal(WindowNames::pinyinIndex); });
    connect(addButton(ControlNames::Characters::radicalIndex, QStringLiteral("部首查字"),
                      {221, 95, 53, 24}),
            &QPushButton::clicked, this, [r] { r->showModal(WindowNames::radicalIndex); });
    connect(addButton(ControlNames::Characters::strokeIndex, QStringLiteral("笔画查字"),
                      {273, 95, 53, 24}),
            &QPushButton::clicked, this, [r] { r->showModal(WindowNames::strokeIndex); });
    connect(addButton(ControlNames::Characters::relatedWords, QStringLiteral("查看相关词语"),
                      {61, 143, 114, 29}),
            &QPushButton::clicked, this, [this] { openRelated(WindowNames::words); });
    connect(addButton(ControlNames::Characters::relatedIdioms, QStringLiteral("查看相关成语"),
                      {182, 143, 114, 29}),
            &QPushButton::clicked, this, [this] { openRelated(WindowNames::idioms); });
    QPushButton *previous =
        addButton(ControlNames::Characters::previous, QStringLiteral("上一个"), {58, 221, 58, 26});
    connect(previous, &QPushButton::clicked, this, [this] { step(false); });
    QPushButton *next =
        addButton(ControlNames::Characters::next, QStringLiteral("下一条"), {120, 221, 58, 26});
    connect(next, &QPushButton::clicked, this, [this] { step(true); });
    m_readAloudButton = addButton(ControlNames::Characters::readAloud, ReadAloud::readCaption(),
                                  {181, 221, 58, 26});
    connect(
        addButton(ControlNames::Characters::annotate, QStringLiteral("注音"), {243, 221, 58, 26}),
        &QPushButton::clicked, this, &CharacterWindow::annotate);

    for (int i = 0; i < 7; ++i) {
        // A box shows its value in the window's face, or smaller where it is wide (人's wwww,
        // 嫲's mmmm, a reading of six letters); a stroke order too long even then is cut, whole in the
        // tooltip.
        auto *box = new FittedBox(this, 10.5,
                                  i == CharacterDisplay::InputCode     ? 6
                                  : i == CharacterDisplay::StrokeOrder ? 7
                                                                       : 7.5);
        box->setAlignment(Qt::AlignCenter);
        box->setObjectName(ControlNames::Characters::attributeBox(i));
        box->setProperty("box", true);
        // The Song face's line is taller than the 15 pixels the boxes had; each box fills the
        // frame drawn for it instead, a pixel more above and below.
        box->setGeometry(kBoxes[i].adjusted(0, -1, 0, 1));
        box->setFocusPolicy(Qt::ClickFocus);
        m_attributeBoxes[i] = box;
    }

    m_view = new ExplanationView(this);
    m_view->setObjectName(ControlNames::entryView);
    m_view->setGeometry(369, 46, 267, 373);
    m_view->setFont(songFont(10.5));
    m_view->setToolTip(QStringLiteral("试一试双击"));
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_view, &ExplanationView::doubleClicked, this, &CharacterWindow::lookUpAtCaret);

    // The maker's home page under the product name, where the program has one.
    auto *homePage = new QLabel(registry.services().homePage, this);
    homePage->setObjectName(ControlNames::Characters::homePage);
    homePage->setGeometry(48, 68, 260, 15);
    homePage->setAlignment(Qt::AlignCenter);
    homePage->setFont(songFont(8));
    homePage->setVisible(!homePage->text().isEmpty());

    m_recordCountLabel = new QLabel(this);
    m_recordCountLabel->setObjectName(ControlNames::Characters::recordCount);
    // Taller than its text so that the Song face's line fits; the text stands where it did.
    m_recordCountLabel->setGeometry(47, 425, 125, 20);
    m_recordCountLabel->setFont(songFont(9));

    m_readAloud = std::make_unique<ReadAloud>(
        registry.services().makeSpeech ? registry.services().makeSpeech() : nullptr,
        [this] { return this->registry().currentEntryText(); },
        [this] { return m_searchBox->text(); });
    connect(m_readAloud.get(), &ReadAloud::captionChanged, m_readAloudButton,
            &QPushButton::setText);
    connect(m_readAloudButton, &QPushButton::clicked, m_readAloud.get(), &ReadAloud::toggle);
    connect(m_readAloud.get(), &ReadAloud::speechUnavailable, this, [this](const QString &why) {
        tell({Notice::Icon::Warning, ReadAloud::readCaption(), why});
    });

    m_annotation = new BackgroundWork(this);

    EntryWindowTools::Parts parts;
    parts.kind = HistoryEntry::Kind::Character;
    parts.view = m_view;
    parts.previous = previous;
    parts.next = next;
    parts.show = [this](const QString &character) { return openEntry(character); };
    parts.summary = [this]() -> std::optional<EntrySummary> {
        return summarizeCharacter(m_shownEntry);
    };
    m_tools = new EntryWindowTools(this, parts);
    closeHotSpot()->raise();
}

CharacterWindow::~CharacterWindow() = default;

bool CharacterWindow::openEntry(const QString &character)
{
    m_searchBox->setText(character);
    return lookUp(LookupProfile::characterWindow());
}

QPushButton *CharacterWindow::addButton(const QString &name, const QString &caption,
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

void CharacterWindow::load()
{
    // Without a readable data.db the window still opens; every look-up then says why it cannot.
    m_tables = Embedded::entryTables();
    m_wordTable = Embedded::polyphonicWords();
    m_dataFault = openDataFile(m_db);
    if (m_dataFault)
        return;
    m_db.setRecordSource(RecordSource::wholeTable(Tables::zi));
    m_db.refresh();
    m_recordCountLabel->setText(QStringLiteral("单字数据量： ") +
                                QString::number(m_db.recordCount()));
}

void CharacterWindow::unloadStep()
{
    m_annotation->cancel();
    m_readAloud->stop();
    registry().unload(WindowNames::pinyinIndex);
    registry().unload(WindowNames::radicalIndex);
}

bool CharacterWindow::lookUp(const LookupProfile &profile)
{
    if (m_dataFault) {
        tell(*m_dataFault);
        return false;
    }
    const LookupOutcome o =
        lookUpCharacter(m_db, m_searchBox->text(), profile, m_tables, Settings::characterKeys());
    if (m_searchBox->text() != o.input)
        m_searchBox->setText(o.input);
    switch (o.kind) {
    case LookupOutcome::Kind::EmptyInput:
        tell(*o.notice);
        m_searchBox->setFocus();
        return false;
    case LookupOutcome::Kind::NotFound:
        tell(*o.notice);
        return false;
    case LookupOutcome::Kind::Refused:
        return false;
    case LookupOutcome::Kind::Shown:
        showEntry(o.entry);
        return true;
    }
    return false;
}

// A reader who knows how a character sounds types its syllable ("hao", "hǎo", "lü") where the
// look-up would refuse a Latin letter without a word; the pinyin index then lists the characters
// read so, to choose from.
void CharacterWindow::search()
{
    const std::optional<PinyinQuery> typed = PinyinQuery::read(m_searchBox->text());
    if (const std::optional<QString> syllable = typed ? typed->oneSyllable() : std::nullopt) {
        auto *index = qobject_cast<PinyinIndexWindow *>(registry().load(WindowNames::pinyinIndex));
        if (index && index->showSyllable(*syllable)) {
            registry().showModal(WindowNames::pinyinIndex);
            return;
        }
    }
    lookUp(LookupProfile::characterWindow());
}

bool CharacterWindow::lookUpFromIndex(const QString &character, const LookupProfile &profile)
{
    m_searchBox->setText(character);
    return lookUp(profile);
}

void CharacterWindow::showEntry(const CharacterDisplay &entry)
{
    m_annotation->cancel();
    m_view->setEntryText(entry.explanation);
    registry().setCurrentEntryText(entry.explanation);
    for (int i = 0; i < 7; ++i)
        m_attributeBoxes[i]->setValue(entry.boxes[i]);
    m_shownEntry = entry;
    m_tools->shown(entry.character);
}

void CharacterWindow::clearBoxes()
{
    for (FittedBox *box : m_attributeBoxes)
        box->setValue(QString());
}

void CharacterWindow::step(bool forward)
{
    clearBoxes();
    const StepOutcome s = stepRecord(m_db, forward ? StepDirection::Next : StepDirection::Previous);
    if (s.kind == StepOutcome::Kind::Edge) {
        tell(s.notice);
        return;
    }
    if (s.kind != StepOutcome::Kind::Character)
        return;
    m_searchBox->setText(s.character);
    lookUp(LookupProfile::characterWindow());
}

void CharacterWindow::lookUpAtCaret(int position)
{
    const QChar c = m_view->characterAt(position);
    if (c.isNull())
        return;
    const QString character = characterAtCaret(QString(c), 0);
    if (character.isEmpty())
        return;
    m_searchBox->setText(character);
    lookUp(LookupProfile::characterWindow());
}

// The word and idiom windows open with the input in their box and list the words or the idioms
// that begin with it. The word search runs on the word window's worker while it comes up.
void CharacterWindow::openRelated(const QString &window)
{
    const QString text = m_searchBox->text();
    if (text.isEmpty()) {
        tell(emptyInputNotice());
        return;
    }
    if (m_dataFault) {
        tell(*m_dataFault);
        return;
    }
    if (window == WindowNames::idioms) {
        auto *idioms = qobject_cast<IdiomWindow *>(registry().load(window));
        if (!idioms)
            return;
        const IdiomSearchOutcome o = idioms->listRelated(text);
        if (o.notice)
            tell(*o.notice);
        if (o.kind == IdiomSearchOutcome::Kind::PreCheckFailed)
            return;
    } else if (auto *words = qobject_cast<WordWindow *>(registry().load(window))) {
        words->listRelated(text);
    }
    registry().showModal(window);
}

// On the worker; a second press while it runs is refused, and a new entry or unloading the window
// abandons it.
void CharacterWindow::annotate()
{
    m_annotation->startUnlessRunning([this, text = registry().currentEntryText(),
                                      readings = m_tables.readings,
                                      words = m_wordTable](const BackgroundWork::Run &run) {
        const auto result = annotateUnits(text, AnnotationVariant::CharacterWindow, readings, words,
                                          [&] { return !run.isCancelled(); });
        if (result)
            run.post([this, annotated = *result] { m_view->setAnnotation(annotated); });
    });
}
