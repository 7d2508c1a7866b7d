#include "wordwindow.h"

#include "datanames.h"
#include "entrytexts.h"
#include "picturebox.h"
#include "readings.h"
#include "settings.h"
#include "windownames.h"
#include "wordlistmodel.h"
#include "wordsearch.h"

#include <QLineEdit>
#include <QRadioButton>

namespace
{
const EntryListWindow::Layout kLayout = {
    {90, 99, 100, 19},   // Text1
    {194, 95, 40, 27},   // search
    {57, 140, 57, 27},   // Command4 上一个
    {119, 140, 57, 27},  // Command3 下一个
    {180, 140, 57, 27},  // Command2 朗读
    {242, 140, 57, 27},  // Command1 注音
    {50, 185, 258, 228}, // List1
    {49, 425, 125, 16},  // Label2
    {231, 425, 79, 15},  // Text2
    {372, 47, 262, 373}, // RichTextBox1
};
} // namespace

WordWindow::WordWindow(WindowRegistry &registry)
    : EntryListWindow(registry, WindowNames::ci, kLayout)
{
    m_option3 = addOption(QStringLiteral("Option3"), QStringLiteral("完全匹配"), {236, 85, 73, 17});
    m_option1 =
        addOption(QStringLiteral("Option1"), QStringLiteral("首字相符"), {236, 101, 73, 17});
    m_option2 =
        addOption(QStringLiteral("Option2"), QStringLiteral("模糊查询"), {236, 118, 78, 14});
    m_option3->setChecked(true);
    closeHotSpot()->raise();
}

void WordWindow::load()
{
    openData(Tables::ci, QStringLiteral("词语数据量："));
    // Words read as words here too: 银行 is yín hánɡ.
    m_wordTable = polyphonicWordTable();
}

void WordWindow::unloadStep()
{
    m_search.cancel();
    EntryListWindow::unloadStep();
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
    const QString query = m_text1->text();
    if (query.isEmpty()) {
        tell(*searchWords(m_db, query, WordMatch::Exact).notice);
        m_text1->setFocus();
        return;
    }
    const WordMatch match = m_option3->isChecked()   ? WordMatch::Exact
                            : m_option2->isChecked() ? WordMatch::Contains
                                                     : WordMatch::Prefix;
    m_model->clear();
    LongWork::Run run = m_search.start();
    const WordSearchOutcome o = searchWords(m_db, query, match, [&](const QStringList &found) {
        return run.keepGoing([&] { m_model->catchUp(found); });
    });
    if (!run.isCurrent())
        return; // a newer search took its place, or the window is going
    switch (o.kind) {
    case WordSearchOutcome::Kind::Found:
        m_model->catchUp(o.words);
        m_text2->setText(QStringLiteral("1/") + QString::number(o.words.size()));
        selectFirst();
        break;
    case WordSearchOutcome::Kind::NotFound:
        m_model->clear();
        disableSteps();
        tell(*o.notice);
        break;
    case WordSearchOutcome::Kind::EmptyQuery:
    case WordSearchOutcome::Kind::Abandoned:
        break;
    }
}

std::optional<QString> WordWindow::entryTextOf(const QString &item)
{
    return wordEntryText(m_entryDb, item, Settings::wordKeys(), m_readings);
}
