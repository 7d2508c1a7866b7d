#include "mainreading.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using Fields = QHash<QString, QString>;
Q_DECLARE_METATYPE(Fields)

class TestMainReading : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choice_data();
    void choice();
    void reviewedFirst();
    void reviewedFile();
};

void TestMainReading::choice_data()
{
    QTest::addColumn<Fields>("unihan");
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QString>("reading");
    // clang-format off
    QTest::newRow("们: customary neutral tone, listed by the standard")
        << Fields{{u"kMandarin"_s, u"men"_s}, {u"kTGHZ2013"_s, u"247.070:mén 247.150:men"_s}}
        << QStringList{u"mén"_s, u"men"_s} << u"men"_s;
    QTest::newRow("只: customary over the source's first")
        << Fields{{u"kMandarin"_s, u"zhǐ"_s}, {u"kHanyuPinlu"_s, u"zhǐ(3118) zhī(749)"_s},
                  {u"kTGHZ2013"_s, u"475.020:zhī 476.130:zhǐ"_s}}
        << QStringList{u"zhī"_s, u"zhǐ"_s} << u"zhǐ"_s;
    QTest::newRow("地: the first of two customary readings")
        << Fields{{u"kMandarin"_s, u"de dì"_s}} << QStringList() << u"de"_s;
    QTest::newRow("绩: customary reading outside the standard")
        << Fields{{u"kMandarin"_s, u"jī"_s}, {u"kTGHZ2013"_s, u"159.090:jì"_s},
                  {u"kXHC1983"_s, u"0518.060:jī"_s}}
        << QStringList() << u"jì"_s;
    QTest::newRow("著: the most counted standard reading")
        << Fields{{u"kMandarin"_s, u"zhe"_s},
                  {u"kHanyuPinlu"_s, u"zhe(10643) zháo(545) zhù(275) zhuó(125)"_s},
                  {u"kTGHZ2013"_s, u"485.190:zhù 490.040:zhuó"_s}}
        << QStringList() << u"zhù"_s;
    QTest::newRow("counts unordered")
        << Fields{{u"kMandarin"_s, u"zhe"_s}, {u"kHanyuPinlu"_s, u"zhuó(125) zhù(275)"_s},
                  {u"kTGHZ2013"_s, u"485.190:zhù 490.040:zhuó"_s}}
        << QStringList() << u"zhù"_s;
    QTest::newRow("甚: the standard's tone of the customary syllable")
        << Fields{{u"kMandarin"_s, u"shén"_s}, {u"kTGHZ2013"_s, u"1.1:hǎo 331.170:shèn"_s}}
        << QStringList() << u"shèn"_s;
    QTest::newRow("no kMandarin: most counted")
        << Fields{{u"kHanyuPinlu"_s, u"de(5) dí(9)"_s}, {u"kXHC1983"_s, u"1.1:de"_s}}
        << QStringList() << u"dí"_s;
    QTest::newRow("no kMandarin, no counts: the standard")
        << Fields{{u"kXHC1983"_s, u"1.1:lán,lèn 2.2:lín"_s}, {u"kHanyuPinyin"_s, u"3:xī"_s}}
        << QStringList() << u"lán"_s;
    QTest::newRow("only the large dictionary")
        << Fields{{u"kHanyuPinyin"_s, u"10637.070:lán,lèn"_s}} << QStringList() << u"lán"_s;
    QTest::newRow("only the other source, script g")
        << Fields{} << QStringList{u"uu"_s, u"ɡǎ"_s} << u"gǎ"_s;
    QTest::newRow("nothing") << Fields{} << QStringList{u"uu"_s} << QString();
    // clang-format on
}

void TestMainReading::choice()
{
    QFETCH(Fields, unihan);
    QFETCH(QStringList, source);
    QFETCH(QString, reading);
    MainReadings readings;
    QCOMPARE(readings.of(U'字', unihan, source), reading);
}

void TestMainReading::reviewedFirst()
{
    MainReadings readings;
    readings.setReviewed({{U'长', u"cháng"_s}});
    const Fields unihan{{u"kMandarin"_s, u"zhǎng"_s}};
    QCOMPARE(readings.of(U'长', unihan), u"cháng"_s);
    QCOMPARE(readings.of(U'涨', unihan), u"zhǎng"_s);
}

void TestMainReading::reviewedFile()
{
    MainReadings readings;
    QString error;
    QVERIFY2(readings.loadReviewed(&error), qPrintable(error));
    QCOMPARE(readings.reviewed().value(U'长'), u"cháng"_s);
    QCOMPARE(readings.reviewed().value(U'〇'), u"líng"_s);
}

QTEST_GUILESS_MAIN(TestMainReading)
#include "tst_mainreading.moc"
