#include "idiomwindow.h"

#include "datanames.h"
#include "embeddedtables.h"
#include "entrysummary.h"
#include "entrytexts.h"
#include "objectnames.h"
#include "picturebox.h"
#include "wordlistmodel.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

namespace
{
const EntryListWindow::Layout kLayout = {
    {90, 97, 100, 21},   // Text1, a pixel more above and below for the feet
    {194, 94, 33, 26},   // search
    {60, 139, 57, 27},   // Command4 上一个
    {122, 139, 57, 27},  // Command3 下一个
    {183, 139, 57, 27},  // Command2 朗读
    {245, 139, 57, 27},  // Command1 注音
    {51, 184, 258, 228}, // List1
    {48, 421, 125, 20},  // Label2, its text where it was, in room for the line
    {221, 423, 89, 17},  // Text2, wide enough for the longest position
    {373, 47, 262, 373}, // RichTextBox1
};
} // namespace

IdiomWindow::IdiomWindow(WindowRegistry &registry)
    : EntryListWindow(registry, WindowNames::idioms, kLayout)
{
    m_prefixOption = addOption(ControlNames::EntryList::prefixMatch, QStringLiteral("首字相符"),
                               {235, 92, 73, 17});
    m_containsOption = addOption(ControlNames::EntryList::containsMatch, QStringLiteral("模糊查询"),
                                 {235, 109, 78, 17});
    m_prefixOption->setChecked(true);
    closeHotSpot()->raise();
}

void IdiomWindow::load()
{
    openData(Tables::cy, QStringLiteral("成语数据量："));
    // The examples are running text: words read as words (银行 yín hánɡ) here too.
    m_wordTable = Embedded::polyphonicWords();
}

AnnotationVariant IdiomWindow::annotationVariant() const
{
    return AnnotationVariant::IdiomWindow;
}

void IdiomWindow::search()
{
    if (tellDataFault())
        return;
    clearView();
    const QString query = m_searchBox->text();
    const IdiomSearchOutcome o = searchIdioms(
        m_db, query, m_prefixOption->isChecked() ? IdiomMatch::Prefix : IdiomMatch::Contains,
        &m_simplifier);
    switch (o.kind) {
    case IdiomSearchOutcome::Kind::EmptyQuery:
        tell(*o.notice);
        m_searchBox->setFocus();
        return;
    case IdiomSearchOutcome::Kind::PreCheckFailed:
    case IdiomSearchOutcome::Kind::NotFound:
        // Nothing of the earlier search stays: a list, a position or an entry left over would
        // read as this search's answer.
        clearResults();
        showReading(std::nullopt);
        tell(*o.notice);
        return;
    case IdiomSearchOutcome::Kind::Found:
        break;
    }
    showReading(o.readAs);
    const qsizetype count = o.idioms.size();
    m_next->setEnabled(count > 1);
    setItems(o.idioms, QStringLiteral("1 / ") + QString::number(count));
}

void IdiomWindow::lookUpAsTyped(const QString &text)
{
    setQuery(text);
    m_prefixOption->setChecked(true);
    search();
    const qsizetype at = items().indexOf(text);
    if (at > 0)
        m_list->setCurrentIndex(m_model->index(int(at)));
}

bool IdiomWindow::isIdiom(const QString &text)
{
    return !m_dataFault && entryKindOf(m_entryDb, text) == EntryKind::Idiom;
}

IdiomSearchOutcome IdiomWindow::listRelated(const QString &text)
{
    setQuery(text);
    if (m_dataFault)
        return {IdiomSearchOutcome::Kind::PreCheckFailed, {}, m_dataFault, std::nullopt};
    const IdiomSearchOutcome o = relatedIdioms(m_db, text);
    if (o.kind == IdiomSearchOutcome::Kind::NotFound || o.kind == IdiomSearchOutcome::Kind::Found)
        showReading(std::nullopt);
    if (o.kind == IdiomSearchOutcome::Kind::NotFound) {
        clearResults();
    } else if (o.kind == IdiomSearchOutcome::Kind::Found) {
        setItems(o.idioms, QStringLiteral("1/") + QString::number(o.idioms.size()));
    }
    return o;
}

std::optional<QString> IdiomWindow::entryTextOf(const QString &item, int occurrence)
{
    return idiomEntryText(m_entryDb, item, m_readings, occurrence);
}
