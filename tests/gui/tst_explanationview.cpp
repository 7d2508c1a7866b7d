#include "annotation.h"
#include "embeddedtables.h"
#include "explanationview.h"
#include "fonts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QtTest>

// The annotation as the explanation view draws it (ruby), on a screen of twice the pixel density,
// where the face's letters are hinted differently from scale 1 (the character window's test).
class TestExplanationView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void syllablesStandOverTheirCharacters_data();
    void syllablesStandOverTheirCharacters();
    void separatorLineEndsCleanly();
};

namespace
{
qreal xAt(const QTextBlock &block, int position)
{
    const QTextLayout *layout = block.layout();
    return layout->position().x() + layout->lineForTextPosition(position).cursorToX(position);
}

bool isHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}
} // namespace

void TestExplanationView::syllablesStandOverTheirCharacters_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("width");
    const QString zi =
        QStringLiteral("装 zhuānɡ\r\n\r\n⒈行李。～载，服～。“一条很长很长的街道上有银行。”"
                       "他说：“走吧！”ɡ a1 lóng C13H9N wwww");
    QTest::newRow("character window") << zi << int(AnnotationVariant::CharacterWindow) << 180;
    QTest::newRow("character window, narrow")
        << zi << int(AnnotationVariant::CharacterWindow) << 90;
    QTest::newRow("idiom window")
        << QStringLiteral("成语：  绿水青山\r\n\r\n拼音：  lǜ shuǐ qīnɡ shān \r\n\r\n"
                          "解释：  心思、意念专一。“绿水青山”，ü")
        << int(AnnotationVariant::IdiomWindow) << 180;
}

// Each syllable centred over its character; every row within the view, so that nothing scrolls
// sideways; no row that starts with a closing mark; letters once, on the character line.
void TestExplanationView::syllablesStandOverTheirCharacters()
{
    QFETCH(QString, entry);
    QFETCH(int, variant);
    QFETCH(int, width);
    installProgramFonts();
    ExplanationView view;
    view.resize(width, 373);
    view.setFont(QFont(QStringLiteral("宋体"), 10));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.devicePixelRatioF(), 2.0);
    view.setAnnotation(*annotateUnits(entry, AnnotationVariant(variant),
                                      Embedded::characterReadings(), Embedded::polyphonicWords()));
    QTest::qWait(50); // the rows are laid out again once the scroll bar has taken its room

    const QFontMetricsF metrics(view.document()->defaultFont());
    const QString closing = QStringLiteral("，。、；：？！）》」』】”’…—");
    QString allCharacters;
    int checked = 0;
    for (QTextBlock top = view.document()->begin(); top.isValid() && top.next().isValid();
         top = top.next().next()) {
        const QTextBlock bottom = top.next();
        QCOMPARE(top.layout()->lineCount(), 1);
        QCOMPARE(bottom.layout()->lineCount(), 1);
        const QTextLine line = bottom.layout()->lineAt(0);
        QVERIFY2(line.naturalTextWidth() + bottom.layout()->position().x() <=
                     view.viewport()->width(),
                 qPrintable(bottom.text()));
        const QString characters = bottom.text().trimmed();
        if (!characters.isEmpty()) {
            QVERIFY2(!closing.contains(characters.front()), qPrintable(characters));
        }
        allCharacters += bottom.text();
        // The syllables in order over the characters that have one: in this text every Chinese
        // character but ～ has one.
        const QStringList syllables = top.text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int s = 0;
        int from = 0;
        for (int k = 0; k < bottom.text().size(); ++k) {
            if (!isHan(bottom.text().at(k)))
                continue;
            QVERIFY(s < syllables.size());
            const int at = int(top.text().indexOf(syllables.at(s), from));
            from = at + int(syllables.at(s).size());
            const qreal over = xAt(top, at) + metrics.horizontalAdvance(syllables.at(s)) / 2;
            const qreal under = xAt(bottom, k) + metrics.horizontalAdvance(bottom.text().at(k)) / 2;
            QVERIFY2(qAbs(over - under) <= 0.25, qPrintable(QStringLiteral("%1 over %2: %3, %4")
                                                                .arg(syllables.at(s))
                                                                .arg(bottom.text().at(k))
                                                                .arg(over)
                                                                .arg(under)));
            ++s;
            ++checked;
        }
        QCOMPARE(s, syllables.size());
    }
    QVERIFY(checked >= 15);
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    // Letters and pinyin once, whole, on the character line.
    for (const char *run : {"zhuānɡ", "lóng", "C13H9N", "wwww", "lǜ"}) {
        const QString r = QString::fromUtf8(run);
        if (entry.contains(r))
            QCOMPARE(allCharacters.count(r), entry.count(r));
    }
}

// The line between two records ends in an em dash that the Song face draws lower and heavier than
// the box-drawing line: the view keeps it in the text, unseen, and nothing else.
void TestExplanationView::separatorLineEndsCleanly()
{
    ExplanationView view;
    const QString line = QString(16, QChar(0x2500)) + QChar(0x2014);
    view.setEntryText(QStringLiteral("好 hǎo\r\n⒈美。\r\n") + line + QStringLiteral("\r\n好 hào—"));
    QVERIFY(view.toPlainText().contains(line));
    QTextDocument *doc = view.document();
    auto colourAt = [doc](int position) {
        QTextCursor c(doc);
        c.setPosition(position + 1);
        return c.charFormat().foreground().color();
    };
    const int dash = int(view.toPlainText().indexOf(line)) + 16;
    QCOMPARE(colourAt(dash).alpha(), 0);
    QVERIFY(colourAt(dash - 1).alpha() != 0);
    // A dash of the text itself stays in sight.
    QVERIFY(colourAt(int(view.toPlainText().size()) - 1).alpha() != 0);
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestExplanationView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_explanationview.moc"
