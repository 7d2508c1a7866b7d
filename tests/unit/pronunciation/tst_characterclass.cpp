#include "characterclass.h"

#include <QStringEncoder>
#include <QtTest>

Q_DECLARE_METATYPE(CharClass)

class TestCharacterClass : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codeIsTheEncodersForEveryUnit();
    void code_data();
    void code();
    void classes_data();
    void classes();
};

void TestCharacterClass::codeIsTheEncodersForEveryUnit()
{
    int differ = 0;
    for (int u = 0; u < 0x10000; ++u) {
        if (QChar::isSurrogate(char32_t(u)))
            continue;
        const QChar ch{char16_t(u)};
        QStringEncoder fresh("GBK");
        const QByteArray b = fresh.encode(QStringView(&ch, 1));
        const int expected = b.size() == 1   ? quint8(b.at(0))
                             : b.size() == 2 ? (quint8(b.at(0)) << 8 | quint8(b.at(1))) - 0x10000
                                             : 63;
        if (characterCode(ch) != expected && ++differ < 5)
            qWarning("U+%04X: %d, the encoder gives %d", u, characterCode(ch), expected);
    }
    QCOMPARE(differ, 0);
}

void TestCharacterClass::code_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<int>("code");
    QTest::newRow("ASCII") << QChar(u'A') << 65;
    QTest::newRow("好") << QChar(u'好') << 0xbac3 - 0x10000;
    QTest::newRow("user-defined ⺈") << QChar(0xe81c) << 0xfe57 - 0x10000;
    QTest::newRow("not in GBK") << QChar(u'한') << 63;
    QTest::newRow("newer ideograph") << QChar(0x9fa6) << 63;
    QTest::newRow("surrogate half") << QChar(0xd840) << 63;
}

void TestCharacterClass::code()
{
    QFETCH(QChar, c);
    QFETCH(int, code);
    QCOMPARE(characterCode(c), code);
}

void TestCharacterClass::classes_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<CharClass>("annotation"); // character and word annotation
    QTest::addColumn<CharClass>("reading");    // py of the word and idiom windows
    using C = CharClass;
    QTest::newRow("carriage return") << QChar(u'\r') << C::LineBreak << C::LineBreak;
    QTest::newRow("line feed") << QChar(u'\n') << C::Other << C::Other;
    QTest::newRow("blank") << QChar(u' ') << C::PlainLatin << C::PlainLatin;
    QTest::newRow("z") << QChar(u'z') << C::PlainLatin << C::PlainLatin;
    QTest::newRow("{") << QChar(u'{') << C::Other << C::Other;
    QTest::newRow("~") << QChar(u'~') << C::Other << C::Other;
    QTest::newRow("not in GBK is ?") << QChar(u'한') << C::PlainLatin << C::PlainLatin;
    QTest::newRow("script g") << QChar(0x0261) << C::ScriptG << C::Other;
    QTest::newRow("first symbol") << QChar(0x3000) << C::FullWidthSymbol << C::FullWidthSymbol;
    QTest::newRow("，") << QChar(u'，') << C::FullWidthSymbol << C::FullWidthSymbol;
    QTest::newRow("～") << QChar(u'～') << C::FullWidthSymbol << C::FullWidthSymbol;
    QTest::newRow("ǜ A8B8") << QChar(u'ǜ') << C::FullWidthSymbol << C::FullWidthSymbol;
    QTest::newRow("ü A8B9") << QChar(u'ü') << C::Other << C::FullWidthSymbol;
    QTest::newRow("ê A8BA") << QChar(u'ê') << C::Other << C::Other;
    QTest::newRow("好") << QChar(u'好') << C::Other << C::Other;
}

void TestCharacterClass::classes()
{
    QFETCH(QChar, c);
    QFETCH(CharClass, annotation);
    QFETCH(CharClass, reading);
    QCOMPARE(characterClass(c, ClassVariant::CharacterAndWordAnnotation), annotation);
    QCOMPARE(characterClass(c, ClassVariant::ReadingAndIdiomAnnotation), reading);
}

QTEST_GUILESS_MAIN(TestCharacterClass)
#include "tst_characterclass.moc"
