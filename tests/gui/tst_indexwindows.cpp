#include "characterwindow.h"
#include "columnlist.h"
#include "datadbwriter.h"
#include "embeddedtables.h"
#include "explanationview.h"
#include "fakes.h"
#include "indexlists.h"
#include "picturebox.h"
#include "pinyinindexwindow.h"
#include "radicalbody.h"
#include "radicalindex.h"
#include "radicalindexwindow.h"
#include "settings.h"
#include "strokeindexwindow.h"
#include "windowregistry.h"
#include "windowtesting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace WindowTesting;
using State = WindowRegistry::State;

namespace
{
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

QStringList textList(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *item : items)
        out.append(s(item));
    return out;
}

QStringList sorted(QStringList items)
{
    items.sort();
    return items;
}

const QString kSeparator = QString(16, QChar(0x2500)) + QChar(0x2014);
} // namespace

// The three index windows on the real embedded tables, handing their characters to a real
// character window on a small data.db.
class TestIndexWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pinyinLists_data();
    void pinyinLists();
    void pinyinChoosingAgain();
    void syllablesInOneSize();
    void everyRadicalItemHeadsAGroup();
    void radicalLists_data();
    void radicalLists();
    void radicalFilters();
    void radicalVariantShapesAreDrawn();
    void radicalColumnsFollowTheGroup();
    void countBeforeAnyRadical();
    void strokeLists();
    void handOff_data();
    void handOff();
    void hiddenAfterAChoiceKeepsItsState();
    void syllableTypedOpensThePinyinIndex_data();
    void syllableTypedOpensThePinyinIndex();
    void closeButtonUnloads_data();
    void closeButtonUnloads();

private:
    SkinnedWindow *open(const QString &name);
    ColumnList *list(const QString &window, const char *name) const;
    QComboBox *combo(const char *name) const;
    void choose(ColumnList *list, const QString &text);
    void choose(QComboBox *box, const QString &text);
    QString shown(const char *comboName) const;

    QTemporaryDir m_dir;
    RecordingMessages m_messages;
    QStringList m_speech;
    std::unique_ptr<WindowRegistry> m_registry;
};

void TestIndexWindows::initTestCase()
{
    quietOffscreenRaise();
    // Nor can it grab the keyboard for a drop-down list, and it says so each time.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")) && previous)
                previous(type, context, message);
        });
    DataDbWriter w;
    QVERIFY(w.create(m_dir.filePath(QStringLiteral("data.db")), Settings::databasePassword(),
                     Settings::characterKeys(), Settings::wordKeys()));
    QVERIFY(w.addZi(s("y一"), s("一 yī⒈数目。")));
    QVERIFY(w.addZi(s("h好"), s("好 hǎo⒈美。")));
    QVERIFY(w.addZi(s("h好"), s("好 hào⒈喜爱。")));
    // Holds 好 without ending with it: only the stroke index passes it by.
    QVERIFY(w.addZi(s("h好r人"), s("好人 hǎorén⒈品行好的人。")));
    QVERIFY(w.addZi(s("n你"), s("你 nǐ⒈称对方。")));
    QVERIFY(w.finish());
}

void TestIndexWindows::init()
{
    m_messages.shown.clear();
    WindowServices services;
    services.programFolder = m_dir.path();
    services.messages = &m_messages;
    services.makeSpeech = [this] { return std::make_unique<FakeSpeech>(&m_speech); };
    m_registry = std::make_unique<WindowRegistry>(services);
    m_registry->registerWindow(QStringLiteral("zi"),
                               [](WindowRegistry &r) { return new CharacterWindow(r); });
    m_registry->registerWindow(QStringLiteral("Form2"),
                               [](WindowRegistry &r) { return new PinyinIndexWindow(r); });
    m_registry->registerWindow(QStringLiteral("Form3"),
                               [](WindowRegistry &r) { return new RadicalIndexWindow(r); });
    m_registry->registerWindow(QStringLiteral("bh"),
                               [](WindowRegistry &r) { return new StrokeIndexWindow(r); });
    m_registry->showModeless(QStringLiteral("zi"));
}

void TestIndexWindows::cleanup()
{
    m_registry.reset();
    flushDeletes();
}

SkinnedWindow *TestIndexWindows::open(const QString &name)
{
    m_registry->showModeless(name);
    SkinnedWindow *w = m_registry->window(name);
    if (w && !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

ColumnList *TestIndexWindows::list(const QString &window, const char *name) const
{
    SkinnedWindow *w = m_registry->window(window);
    return w ? w->findChild<ColumnList *>(QString::fromLatin1(name)) : nullptr;
}

QComboBox *TestIndexWindows::combo(const char *name) const
{
    SkinnedWindow *w = m_registry->window(QStringLiteral("Form3"));
    return w ? w->findChild<QComboBox *>(QString::fromLatin1(name)) : nullptr;
}

QString TestIndexWindows::shown(const char *comboName) const
{
    return RadicalIndexWindow::shownText(combo(comboName));
}

// A click on the item, scrolled into view first as a reader would.
void TestIndexWindows::choose(ColumnList *list, const QString &text)
{
    QListWidgetItem *item = nullptr;
    for (int i = 0; i < list->count() && !item; ++i) {
        if (ColumnList::textOf(list->item(i)) == text)
            item = list->item(i);
    }
    QVERIFY2(item, qPrintable(text));
    list->scrollToItem(item);
    clickOn(list->viewport(), list->visualItemRect(item).center());
}

// A click on the item in the box's drop-down list.
void TestIndexWindows::choose(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->showPopup();
    QAbstractItemView *view = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex at = view->model()->index(index, 0);
    view->scrollTo(at);
    clickOn(view->viewport(), view->visualRect(at).center());
    QTRY_VERIFY(!view->isVisible());
}

void TestIndexWindows::pinyinLists_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("syllable"); // empty: the initial alone
    QTest::addColumn<QStringList>("syllables");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("firstCharacters");
    QTest::newRow("a") << s("a") << QString() << textList({"a", "ai", "an", "ang", "ao"}) << 8
                       << s("阿啊嗄");
    QTest::newRow("o") << s("o") << QString() << textList({"o", "ou"}) << 5 << s("哦噢筽");
    QTest::newRow("m, its own run") << s("m") << QString() << QStringList() << 3 << s("呣呒嘸");
    QTest::newRow("b, no run") << s("b") << QString() << QStringList() << 0 << QString();
    QTest::newRow("t, tou") << s("t") << s("tou") << QStringList() << 24 << s("头投透");
    QTest::newRow("t, tu") << s("t") << s("tu") << QStringList() << 73 << s("土图突");
    QTest::newRow("q, qi") << s("q") << s("qi") << QStringList() << 241 << s("其起期");
    QTest::newRow("l, lü") << s("l") << s("lü") << QStringList() << 67 << s("律率旅");
    QTest::newRow("l, lüe") << s("l") << s("lüe") << QStringList() << 10 << s("略掠锊");
    QTest::newRow("n, nü") << s("n") << s("nü") << QStringList() << 10 << s("女衄钕");
    // Every syllable that has characters is offered under its initial, in order.
    QTest::newRow("ch") << s("ch") << QString()
                        << textList({"cha", "chai", "chan", "chang", "chao", "che", "chen", "cheng",
                                     "chi", "chong", "chou", "chu", "chua", "chuai", "chuan",
                                     "chuang", "chui", "chun", "chuo"})
                        << 0 << QString();
    QTest::newRow("ch, chuai") << s("ch") << s("chuai") << QStringList() << -1 << s("揣");
    QTest::newRow("ch, chuo") << s("ch") << s("chuo") << QStringList() << -1 << s("戳绰");
    QTest::newRow("j, jiong") << s("j") << s("jiong") << QStringList() << -1 << s("炯迥");
    QTest::newRow("m, miu") << s("m") << s("miu") << QStringList() << -1 << s("谬");
    QTest::newRow("n, nüe") << s("n") << s("nüe") << QStringList() << -1 << s("虐疟");
    QTest::newRow("s, seng") << s("s") << s("seng") << QStringList() << -1 << s("僧");
    QTest::newRow("sh, shuan") << s("sh") << s("shuan") << QStringList() << -1 << s("拴栓");
}

// Counts and first characters are those of the built tables.
void TestIndexWindows::pinyinLists()
{
    QFETCH(QString, initial);
    QFETCH(QString, syllable);
    QFETCH(QStringList, syllables);
    QFETCH(int, characters);
    QFETCH(QString, firstCharacters);
    QVERIFY(open(QStringLiteral("Form2")));
    ColumnList *initials = list(QStringLiteral("Form2"), "List2");
    ColumnList *syllableList = list(QStringLiteral("Form2"), "List3");
    ColumnList *characterList = list(QStringLiteral("Form2"), "List1");
    QCOMPARE(initials->count(), 26);
    QCOMPARE(initials->visibleColumns(), 3);
    QCOMPARE(syllableList->visibleColumns(), 3);
    QCOMPARE(characterList->visibleColumns(), 8);
    choose(initials, initial);
    if (!syllables.isEmpty())
        QCOMPARE(syllableList->texts(), syllables);
    if (!syllable.isEmpty())
        choose(syllableList, syllable);
    const QLineEdit *current =
        m_registry->window(QStringLiteral("Form2"))->findChild<QLineEdit *>(s("Text1"));
    QCOMPARE(current->text(), syllable.isEmpty() ? initial : syllable);
    QVERIFY(!current->isVisible());
    const QStringList shownCharacters = characterList->texts();
    if (characters >= 0)
        QCOMPARE(shownCharacters.size(), characters);
    QCOMPARE(shownCharacters.join(QString()).left(firstCharacters.size()), firstCharacters);
    QVERIFY(!shownCharacters.contains(QString()));
    QVERIFY(!shownCharacters.contains(QStringLiteral(" ")));
}

void TestIndexWindows::pinyinChoosingAgain()
{
    QVERIFY(open(QStringLiteral("Form2")));
    ColumnList *syllables = list(QStringLiteral("Form2"), "List3");
    ColumnList *characters = list(QStringLiteral("Form2"), "List1");
    choose(list(QStringLiteral("Form2"), "List2"), s("q"));
    choose(syllables, s("qi"));
    const QStringList once = characters->texts();
    choose(syllables, s("qi"));
    QCOMPARE(characters->texts(), once);
    // Another initial empties the selection of the syllables, and the initial alone has no run.
    choose(list(QStringLiteral("Form2"), "List2"), s("m"));
    QVERIFY(syllables->selectedItems().isEmpty());
    QCOMPARE(characters->texts(), textList({"呣", "呒", "嘸"}));
}

// zhuang and chuang as large as a: every syllable in the size the widest of all fits, whatever
// the initial.
void TestIndexWindows::syllablesInOneSize()
{
    QVERIFY(open(QStringLiteral("Form2")));
    ColumnList *syllables = list(QStringLiteral("Form2"), "List3");
    QSet<qreal> sizes;
    for (const char *initial : {"zh", "ch", "a", "q"}) {
        choose(list(QStringLiteral("Form2"), "List2"), s(initial));
        for (int i = 0; i < syllables->count(); ++i) {
            const QModelIndex index = syllables->model()->index(i, 0);
            const QFont f = syllables->model()->data(index, Qt::FontRole).value<QFont>();
            sizes.insert(f.pointSizeF());
            const qreal wide = QFontMetricsF(f).horizontalAdvance(syllables->item(i)->text());
            QVERIFY2(wide <= syllables->visualRect(index).width() - 4,
                     qPrintable(syllables->item(i)->text()));
        }
    }
    QCOMPARE(sizes.size(), 1); // under every initial alike
}

// An item found anywhere but in a header would show the characters of the wrong group.
void TestIndexWindows::everyRadicalItemHeadsAGroup()
{
    QString table = Embedded::radicalTable();
    table.remove(u'\r');
    table.remove(u'\n');
    const QStringList items = IndexLists::radicalsOfChoice(QStringLiteral("显示全部"));
    QCOMPARE(items.size(), 212);
    for (const QString &item : items) {
        const qsizetype at = table.indexOf(radicalOfIndexItem(item) + u'部');
        QVERIFY2(at >= 0, qPrintable(item));
        QVERIFY2(table.lastIndexOf(u'○', at) < table.lastIndexOf(u'●', at) ||
                     table.lastIndexOf(u'○', at) < 0,
                 qPrintable(item));
        QVERIFY2(!RadicalBody::find(table, item)->characters().isEmpty(), qPrintable(item));
    }
}

void TestIndexWindows::radicalLists_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("sameAs"); // an item that lists the same characters
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("firstCharacter");
    QTest::newRow("爿(见丬)") << s("爿(见丬)") << s("丬") << 9 << s("爿");
    QTest::newRow("⺈(见刀)") << s("\ue81c(见刀)") << s("刀") << 155 << s("刀");
    QTest::newRow("人, 亻") << s("人") << s("亻") << 649 << s("人");
    QTest::newRow("阝（左）") << s("阝（左）") << QString() << 155 << s("阜");
    QTest::newRow("阝（右）") << s("阝（右）") << QString() << 185 << s("邑");
}

// Counts and first characters are those of the built tables.
void TestIndexWindows::radicalLists()
{
    QFETCH(QString, item);
    QFETCH(QString, sameAs);
    QFETCH(int, characters);
    QFETCH(QString, firstCharacter);
    QVERIFY(open(QStringLiteral("Form3")));
    ColumnList *radicals = list(QStringLiteral("Form3"), "List1");
    ColumnList *characterList = list(QStringLiteral("Form3"), "List2");
    QCOMPARE(characterList->visibleColumns(), 7);
    choose(radicals, item);
    const QStringList got = characterList->texts();
    QCOMPARE(got.size(), characters);
    QCOMPARE(got.first(), firstCharacter);
    if (!sameAs.isEmpty()) {
        const QStringList residual = [this] {
            QStringList out;
            for (int i = 0; i < combo("Combo3")->count(); ++i)
                out.append(combo("Combo3")->itemText(i));
            return out;
        }();
        choose(radicals, sameAs);
        QCOMPARE(characterList->texts(), got);
        QCOMPARE(combo("Combo3")->count(), residual.size());
    }
}

void TestIndexWindows::radicalFilters()
{
    QVERIFY(open(QStringLiteral("Form3")));
    ColumnList *characters = list(QStringLiteral("Form3"), "List2");
    QComboBox *residual = combo("Combo3");
    QComboBox *total = combo("Combo2");
    QCOMPARE(residual->count(), 39);
    QCOMPARE(total->count(), 38);
    choose(list(QStringLiteral("Form3"), "List1"), s("一"));
    QCOMPARE(residual->itemText(0), s("0")); // 一 itself
    QCOMPARE(shown("Combo3"), s("按部首外笔画数显示"));
    QCOMPARE(shown("Combo2"), s("按总笔画数显示"));

    choose(residual, s("1"));
    QCOMPARE(sorted(characters->texts()), sorted(textList({"丅", "丁", "丄", "丆", "七", "丂"})));
    QCOMPARE(shown("Combo3"), s("1"));
    choose(residual, s("7"));
    QCOMPARE(characters->texts(), textList({"丧", "並"}));

    // A total resets the residual box and the other way round; their items stay.
    choose(total, s("2"));
    QCOMPARE(shown("Combo3"), s("按部首外笔画数显示"));
    QCOMPARE(shown("Combo2"), s("2"));
    QCOMPARE(sorted(characters->texts()), sorted(textList({"丅", "丁", "丄", "丆", "七", "丂"})));
    choose(total, s("3"));
    QVERIFY(characters->texts().contains(s("三")));
    QVERIFY(!characters->texts().contains(s("丁")));
    choose(total, s("11"));
    QVERIFY(characters->texts().isEmpty());
    choose(residual, s("2"));
    QCOMPARE(shown("Combo2"), s("按总笔画数显示"));
    QVERIFY(characters->texts().contains(s("三")));
    QCOMPARE(total->count(), 38);

    // 丬's counts run from 0 (爿 and 丬 themselves) to 13 (牆, counted against the 爿 it
    // holds): its 13 shows only the characters of 13.
    choose(list(QStringLiteral("Form3"), "List1"), s("丬"));
    QCOMPARE(residual->count(), 8);
    choose(residual, s("13"));
    QCOMPARE(characters->texts(), textList({"牆"}));
}

void TestIndexWindows::radicalVariantShapesAreDrawn()
{
    QVERIFY(open(QStringLiteral("Form3")));
    ColumnList *radicals = list(QStringLiteral("Form3"), "List1");
    QCOMPARE(radicals->count(), 212);
    QCOMPARE(radicals->visibleColumns(), 3);
    const QList<std::pair<const char *, const char *>> shapes = {
        {"\ue81c(见刀)", "⺈(见刀)"}, {"\ue81d(见卩)", "⺋(见卩)"}, {"\ue823(见忄)", "⺗(见忄)"}};
    int found = 0;
    for (int i = 0; i < radicals->count(); ++i) {
        for (const auto &[stored, drawn] : shapes) {
            if (ColumnList::textOf(radicals->item(i)) == s(stored)) {
                QCOMPARE(radicals->item(i)->text(), s(drawn));
                ++found;
            }
        }
    }
    QCOMPARE(found, 3);
}

void TestIndexWindows::radicalColumnsFollowTheGroup()
{
    QVERIFY(open(QStringLiteral("Form3")));
    ColumnList *radicals = list(QStringLiteral("Form3"), "List1");
    QComboBox *groups = combo("Combo1");
    QCOMPARE(groups->count(), 13);
    QCOMPARE(shown("Combo1"), s("选择部首笔画数"));
    const QList<std::tuple<const char *, int, int>> steps = {
        {"一画", 5, 1},  {"八画", 10, 1}, {"二画", 28, 3}, {"八画", 10, 3},
        {"三画", 39, 4}, {"七画", 19, 2}, {"八画", 10, 2}, {"显示全部", 212, 4}};
    for (const auto &[group, count, columns] : steps) {
        choose(groups, s(group));
        QCOMPARE(radicals->count(), count);
        QCOMPARE(radicals->visibleColumns(), columns);
        QCOMPARE(shown("Combo1"), s(group));
    }
    QCOMPARE(radicals->item(0)->text(), s("丶"));
    // Columns as wide as the list allows, filled from the top down.
    const int width = radicals->visualItemRect(radicals->item(0)).width();
    QVERIFY(width * 4 <= radicals->viewport()->width());
    QVERIFY(width * 5 > radicals->viewport()->width());
    QCOMPARE(radicals->visualItemRect(radicals->item(1)).left(),
             radicals->visualItemRect(radicals->item(0)).left());
}

void TestIndexWindows::countBeforeAnyRadical()
{
    QVERIFY(open(QStringLiteral("Form3")));
    ColumnList *characters = list(QStringLiteral("Form3"), "List2");
    choose(combo("Combo3"), s("1"));
    QVERIFY(characters->texts().isEmpty());
    choose(combo("Combo2"), s("2"));
    QVERIFY(characters->texts().isEmpty());
    QCOMPARE(shown("Combo3"), s("按部首外笔画数显示"));
    QCOMPARE(combo("Combo3")->count(), 39);
    // The drop-down of 39 counts opens as a list of 16 rows that scrolls, not as tall as the
    // screen.
    QComboBox *total = combo("Combo2");
    total->showPopup();
    QAbstractItemView *popup = total->view();
    QTRY_VERIFY(popup->isVisible());
    const int row = popup->sizeHintForRow(0);
    QVERIFY2(popup->window()->height() <= 17 * row,
             qPrintable(QString::number(popup->window()->height())));
    QVERIFY(popup->window()->height() <= total->screen()->availableGeometry().height());
    total->hidePopup();
}

void TestIndexWindows::strokeLists()
{
    QVERIFY(open(QStringLiteral("bh")));
    ColumnList *counts = list(QStringLiteral("bh"), "List1");
    ColumnList *characters = list(QStringLiteral("bh"), "List2");
    QCOMPARE(counts->count(), 37);
    QCOMPARE(counts->visibleColumns(), 3);
    QCOMPARE(characters->visibleColumns(), 10);
    QVERIFY(characters->texts().isEmpty());
    choose(counts, s("1"));
    QCOMPARE(characters->texts().join(QString()), s("一丨亅丿丶乀乁乙乚乛"));
    choose(counts, s("48"));
    QCOMPARE(characters->texts(), textList({"龘"}));
    choose(counts, s("3"));
    const QStringList three = characters->texts();
    QVERIFY(three.contains(s("三")));
    QVERIFY(!three.contains(s("耢"))); // 13 strokes
    choose(counts, s("13"));
    QVERIFY(characters->texts().contains(s("耢")));
    QVERIFY(!characters->texts().contains(s("三")));
    choose(counts, s("13"));
    QCOMPARE(characters->count(), 1748);
    // Read across: one list scrolls sideways, its columns filled from the top down.
    QVERIFY(characters->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(characters->visualItemRect(characters->item(1)).left(),
             characters->visualItemRect(characters->item(0)).left());
}

void TestIndexWindows::handOff_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("pick"); // the choices before the character: list:item
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("entryHolds"); // empty: not found
    QTest::addColumn<bool>("joinsWords");    // the record of 好人 is joined
    QTest::addColumn<QString>("notFound");
    const QString twoBreaks = kSeparator + s("\n\n好 hào");
    QTest::newRow("pinyin, one line break") << s("Form2") << s("List2:h List3:hao") << s("好")
                                            << kSeparator + s("\n好 hào") << true << QString();
    QTest::newRow("pinyin, not found")
        << s("Form2") << s("List2:a") << s("阿") << QString() << false
        << s("砚澜汉语电子字典V3.3正式版本只收录了20000余个汉字，如果你愿意，请将此字发送给作者！");
    QTest::newRow("radical, two line breaks")
        << s("Form3") << s("List1:女") << s("好") << twoBreaks << true << QString();
    QTest::newRow("radical, not found")
        << s("Form3") << s("List1:一") << s("丁") << QString() << false
        << s("砚澜汉语电子字典V3.3正式版本收录了2万余个汉字，如果你愿意请将此字发送给作者！");
    // Every reading of 好, and not the word that only holds it.
    QTest::newRow("stroke, all readings")
        << s("bh") << s("List1:6") << s("好") << twoBreaks << false << QString();
    QTest::newRow("stroke, not found")
        << s("bh") << s("List1:1") << s("丨") << QString() << false
        << s("砚澜汉语电子字典V3正式版本收录了20000个汉字，数据正在扩充中！");
}

void TestIndexWindows::handOff()
{
    QFETCH(QString, window);
    QFETCH(QString, pick);
    QFETCH(QString, character);
    QFETCH(QString, entryHolds);
    QFETCH(bool, joinsWords);
    QFETCH(QString, notFound);
    auto *zi = m_registry->windowAs<CharacterWindow>(QStringLiteral("zi"));
    auto *view = zi->findChild<ExplanationView *>(QStringLiteral("RichTextBox1"));
    QVERIFY(open(window));
    for (const QString &step : pick.split(u' ')) {
        const QStringList parts = step.split(u':');
        choose(list(window, parts.at(0).toLatin1().constData()), parts.at(1));
    }
    const char *characterList = window == QLatin1String("Form2") ? "List1" : "List2";
    choose(list(window, characterList), character);
    QCOMPARE(zi->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), character);
    if (notFound.isEmpty()) {
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(m_registry->state(window), State::Hidden);
        const QString text = view->toPlainText();
        QVERIFY2(text.contains(entryHolds), qPrintable(text));
        QCOMPARE(text.contains(s("品行好的人")), joinsWords);
        QCOMPARE(zi->findChild<QLineEdit *>(QStringLiteral("Text2_2"))->text(), s("6"));
        // Opened again, it is the same window with the character still chosen.
        SkinnedWindow *before = m_registry->window(window);
        QCOMPARE(open(window), before);
        QCOMPARE(ColumnList::textOf(list(window, characterList)->currentItem()), character);
    } else {
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].title, s("查询"));
        QCOMPARE(m_messages.shown[0].icon, Messages::Icon::Warning);
        QCOMPARE(m_messages.shown[0].text, s("没有找到你所要查找的字！\r\n") + notFound);
        QCOMPARE(m_registry->state(window), State::Visible);
        QVERIFY(view->toPlainText().isEmpty());
    }
}

void TestIndexWindows::syllableTypedOpensThePinyinIndex_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("syllable"); // chosen in List3; empty: the initial alone
    QTest::addColumn<QString>("firstCharacters");
    QTest::addColumn<QString>("pick"); // the character then chosen; empty: the index is closed
    QTest::newRow("hao") << s("hao") << s("h") << s("hao") << s("好号毫") << s("好");
    QTest::newRow("tone mark") << s("hǎo") << s("h") << s("hao") << s("好号毫") << QString();
    QTest::newRow("tone digit") << s("hao3") << s("h") << s("hao") << s("好号毫") << QString();
    QTest::newRow("v for ü") << s("lv") << s("l") << s("lü") << s("律率旅") << QString();
    QTest::newRow("u: for ü") << s("lu:e") << s("l") << s("lüe") << s("略掠锊") << QString();
    QTest::newRow("zh") << s("zhuang") << s("zh") << s("zhuang") << s("装状庄") << QString();
    QTest::newRow("m, its own run") << s("m") << s("m") << s("m") << s("呣呒嘸") << QString();
}

// Where the look-up refuses a Latin letter without a word, a syllable typed into the character
// window opens the pinyin index at it, and a character chosen there is looked up as ever.
void TestIndexWindows::syllableTypedOpensThePinyinIndex()
{
    QFETCH(QString, typed);
    QFETCH(QString, initial);
    QFETCH(QString, syllable);
    QFETCH(QString, firstCharacters);
    QFETCH(QString, pick);
    auto *zi = m_registry->window(QStringLiteral("zi"));
    auto *text1 = zi->findChild<QLineEdit *>(QStringLiteral("Text1"));
    text1->setText(typed);
    QString initialChosen, syllableChosen, characters;
    bool visible = false;
    QTimer::singleShot(0, this, [&] {
        visible = m_registry->state(QStringLiteral("Form2")) == State::Visible;
        auto current = [this](const char *name) {
            return ColumnList::textOf(list(QStringLiteral("Form2"), name)->currentItem());
        };
        initialChosen = current("List2");
        syllableChosen = current("List3");
        characters = list(QStringLiteral("Form2"), "List1")->texts().join(QString());
        if (pick.isEmpty())
            m_registry->hide(QStringLiteral("Form2"));
        else
            choose(list(QStringLiteral("Form2"), "List1"), pick);
    });
    clickOn(zi->findChild<QWidget *>(QStringLiteral("search"))); // returns when Form2 hides
    QVERIFY(visible);
    QCOMPARE(initialChosen, initial);
    QCOMPARE(syllableChosen, syllable);
    QCOMPARE(characters.left(firstCharacters.size()), firstCharacters);
    QCOMPARE(m_registry->state(QStringLiteral("Form2")), State::Hidden);
    QCOMPARE(text1->text(), pick.isEmpty() ? typed : pick);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestIndexWindows::hiddenAfterAChoiceKeepsItsState()
{
    SkinnedWindow *form3 = open(QStringLiteral("Form3"));
    QVERIFY(form3);
    ColumnList *radicals = list(QStringLiteral("Form3"), "List1");
    ColumnList *characters = list(QStringLiteral("Form3"), "List2");
    choose(combo("Combo1"), s("三画"));
    choose(radicals, s("女"));
    choose(combo("Combo2"), s("6"));
    const QStringList six = characters->texts();
    choose(characters, s("好"));
    QCOMPARE(m_registry->state(QStringLiteral("Form3")), State::Hidden);

    QCOMPARE(open(QStringLiteral("Form3")), form3);
    QCOMPARE(shown("Combo1"), s("三画"));
    QCOMPARE(radicals->count(), 39);
    QCOMPARE(ColumnList::textOf(radicals->currentItem()), s("女"));
    QCOMPARE(shown("Combo2"), s("6"));
    QCOMPARE(shown("Combo3"), s("按部首外笔画数显示"));
    QCOMPARE(characters->texts(), six);
    QCOMPARE(ColumnList::textOf(characters->currentItem()), s("好"));
    // The radical chosen before is still the one the filters work on.
    choose(combo("Combo2"), s("6"));
    QCOMPARE(characters->texts(), six);
}

void TestIndexWindows::closeButtonUnloads_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("emptyAfter"); // the list that a fresh window shows empty
    QTest::newRow("pinyin") << s("Form2") << s("List2:q List3:qi") << s("List1");
    QTest::newRow("radical") << s("Form3") << s("List1:一") << s("List2");
    QTest::newRow("stroke") << s("bh") << s("List1:3") << s("List2");
}

void TestIndexWindows::closeButtonUnloads()
{
    QFETCH(QString, window);
    QFETCH(QString, pick);
    QFETCH(QString, emptyAfter);
    SkinnedWindow *w = open(window);
    QVERIFY(w);
    for (const QString &step : pick.split(u' ')) {
        const QStringList parts = step.split(u':');
        choose(list(window, parts.at(0).toLatin1().constData()), parts.at(1));
    }
    QVERIFY(list(window, emptyAfter.toLatin1().constData())->count() > 0);
    clickOn(w->closeImage());
    QCOMPARE(m_registry->state(window), State::NotLoaded);
    flushDeletes();
    QVERIFY(open(window));
    QCOMPARE(list(window, emptyAfter.toLatin1().constData())->count(), 0);
    if (window == QLatin1String("Form3")) {
        QCOMPARE(list(window, "List1")->count(), 212);
        QCOMPARE(combo("Combo3")->count(), 39);
    }
}

QTEST_MAIN(TestIndexWindows)
#include "tst_indexwindows.moc"
