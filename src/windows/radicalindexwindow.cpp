#include "radicalindexwindow.h"

#include "columnlist.h"
#include "embeddedtables.h"
#include "indexlists.h"
#include "indexwindows.h"
#include "lookupprofile.h"
#include "objectnames.h"
#include "picturebox.h"
#include "windowregistry.h"

#include <QComboBox>

namespace
{
const QString kGroupPrompt = QStringLiteral("选择部首笔画数");
const QString kResidualPrompt = QStringLiteral("按部首外笔画数显示");
const QString kTotalPrompt = QStringLiteral("按总笔画数显示");

QComboBox *makeCombo(const QString &name, const QString &prompt, const QRect &geometry,
                     QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(IndexWindows::songFont(10.5));
    box->setPlaceholderText(prompt);
    box->setMaxVisibleItems(16);
    return box;
}

// Back to the prompt, with the items kept.
void showPrompt(QComboBox *box)
{
    box->setCurrentIndex(-1);
}

QStringList displayed(const QStringList &items)
{
    QStringList out;
    out.reserve(items.size());
    for (const QString &item : items)
        out.append(IndexLists::displayedRadicalItem(item));
    return out;
}
} // namespace

RadicalIndexWindow::RadicalIndexWindow(WindowRegistry &registry)
    : SkinnedWindow(registry, WindowNames::radicalIndex)
{
    setStyleSheet(IndexWindows::styleSheet());
    const QFont listFont = IndexWindows::songFont(12);
    m_groups =
        makeCombo(ControlNames::Indexes::radicalGroups, kGroupPrompt, {17, 95, 238, 22}, this);
    m_radicals = new ColumnList(ControlNames::Indexes::radicals, {17, 117, 238, 340}, 3, this);
    m_residual = makeCombo(ControlNames::Indexes::residualStrokes, kResidualPrompt,
                           {307, 94, 183, 22}, this);
    m_total =
        makeCombo(ControlNames::Indexes::totalStrokes, kTotalPrompt, {489, 94, 192, 22}, this);
    m_characters =
        new ColumnList(ControlNames::Indexes::radicalCharacters, {307, 116, 374, 340}, 7, this);
    m_radicals->setFont(listFont);
    m_characters->setFont(listFont);

    connect(m_groups, &QComboBox::activated, this, &RadicalIndexWindow::chooseGroup);
    connect(m_radicals, &ColumnList::chosen, this, &RadicalIndexWindow::chooseRadical);
    connect(m_residual, &QComboBox::activated, this, &RadicalIndexWindow::chooseResidual);
    connect(m_total, &QComboBox::activated, this, &RadicalIndexWindow::chooseTotal);
    connect(m_characters, &ColumnList::chosen, this, &RadicalIndexWindow::chooseCharacter);
    closeImage()->raise();
}

QString RadicalIndexWindow::shownText(const QComboBox *box)
{
    return box->currentIndex() < 0 ? box->placeholderText() : box->currentText();
}

void RadicalIndexWindow::load()
{
    m_tables = Embedded::radicalTables();
    m_groups->addItems(IndexLists::radicalGroupChoices());
    showPrompt(m_groups);
    const QStringList all = IndexLists::radicalsOfChoice(IndexLists::allRadicalGroups());
    m_radicals->setItems(all, displayed(all));
    m_residual->addItems(IndexLists::residualCountItems());
    showPrompt(m_residual);
    m_total->addItems(IndexLists::totalCountItems());
    showPrompt(m_total);
}

void RadicalIndexWindow::chooseGroup(int index)
{
    const QStringList items = IndexLists::radicalsOfChoice(m_groups->itemText(index));
    m_radicals->setItems(items, displayed(items));
    m_radicals->setVisibleColumns(
        IndexLists::radicalColumns(int(items.size()), m_radicals->visibleColumns()));
}

void RadicalIndexWindow::chooseRadical(const QString &item)
{
    m_body = RadicalBody();
    const std::optional<RadicalBody> body = RadicalBody::find(m_tables.radicalTable(), item);
    if (!body)
        return; // the lists and boxes keep what they show
    m_body = *body;
    m_residual->clear();
    m_residual->addItems(m_body.residualCounts());
    showPrompt(m_residual);
    showPrompt(m_total);
    m_characters->setItems(m_body.characters());
}

void RadicalIndexWindow::chooseResidual(int index)
{
    showPrompt(m_total);
    m_characters->setItems(m_body.withResidual(m_residual->itemText(index)));
}

void RadicalIndexWindow::chooseTotal(int index)
{
    showPrompt(m_residual);
    m_characters->setItems(m_body.withTotal(m_total->itemText(index), m_tables));
}

void RadicalIndexWindow::chooseCharacter(const QString &character)
{
    if (IndexWindows::handOff(registry(), character, LookupProfile::radicalIndex()))
        registry().hide(name());
}
