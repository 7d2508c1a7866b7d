// Every character of data.db's texts and of the pages can be drawn: by a face of the program's own
// chain for "宋体" (the mainland Song face, its sans sister, a Western serif and the last fallback
// for the rarest characters), so that no reader meets a box where a character should stand.
// Prints how many distinct characters there are, how many no installed face draws, and how many
// the chain does not draw, with the first place each one stands.

#include "decodetext.h"
#include "dictionarydb.h"
#include "fonts.h"
#include "settings.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QtTest>

namespace
{

const QString kDataDb = QStringLiteral(YANLAN_DATA_DB);
const QString kPages = QStringLiteral(YANLAN_PAGES_DIR);

// Invisible characters and the ones a view never draws as a glyph.
bool needsNoGlyph(char32_t c)
{
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == 0xfeff || c == 0x200b ||
           c == 0x200c || c == 0x200d || c == 0x2028 || c == 0x2029;
}

class Characters
{
public:
    void add(const QString &text, const QString &where)
    {
        for (const char32_t c : text.toUcs4()) {
            if (!needsNoGlyph(c) && !m_where.contains(c))
                m_where.insert(c, where);
        }
    }
    const QHash<char32_t, QString> &all() const { return m_where; }

private:
    QHash<char32_t, QString> m_where;
};

void addTable(Characters &chars, const QString &table, const QStringList &plain,
              const QString &enciphered, KeyPair keys)
{
    DictionaryDb db;
    QVERIFY(db.open(kDataDb, Settings::databasePassword()) == DictionaryDb::OpenStatus::Ok);
    QVERIFY(db.setRecordSource(RecordSource::wholeTable(table)));
    QVERIFY(db.refresh());
    for (bool more = db.hasCurrent(); more; more = db.moveNext() && db.hasCurrent()) {
        const QString key = db.fieldText(0).value_or(QString());
        const QString where = table + QLatin1Char(' ') + key;
        for (const QString &field : plain)
            chars.add(db.fieldText(field).value_or(QString()), where);
        if (!enciphered.isEmpty()) {
            chars.add(decodeText(db.fieldText(enciphered).value_or(QString()), keys.low, keys.high),
                      where);
        }
    }
}

QList<QRawFont> facesOf(const QStringList &families)
{
    QList<QRawFont> faces;
    for (const QString &family : families) {
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        if (raw.isValid() && raw.familyName() == family)
            faces << raw;
    }
    return faces;
}

bool drawnBy(const QList<QRawFont> &faces, char32_t c)
{
    for (const QRawFont &f : faces) {
        if (f.supportsCharacter(c))
            return true;
    }
    return false;
}

} // namespace

class TestGlyphCoverage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyCharacterHasAFace();
};

void TestGlyphCoverage::everyCharacterHasAFace()
{
    installProgramFonts();
    Characters chars;
    addTable(chars, QStringLiteral("zi"), {QStringLiteral("hanzi")}, QStringLiteral("jieshi"),
             Settings::characterKeys());
    addTable(chars, QStringLiteral("ci"), {QStringLiteral("ciyu"), QStringLiteral("pinyin")},
             QStringLiteral("jieshi"), Settings::wordKeys());
    if (QTest::currentTestFailed())
        return;
    // The cy and bs tables keep their texts plain, in every field.
    DictionaryDb db;
    QVERIFY(db.open(kDataDb, Settings::databasePassword()) == DictionaryDb::OpenStatus::Ok);
    for (const QString &table : {QStringLiteral("cy"), QStringLiteral("bs")}) {
        QVERIFY(db.setRecordSource(RecordSource::wholeTable(table)));
        QVERIFY(db.refresh());
        const int fields = int(db.fieldNames().size());
        for (bool more = db.hasCurrent(); more; more = db.moveNext() && db.hasCurrent()) {
            const QString where = table + QLatin1Char(' ') + db.fieldText(0).value_or(QString());
            for (int i = 0; i < fields; ++i)
                chars.add(db.fieldText(i).value_or(QString()), where);
        }
    }
    QDirIterator pages(kPages, {QStringLiteral("*.htm")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int pageCount = 0;
    while (pages.hasNext()) {
        QFile f(pages.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        chars.add(QString::fromUtf8(f.readAll()), QFileInfo(f.fileName()).fileName());
        ++pageCount;
    }
    QVERIFY(pageCount > 10);

    const QList<QRawFont> installed = facesOf(QFontDatabase::families());
    const QList<QRawFont> chain = facesOf(QFont::substitutes(QStringLiteral("宋体")));
    QVERIFY(!chain.isEmpty());
    QStringList noFace, notInChain;
    for (auto it = chars.all().cbegin(); it != chars.all().cend(); ++it) {
        const QString entry = QStringLiteral("U+%1 %2 (%3)")
                                  .arg(uint(it.key()), 4, 16, QLatin1Char('0'))
                                  .arg(QString::fromUcs4(&it.key(), 1), it.value());
        if (!drawnBy(installed, it.key()))
            noFace << entry;
        if (!drawnBy(chain, it.key()))
            notInChain << entry;
    }
    noFace.sort();
    notInChain.sort();
    qInfo().noquote() << chars.all().size() << "distinct characters;" << noFace.size()
                      << "that no installed face draws;" << notInChain.size()
                      << "that the program's chain for 宋体 does not draw";
    for (const QString &e : std::as_const(notInChain))
        qInfo().noquote() << "  " << e << (noFace.contains(e) ? "no face at all" : "");
    QCOMPARE(notInChain, QStringList());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestGlyphCoverage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_glyphcoverage.moc"
