#include "annotation.h"
#include "annotationcells.h"
#include "embeddedtables.h"
#include "explanationview.h"
#include "fonts.h"
#include "readings.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

// The annotation as the explanation view sets it, on a screen of twice the pixel density, where
// the face's letters are hinted differently from scale 1 (the character window's test).
class TestExplanationView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void syllablesStandOverTheirCharacters_data();
    void syllablesStandOverTheirCharacters();
};

namespace
{
qreal xAt(const QTextBlock &block, int position)
{
    const QTextLayout *layout = block.layout();
    return layout->position().x() + layout->lineForTextPosition(position).cursorToX(position);
}
} // namespace

void TestExplanationView::syllablesStandOverTheirCharacters_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("variant");
    QTest::newRow("character window")
        << QStringLiteral(
               "装 zhuānɡ\r\n\r\n⒈行李。～载，服～。一条很长很长的街道上有银行。ɡ a1 lóng")
        << int(AnnotationVariant::CharacterWindow);
    QTest::newRow("idiom window") << QStringLiteral("一心一意：心思、意念专一。绿水青山，ü")
                                  << int(AnnotationVariant::IdiomWindow);
}

void TestExplanationView::syllablesStandOverTheirCharacters()
{
    QFETCH(QString, entry);
    QFETCH(int, variant);
    installProgramFonts();
    ExplanationView view;
    view.resize(180, 373); // narrower than a pair
    view.setFont(QFont(QStringLiteral("宋体"), 10));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.devicePixelRatioF(), 2.0);
    const QString annotated =
        *annotateText(entry, AnnotationVariant(variant), Embedded::characterReadings(),
                      Embedded::polyphonicWords());
    view.setAnnotatedText(annotated);

    const QFontMetricsF metrics(view.document()->defaultFont());
    int checked = 0;
    for (QTextBlock top = view.document()->begin(); top.isValid() && top.next().isValid();
         top = top.next().next()) {
        const QTextBlock bottom = top.next();
        QCOMPARE(top.layout()->lineCount(), 1);
        QCOMPARE(bottom.layout()->lineCount(), 1);
        for (const AnnotationCell &c : annotationCells(top.text(), bottom.text())) {
            if (c.characterLength == 0)
                continue;
            const QString syllable = top.text().mid(c.readingStart, c.readingLength);
            const QString character = bottom.text().mid(c.characterStart, c.characterLength);
            const qreal over = xAt(top, c.readingStart) + metrics.horizontalAdvance(syllable) / 2;
            const qreal under =
                xAt(bottom, c.characterStart) + metrics.horizontalAdvance(character) / 2;
            // Half a device pixel.
            QVERIFY2(qAbs(over - under) <= 0.25, qPrintable(QStringLiteral("%1 over %2: %3, %4")
                                                                .arg(syllable, character)
                                                                .arg(over)
                                                                .arg(under)));
            ++checked;
        }
    }
    QVERIFY(checked >= 15);
    QTRY_VERIFY(view.horizontalScrollBar()->maximum() > 0); // a pair is wider than the view
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestExplanationView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_explanationview.moc"
