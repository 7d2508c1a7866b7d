#include "wordwindow.h"

#include "datafault.h"
#include "datanames.h"
#include "embeddedtables.h"
#include "entrytexts.h"
#include "objectnames.h"
#include "picturebox.h"
#include "readings.h"
#include "settings.h"
#include "windowregistry.h"
#include "windowservices.h"
#include "wordlistmodel.h"
#include "wordsearch.h"

#include <QLineEdit>
#include <QRadioButton>

namespace
{
const EntryListWindow::Layout kLayout = {
    {90, 98, 100, 21},   // Text1, a pixel more above and below for the feet
    {194, 95, 40, 27},   // search
    {57, 140, 57, 27},   // Command4 上一个
    {119, 140, 57, 27},  // Command3 下一个
    {180, 140, 57, 27},  // Command2 朗读
    {242, 140, 57, 27},  // Command1 注音
    {50, 185, 258, 228}, // List1
    {49, 423, 125, 20},  // Label2, its text where it was, in room for the line
    {221, 424, 89, 17},  // Text2, wide enough for 349191/349191
    {372, 47, 262, 373}, // RichTextBox1
};
} // namespace

WordWindow::WordWindow(WindowRegistry &registry)
    : EntryListWindow(registry, WindowNames::words, kLayout)
{
    m_exactOption = addOption(ControlNames::EntryList::exactMatch, QStringLiteral("完全匹配"),
                              {236, 84, 73, 17});
    m_prefixOption = addOption(ControlNames::EntryList::prefixMatch, QStringLiteral("首字相符"),
                               {236, 101, 73, 17});
    m_containsOption = addOption(ControlNames::EntryList::containsMatch, QStringLiteral("模糊查询"),
                                 {236, 118, 78, 17});
    m_exactOption->setChecked(true);
    m_search = new BackgroundWork(this);
    closeHotSpot()->raise();
}

bool WordWindow::isWorking() const
{
    return m_search->isRunning() || EntryListWindow::isWorking();
}

void WordWindow::lookUpAsTyped(const QString &text)
{
    setQuery(text);
    m_exactOption->setChecked(true);
    search();
}

bool WordWindow::showStoredEntry(const QString &text)
{
    // A search still filling the list would fill it over the entry.
    m_search->cancel();
    return EntryListWindow::showStoredEntry(text);
}

void WordWindow::load()
{
    openData(Tables::ci, QStringLiteral("词语数据量："));
    // Words read as words here too: 银行 is yín hánɡ.
    m_wordTable = Embedded::polyphonicWords();
    if (!m_dataFault) {
        m_search->onWorker([db = m_searchDb, path = dataDbPath(registry().services())] {
            ::openDataFile(*db, path);
        });
    }
}

void WordWindow::unloadStep()
{
    m_search->cancel();
    EntryListWindow::unloadStep();
}

void WordWindow::listRelated(const QString &text)
{
    setQuery(text);
    m_prefixOption->setChecked(true);
    search();
}

AnnotationVariant WordWindow::annotationVariant() const
{
    return AnnotationVariant::WordWindow;
}

void WordWindow::search()
{
    if (tellDataFault())
        return;
    clearView();
    const QString query = m_searchBox->text();
    if (query.isEmpty()) {
        m_search->cancel();
        tell(*searchWords(m_db, query, WordMatch::Exact).notice);
        m_searchBox->setFocus();
        return;
    }
    const WordMatch match = m_exactOption->isChecked()      ? WordMatch::Exact
                            : m_containsOption->isChecked() ? WordMatch::Contains
                                                            : WordMatch::Prefix;
    m_model->clear();
    showReading(std::nullopt);
    m_search->start([this, db = m_searchDb, simplifier = m_simplifier, query,
                     match](const BackgroundWork::Run &run) {
        const WordSearchOutcome o = searchWords(
            *db, query, match,
            [&](const QStringList &found) {
                if (run.due())
                    run.post([this, found] { m_model->catchUp(found); });
                return !run.isCancelled();
            },
            simplifier.get());
        run.post([this, o] { showOutcome(o); });
    });
}

void WordWindow::showOutcome(const WordSearchOutcome &o)
{
    switch (o.kind) {
    case WordSearchOutcome::Kind::Found:
        // A ranked list (pinyin) or a second search (simplified) replaces what was handed over.
        if (o.readAs)
            m_model->setItems(o.words);
        else
            m_model->catchUp(o.words);
        showReading(o.readAs);
        m_positionBox->setText(QStringLiteral("1/") + QString::number(o.words.size()));
        selectFirst();
        break;
    case WordSearchOutcome::Kind::NotFound:
        clearResults();
        tell(*o.notice);
        break;
    case WordSearchOutcome::Kind::EmptyQuery:
    case WordSearchOutcome::Kind::Abandoned:
        break;
    }
}

std::optional<QString> WordWindow::entryTextOf(const QString &item, int occurrence)
{
    return wordEntryText(m_entryDb, item, Settings::wordKeys(), m_readings, occurrence);
}
