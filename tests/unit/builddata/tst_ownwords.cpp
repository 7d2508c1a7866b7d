#include "ownwords.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestOwnWords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parsesSenses();
    void malformedLines_data();
    void malformedLines();
    void reviewedFile();
};

void TestOwnWords::parsesSenses()
{
    const QString text = u"# header\n\n"
                         "# 手机: reason\n"
                         "手机\tshǒujī\t随身带的电话机：用～打电话｜～没电了。\r\n"
                         "# 学习: reason\n"
                         "学习\txuéxí\t获得知识：～外语。\t效法：～他。\n"
                         "# 东西: two readings, two records\n"
                         "东西\tdōngxi\t事物：买～。\n"
                         "# 东西: two readings, two records\n"
                         "东西\tdōngxī\t东边和西边。\n"_s;
    QList<OwnWord> words{{u"旧"_s, u"jiù"_s, u"kept"_s}};
    QString error;
    QVERIFY2(parseOwnWords(text, u"own.txt"_s, &words, &error), qPrintable(error));
    QCOMPARE(words.size(), 5);
    QCOMPARE(words.at(3).reading, u"dōngxi"_s);
    QCOMPARE(words.at(4).reading, u"dōngxī"_s);
    QCOMPARE(words.at(1).word, u"手机"_s);
    QCOMPARE(words.at(1).reading, u"shǒujī"_s);
    QCOMPARE(words.at(1).text, u"随身带的电话机：用～打电话｜～没电了。"_s);
    QCOMPARE(words.at(2).text, u"1.获得知识：～外语。\r\n2.效法：～他。"_s);
}

void TestOwnWords::malformedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("no reason") << u"手机\tshǒujī\t电话。"_s << u"own.txt:1: 手机 has no reason"_s;
    QTest::newRow("one character") << u"# r\n机\tjī\t机器。"_s << u"own.txt:2: \"机\" is not"_s;
    QTest::newRow("untoned digits")
        << u"# r\n手机\tshou3ji1\t电话。"_s << u"\"shou3ji1\" is not a toned"_s;
    QTest::newRow("no sense") << u"# r\n手机\tshǒujī"_s << u"expected word, reading"_s;
    QTest::newRow("empty sense") << u"# r\n手机\tshǒujī\t电话。\t "_s << u"sense 2 is empty"_s;
    QTest::newRow("twice") << u"# r\n手机\tshǒujī\t电话。\n# r\n手机\tshǒujī\t电话。"_s
                           << u"own.txt:4: 手机 is given twice"_s;
}

void TestOwnWords::malformedLines()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QList<OwnWord> words;
    QString error;
    QVERIFY(!parseOwnWords(text, u"own.txt"_s, &words, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(words.isEmpty());
}

void TestOwnWords::reviewedFile()
{
    QList<OwnWord> words;
    QString error;
    QVERIFY2(loadOwnWords(&words, &error), qPrintable(error));
    QVERIFY(std::any_of(words.cbegin(), words.cend(),
                        [](const OwnWord &w) { return w.word == u"当然"_s; }));
}

QTEST_GUILESS_MAIN(TestOwnWords)
#include "tst_ownwords.moc"
