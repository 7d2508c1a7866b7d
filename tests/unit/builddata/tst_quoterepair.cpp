// The opening quotation marks that the scraper took, put back where the text shows where the
// quotation began, and nowhere else.

#include "quoterepair.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestQuoteRepair : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void restore_data();
    void restore();
};

void TestQuoteRepair::restore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // after a colon that follows a source or a speaker
    QTest::newRow("source and chapter") << u"出处：宋·陆游《老学庵笔记》卷五：田登作郡，自讳其名。”"_s
                                        << u"出处：宋·陆游《老学庵笔记》卷五：“田登作郡，自讳其名。”"_s;
    // a speaker or a commentary opening its sentence, its colon lost too
    QTest::newRow("曰") << u"——《汉书·吴王濞传》。师古曰提，掷也。”"_s
                        << u"——《汉书·吴王濞传》。师古曰：“提，掷也。”"_s;
    QTest::newRow("commentary after a source, not the 曰 it quotes")
        << u"——《诗·小雅》。郑笺承华者曰鄂。”"_s << u"——《诗·小雅》。郑笺：“承华者曰鄂。”"_s;
    QTest::newRow("a semicolon in the colon's place")
        << u"王弗是。——《国语·楚语》。注；理也。”"_s << u"王弗是。——《国语·楚语》。注：“理也。”"_s;
    // a short word or example
    QTest::newRow("a word after 是") << u"上面是爪”，下面是木”。"_s << u"上面是“爪”，下面是“木”。"_s;
    QTest::newRow("examples after 如 and 、")
        << u"长短不齐，如～～不齐”、～～错落”。"_s << u"长短不齐，如“～～不齐”、“～～错落”。"_s;
    QTest::newRow("the next of a list") << u"亦作“叩阍无计”、叩天无路”。"_s
                                         << u"亦作“叩阍无计”、“叩天无路”。"_s;
    QTest::newRow("a word at a sentence's start") << u"（形声。髟”，意思是头发长。"_s
                                                   << u"（形声。“髟”，意思是头发长。"_s;
    // a quotation's own line, its source after it
    QTest::newRow("a line with its source")
        << u"也委一纸文书，不许你日后来讨。”——《红楼梦》"_s
        << u"“也委一纸文书，不许你日后来讨。”——《红楼梦》"_s;
    QTest::newRow("a speaker before it") << u"李逵道这们睡，闷死我也。”——《水浒传》"_s
                                         << u"李逵道：“这们睡，闷死我也。”——《水浒传》"_s;
    // nothing to put back, or no telling where
    QTest::newRow("paired quotes") << u"同“啊”。注：“美也。”"_s << u"同“啊”。注：“美也。”"_s;
    QTest::newRow("a word, not a commentary")
        << u"注意名词前有数量词时，后面不加们”。"_s << u"注意名词前有数量词时，后面不加“们”。"_s;
    QTest::newRow("a long span without a start")
        << u"这是一段很长的引文没有开头的引号。”"_s << u"这是一段很长的引文没有开头的引号。”"_s;
    QTest::newRow("Latin before it") << u"叫做abc”的东西"_s << u"叫做abc”的东西"_s;
    QTest::newRow("each line alone") << u"甲曰乙。\n丙丁戊己庚辛壬癸子丑。”"_s
                                     << u"甲曰乙。\n丙丁戊己庚辛壬癸子丑。”"_s;
}

void TestQuoteRepair::restore()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    int restored = 0;
    QCOMPARE(restoreLostOpeningQuotes(text, &restored), expected);
    QCOMPARE(restored, int(expected.count(u'“') - text.count(u'“')));
}

QTEST_GUILESS_MAIN(TestQuoteRepair)
#include "tst_quoterepair.moc"
