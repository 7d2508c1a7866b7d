#include "characterentry.h"
#include "embeddedtables.h"
#include "fakes.h"
#include "fittedbox.h"
#include "fonts.h"
#include "objectnames.h"
#include "pageview.h"
#include "paperstyle.h"
#include "programwindows.h"
#include "skinnedwindow.h"
#include "windowregistry.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QtTest>

using namespace WindowTesting;

// Every box, button and label of every window holds its longest real content without cutting a
// letter: the text's width within the room the control gives it, and its ink, from the top of a
// toned letter to the foot of a g, within the control's height. Every page of the appendix and
// help fits the width of the appendix's view. The windows run on the real data.db, tables and
// pages; the test runs at scale 1 and again at scale 2 (QT_SCALE_FACTOR), where the face is
// hinted differently.
class TestBoxFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void attributeBoxesHoldTheirWidestValue_data();
    void attributeBoxesHoldTheirWidestValue();
    void controlsHoldTheirText_data();
    void controlsHoldTheirText();
    void pastedCharacterStaysWhole();
    void pagesFitTheViewWidth();

private:
    QWidget *control(const QString &window, const QString &name) const;

    RecordingMessages m_messages;
    QStringList m_speech;
    std::unique_ptr<WindowRegistry> m_registry;
};

namespace
{
// Where QLineEdit draws its text: the room between its margins, and the baseline it centres the
// face's line on (its own arithmetic, in whole pixels).
struct LinePlace {
    QRectF clip;
    qreal room;
    int baseline;
};

LinePlace placeOf(const QLineEdit *box)
{
    const QMargins m = box->textMargins();
    const QRect r = boxContentsRect(box).marginsRemoved(m);
    const QFontMetrics metrics(box->font());
    const int vscroll = r.y() + (r.height() - metrics.height() + 1) / 2;
    return {QRectF(r).intersected(QRectF(box->rect())), qreal(r.width() - 4),
            vscroll + metrics.ascent()};
}

// A fault of the text in a box, or nothing.
QString fault(const QString &name, const QString &text, const QFont &font, qreal room,
              const QRectF &clip, qreal baseline)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    if (width > room + 0.01)
        return QStringLiteral("%1: \"%2\" is %3 wide in %4").arg(name, text).arg(width).arg(room);
    // The ink of the text and of the tallest and deepest letters a box of its kind holds.
    const QRectF ink =
        metrics.tightBoundingRect(text).united(metrics.tightBoundingRect(QStringLiteral("ǎgy")));
    if (baseline + ink.top() < clip.top() - 0.01 || baseline + ink.bottom() > clip.bottom() + 0.01)
        return QStringLiteral("%1: \"%2\" from %3 to %4 in %5 to %6")
            .arg(name, text)
            .arg(baseline + ink.top())
            .arg(baseline + ink.bottom())
            .arg(clip.top())
            .arg(clip.bottom());
    return {};
}

QString lineEditFault(const QLineEdit *box)
{
    const LinePlace p = placeOf(box);
    return fault(box->objectName(), box->text(), box->font(), p.room, p.clip, p.baseline);
}

// A button's or a label's text, centred in its contents as the style centres it.
QString controlFault(QWidget *w, const QString &text, const QRect &contents)
{
    const QFontMetricsF metrics(w->font());
    const qreal baseline =
        contents.top() + (contents.height() - metrics.height()) / 2 + metrics.ascent();
    return fault(w->objectName(), text, w->font(), contents.width(),
                 QRectF(contents).intersected(QRectF(w->rect())), baseline);
}

QString widgetFault(QWidget *w)
{
    if (auto *box = qobject_cast<QLineEdit *>(w))
        return lineEditFault(box);
    if (auto *radio = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect r =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return controlFault(radio, radio->text(), r);
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect r =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return controlFault(button, button->text(), r);
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap() || label->text().isEmpty())
            return {};
        return controlFault(label, label->text(), label->contentsRect());
    }
    return {};
}
} // namespace

void TestBoxFit::initTestCase()
{
    quietOffscreenRaise();
    installProgramFonts();
    WindowServices services;
    services.programFolder = QStringLiteral(YANLAN_DATA_DIR);
    services.messages = &m_messages;
    services.makeSpeech = [this] { return std::make_unique<FakeSpeech>(&m_speech); };
    m_registry = std::make_unique<WindowRegistry>(services);
    registerProgramWindows(*m_registry);
    for (const QString &name :
         {WindowNames::characters, WindowNames::words, WindowNames::idioms, WindowNames::fullText,
          WindowNames::pinyinIndex, WindowNames::radicalIndex, WindowNames::strokeIndex,
          WindowNames::appendix, WindowNames::help})
        m_registry->showModeless(name);
}

void TestBoxFit::cleanupTestCase()
{
    m_registry.reset();
    flushDeletes();
}

QWidget *TestBoxFit::control(const QString &window, const QString &name) const
{
    QWidget *w = m_registry->window(window);
    return w ? w->findChild<QWidget *>(name) : nullptr;
}

// The widest value each box of the character window takes, over every character of the tables.
void TestBoxFit::attributeBoxesHoldTheirWidestValue_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("value");
    const EntryTables tables = Embedded::entryTables();
    std::array<QString, 7> widest;
    std::array<qreal, 7> widths{};
    const QString &readings = tables.readings;
    for (qsizetype i = 0; i < readings.size(); ++i) {
        const QChar c = readings.at(i);
        if (c.script() != QChar::Script_Han)
            continue;
        const std::array<QString, 7> values = characterAttributes(QString(c), tables);
        for (int b = 0; b < 7; ++b) {
            const qreal w = QFontMetricsF(songFont(10.5)).horizontalAdvance(values[b]);
            if (w > widths[b]) {
                widths[b] = w;
                widest[b] = values[b];
            }
        }
    }
    for (int b = 0; b < 7; ++b)
        QTest::addRow("Text2_%d %s", b, qPrintable(widest[b])) << b << widest[b];
    // The codes the issue named, and stroke orders of 30 and 20 strokes.
    QTest::newRow("五笔 wwww") << 3 << QStringLiteral("wwww");
    QTest::newRow("五笔 mmgd") << 3 << QStringLiteral("mmgd");
    QTest::newRow("30 strokes") << 6 << QString(30, QChar(0x6a2a));
    QTest::newRow("20 strokes") << 6 << QString(20, QChar(0x6298));
}

void TestBoxFit::attributeBoxesHoldTheirWidestValue()
{
    QFETCH(int, box);
    QFETCH(QString, value);
    auto *b = qobject_cast<FittedBox *>(
        control(WindowNames::characters, ControlNames::Characters::attributeBox(box)));
    QVERIFY(b);
    b->setValue(value);
    QCOMPARE(b->value(), value);
    const QString f = lineEditFault(b);
    QVERIFY2(f.isEmpty(), qPrintable(f));
    // Cut only where even the smallest face cannot hold it, and then whole in the tooltip.
    if (b->text() != value) {
        QCOMPARE(box, 6);
        QVERIFY(b->text().endsWith(QChar(0x2026)));
        QCOMPARE(b->toolTip(), value);
        QVERIFY(value.size() > 20);
    }
}

// Every line box, button, option and label of every window, with the text it shows: captions,
// real record counts and the widest texts the boxes are written with.
void TestBoxFit::controlsHoldTheirText_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // written into the control first, when not empty
    for (const QString &window :
         {WindowNames::characters, WindowNames::words, WindowNames::idioms, WindowNames::fullText,
          WindowNames::pinyinIndex, WindowNames::radicalIndex, WindowNames::strokeIndex,
          WindowNames::appendix, WindowNames::help}) {
        QWidget *w = m_registry->window(window);
        QVERIFY(w);
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (c->objectName().isEmpty() || !c->isVisibleTo(w) || qobject_cast<FittedBox *>(c))
                continue;
            if (qobject_cast<QLineEdit *>(c) || qobject_cast<QAbstractButton *>(c) ||
                qobject_cast<QLabel *>(c))
                QTest::addRow("%s %s", qPrintable(window), qPrintable(c->objectName()))
                    << window << c->objectName() << QString();
        }
    }
    // What the boxes are written with at most: a query of a four-character idiom, the position
    // in the longest list, the count of every word found.
    QTest::newRow("ci query") << WindowNames::words << ControlNames::searchBox
                              << QStringLiteral("一心一意");
    QTest::newRow("cy query") << WindowNames::idioms << ControlNames::searchBox
                              << QStringLiteral("一心一意");
    QTest::newRow("zi query") << WindowNames::characters << ControlNames::searchBox
                              << QStringLiteral("龘");
    QTest::newRow("qwjs query") << WindowNames::fullText << ControlNames::searchBox
                                << QStringLiteral("比喻用法");
    QTest::newRow("ci position") << WindowNames::words << ControlNames::EntryList::position
                                 << QStringLiteral(" 349191/349191");
    QTest::newRow("qwjs found") << WindowNames::fullText << ControlNames::FullText::foundCount
                                << QStringLiteral("共找到 349191 个词语");
}

void TestBoxFit::controlsHoldTheirText()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *c = control(window, name);
    QVERIFY2(c, qPrintable(name));
    if (!text.isEmpty()) {
        if (auto *box = qobject_cast<QLineEdit *>(c))
            box->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(c))
            label->setText(text);
    }
    const QString f = widgetFault(c);
    QVERIFY2(f.isEmpty(), qPrintable(f));
}

// 𠀀 pasted into the 查字 box and looked up: the box keeps the character whole, never half of it.
void TestBoxFit::pastedCharacterStaysWhole()
{
    auto *text1 =
        qobject_cast<QLineEdit *>(control(WindowNames::characters, ControlNames::searchBox));
    QVERIFY(text1);
    text1->setText(QStringLiteral("\U00020000"));
    QTest::keyClick(text1, Qt::Key_Return);
    QCOMPARE(text1->text(), QStringLiteral("\U00020000"));
    QVERIFY(!text1->text().contains(QChar(QChar::ReplacementCharacter)));
    const QString f = lineEditFault(text1);
    QVERIFY2(f.isEmpty(), qPrintable(f));
}

// No page scrolls sideways in the appendix's view: its tables wrap within the width.
void TestBoxFit::pagesFitTheViewWidth()
{
    auto *view =
        qobject_cast<PageView *>(control(WindowNames::appendix, ControlNames::Pages::appendixView));
    QVERIFY(view);
    QStringList wide;
    QDirIterator it(QStringLiteral(YANLAN_DATA_DIR "/fulu"), {QStringLiteral("*.htm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int pages = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        view->showPage(path);
        QCoreApplication::processEvents();
        if (view->horizontalScrollBar()->maximum() > 0)
            wide << QStringLiteral("%1 by %2 px")
                        .arg(QFileInfo(path).fileName())
                        .arg(view->horizontalScrollBar()->maximum());
        ++pages;
    }
    QVERIFY(pages > 200);
    QVERIFY2(wide.isEmpty(), qPrintable(wide.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestBoxFit)
#include "tst_boxfit.moc"
