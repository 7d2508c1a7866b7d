// The formats of the built tables, checked over every entry, and their agreement with each other.

#include "attributetables.h"
#include "embeddedtables.h"
#include "radicalindex.h"
#include "resourcetable.h"
#include "syllabletables.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
bool isIdeograph(QChar c)
{
    return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff;
}

// "run count" pairs of the stroke count table: " 一丨 1 丁七 2 … ".
QList<QPair<QString, int>> strokeGroups(const QString &t, QString *error)
{
    QList<QPair<QString, int>> out;
    if (!t.startsWith(u' ')) {
        *error = u"no leading blank"_s;
        return out;
    }
    const QStringList parts = t.mid(1).split(u' ');
    if (parts.size() % 2 != 1 || !parts.last().isEmpty()) {
        *error = u"the text does not end with a blank after a count"_s;
        return out;
    }
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        bool ok = false;
        const int n = parts.at(i + 1).toInt(&ok);
        if (!ok || parts.at(i).isEmpty()) {
            *error = u"bad group at "_s + parts.at(i).left(5);
            return out;
        }
        out.append({parts.at(i), n});
    }
    return out;
}
} // namespace

class TestTableFormats : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingTables();
    void strokeTablesAgree();
    void strokeIndexCountsAreFoundFirst();
    void radicalTable();
    void radicalIndexItemsHeadGroups();
    void radicalOfEveryMember();
    void inputCodes();
    void strokeOrders();
    void syllableList();
    void syllableCharacterTable();
    void readingTable();
    void polyphonicWordTable();
};

// Every table is embedded and not empty; a folder where some are absent or empty lists exactly
// those, which is what the programs check at start-up.
void TestTableFormats::missingTables()
{
    QCOMPARE(ResourceTable::missing(), QList<int>());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QList<int> expected = ResourceTable::numbers();
    for (const int n : {101, 107, 121}) {
        QFile f(dir.filePath(QString::number(n) + u".txt"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(n == 107 ? "" : " x ");
        if (n != 107)
            expected.removeOne(n);
    }
    QCOMPARE(ResourceTable::missingFrom(dir.path()), expected);
    QCOMPARE(ResourceTable::missingFrom(dir.filePath(u"absent"_s)), ResourceTable::numbers());
}

void TestTableFormats::strokeTablesAgree()
{
    QString error;
    const auto groups = strokeGroups(ResourceTable::text(101), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(groups.size() > 30);
    QCOMPARE(groups.first().second, 1);

    const QString index = ResourceTable::text(113);
    static const QRegularExpression entry(u"(\\d+)([^\\d ]+) "_s);
    QHash<QChar, int> indexCount;
    qsizetype at = 0;
    for (auto m = entry.globalMatch(index); m.hasNext();) {
        const auto match = m.next();
        QCOMPARE(match.capturedStart(), at);
        at = match.capturedEnd();
        for (const QChar c : match.captured(2))
            QVERIFY2(!indexCount.contains(c), "listed twice in 113");
        for (const QChar c : match.captured(2))
            indexCount.insert(c, match.captured(1).toInt());
    }
    QCOMPARE(at, index.size());

    int previous = 0;
    QSet<QChar> seen;
    for (const auto &[run, count] : groups) {
        QVERIFY2(count > previous, "counts ascend");
        previous = count;
        for (const QChar c : run) {
            QVERIFY(isIdeograph(c));
            QVERIFY2(!seen.contains(c), qPrintable(QString(c)));
            seen.insert(c);
            QCOMPARE(indexCount.value(c), count);
        }
    }
    QCOMPARE(seen.size(), indexCount.size());
    QVERIFY(seen.size() > 20900);
}

void TestTableFormats::strokeIndexCountsAreFoundFirst()
{
    // The index window finds a count by the first occurrence of its digits.
    const QString index = ResourceTable::text(113);
    static const QRegularExpression count(u"(?:^| )(\\d+)"_s);
    for (auto m = count.globalMatch(index); m.hasNext();) {
        const auto match = m.next();
        QCOMPARE(index.indexOf(match.captured(1)), match.capturedStart(1));
    }
}

void TestTableFormats::radicalTable()
{
    const AttributeTables t = Embedded::attributeTables();
    const QString &r = t.radicalTable();
    static const QRegularExpression group(
        u"((?:[^○●()（）部\\d]部)+|[^○●()（）部\\d]（[^）]+）部)○((?:\\(\\d+\\)[^○●()\\d]+)+)●"_s);
    static const QRegularExpression run(u"\\((\\d+)\\)([^()]+)"_s);
    qsizetype at = 0;
    int groups = 0;
    for (auto m = group.globalMatch(r); m.hasNext();) {
        const auto match = m.next();
        QVERIFY2(match.capturedStart() == at, qPrintable(r.mid(at, 20)));
        at = match.capturedEnd();
        ++groups;
        int previous = -1; // 0 for a character that only the radical makes up (由 under 田)
        for (auto rm = run.globalMatch(match.captured(2)); rm.hasNext();) {
            const auto rmatch = rm.next();
            const int n = rmatch.captured(1).toInt();
            QVERIFY2(n > previous, qPrintable(match.captured(1)));
            previous = n;
            for (const QChar c : rmatch.captured(2))
                QVERIFY(isIdeograph(c));
        }
    }
    QCOMPARE(at, r.size());
    QVERIFY(groups >= 212);
    // A member directly before "部" would be taken for a header form.
    static const QRegularExpression beforeBu(u"[^○●()（）部\\d]部(?!○|[^○●()（）部\\d]部|（)"_s);
    const auto m = beforeBu.match(r);
    QVERIFY2(!m.hasMatch(), qPrintable(r.mid(m.capturedStart() - 10, 20)));
}

void TestTableFormats::radicalIndexItemsHeadGroups()
{
    const QString r = Embedded::attributeTables().radicalTable();
    int items = 0;
    for (const RadicalStrokeGroup &g : radicalIndexGroups()) {
        for (const QString &item : g.items) {
            ++items;
            const QString form = radicalOfIndexItem(item) + u'部';
            const qsizetype p = r.indexOf(form);
            QVERIFY2(p >= 0, qPrintable(item));
            // In a header: no "○" between the group's start and the form.
            const qsizetype groupStart = r.lastIndexOf(u'●', p) + 1;
            QVERIFY2(!r.mid(groupStart, p - groupStart).contains(u'○'), qPrintable(item));
        }
    }
    QCOMPARE(items, 212);
}

void TestTableFormats::radicalOfEveryMember()
{
    const AttributeTables t = Embedded::attributeTables();
    const QString &r = t.radicalTable();
    // Each member's residual is that of the first run it stands in.
    QSet<QChar> done;
    static const QRegularExpression run(u"\\((\\d+)\\)([^()●]+)"_s);
    int checked = 0;
    for (auto m = run.globalMatch(r); m.hasNext();) {
        const auto match = m.next();
        for (const QChar c : match.captured(2)) {
            if (done.contains(c))
                continue;
            done.insert(c);
            const AttributeTables::Radical rad = t.radicalOf(QString(c));
            QVERIFY2(!rad.radical.isEmpty(), qPrintable(QString(c)));
            QCOMPARE(rad.residual, match.captured(1));
            ++checked;
        }
    }
    QVERIFY(checked > 20000);
}

void TestTableFormats::inputCodes()
{
    static const QRegularExpression entry(u"(\\S)([a-y]{1,4}) "_s);
    QString previous;
    QSet<QChar> seen;
    for (const int n : {105, 106}) {
        const QString t = ResourceTable::text(n);
        QVERIFY(!t.isEmpty());
        qsizetype at = 0;
        for (auto m = entry.globalMatch(t); m.hasNext();) {
            const auto match = m.next();
            QCOMPARE(match.capturedStart(), at);
            at = match.capturedEnd();
            const QChar c = match.captured(1).at(0);
            QVERIFY(isIdeograph(c));
            QVERIFY2(!seen.contains(c), qPrintable(match.captured(0)));
            seen.insert(c);
            QVERIFY2(previous <= match.captured(2), qPrintable(match.captured(0)));
            previous = match.captured(2);
        }
        QCOMPARE(at, t.size());
    }
    QVERIFY(seen.size() > 20000);
}

void TestTableFormats::strokeOrders()
{
    const QString t =
        ResourceTable::text(114) + ResourceTable::text(115) + ResourceTable::text(119);
    static const QRegularExpression entry(u"(\\S)([1-5]+) "_s);
    qsizetype at = 0;
    char16_t previous = 0;
    for (auto m = entry.globalMatch(t); m.hasNext();) {
        const auto match = m.next();
        QCOMPARE(match.capturedStart(), at);
        at = match.capturedEnd();
        const char16_t c = match.captured(1).at(0).unicode();
        QVERIFY2(c > previous, qPrintable(match.captured(0)));
        previous = c;
    }
    QCOMPARE(at, t.size());
}

void TestTableFormats::syllableList()
{
    const QString t = ResourceTable::text(107);
    QVERIFY(t.startsWith(u"@a@a ai an ang ao @b@ba bai"_s));
    QVERIFY(t.endsWith(u"zhun zhuo @"_s));
    static const QRegularExpression group(u"@([a-z]{1,2})@((?:[a-zü]+ )+)"_s);
    QStringList initials;
    int syllables = 0;
    qsizetype at = 0;
    for (auto m = group.globalMatch(t); m.hasNext();) {
        const auto match = m.next();
        QCOMPARE(match.capturedStart(), at);
        at = match.capturedEnd();
        initials.append(match.captured(1));
        syllables += int(match.captured(2).count(u' '));
    }
    QCOMPARE(at, t.size() - 1);
    QCOMPARE(initials.join(u' '), u"a b c d e f g h j k l m n o p q r s t w x y z ch sh zh"_s);
    QCOMPARE(syllables, 412);
}

void TestTableFormats::syllableCharacterTable()
{
    const QString first = ResourceTable::text(102);
    const QString second = ResourceTable::text(104);
    QVERIFY(first.startsWith(u' '));
    QVERIFY(first.endsWith(u' '));
    QVERIFY(!second.startsWith(u' '));
    QVERIFY(second.endsWith(u" \t"_s));
    static const QRegularExpression entry(u"([a-z]+) ([^ a-z\\t]+) "_s);
    QStringList keys[2];
    const QString halves[2] = {first.mid(1), second.chopped(1)};
    for (int h = 0; h < 2; ++h) {
        qsizetype at = 0;
        for (auto m = entry.globalMatch(halves[h]); m.hasNext();) {
            const auto match = m.next();
            QCOMPARE(match.capturedStart(), at);
            at = match.capturedEnd();
            keys[h].append(match.captured(1));
            for (const QChar c : match.captured(2))
                QVERIFY(isIdeograph(c));
        }
        QCOMPARE(at, halves[h].size());
    }
    QCOMPARE(keys[0].size(), 256);
    QCOMPARE(keys[1].size(), 160);
    QCOMPARE(keys[0].first(), u"a"_s);
    QCOMPARE(keys[0].last(), u"pu"_s);
    QCOMPARE(keys[1].first(), u"qi"_s);
    QCOMPARE(keys[1].last(), u"zuo"_s);
    const QStringList all = keys[0] + keys[1];
    QStringList sorted = all;
    sorted.sort();
    sorted.removeDuplicates();
    QCOMPARE(all, sorted);
    for (const char *k :
         {"chua", "dia", "ei", "fui", "len", "lue", "lv", "m", "n", "nue", "nv", "nve", "uu", "zo"})
        QVERIFY2(all.contains(QLatin1String(k)), k);
}

void TestTableFormats::readingTable()
{
    QString joined;
    for (int n = 108; n <= 112; ++n) {
        const QString t = ResourceTable::text(n);
        QVERIFY(t.endsWith(n == 108 || n == 112 ? u' ' : u'\t'));
        joined += t;
    }
    QVERIFY(!joined.contains(u'g'));
    // A key is an ideograph, or the number sign 〇 that reads líng.
    static const QRegularExpression entry(
        u"([\\x{3007}\\x{4e00}-\\x{9fff}])([^ \\t\\x{3007}\\x{4e00}-\\x{9fff}]{1,6})[ \\t]"_s);
    QSet<QChar> seen;
    qsizetype at = 0;
    for (auto m = entry.globalMatch(joined); m.hasNext();) {
        const auto match = m.next();
        QVERIFY2(match.capturedStart() == at, qPrintable(joined.mid(at, 20)));
        at = match.capturedEnd();
        const QChar c = match.captured(1).at(0);
        QVERIFY2(!seen.contains(c), qPrintable(match.captured(0)));
        seen.insert(c);
    }
    QCOMPARE(at, joined.size());
    QVERIFY(seen.size() > 20800);
}

void TestTableFormats::polyphonicWordTable()
{
    const QString t = ResourceTable::text(121);
    QVERIFY(t.endsWith(u" \t\t\r\n"_s));
    QVERIFY(!t.contains(u'g'));
    static const QRegularExpression entry(
        u"([\\x{4e00}-\\x{9fff}]{2})([^ \\x{4e00}-\\x{9fff}]{1,6}) ([^ \\x{4e00}-\\x{9fff}]{1,6}) "_s);
    qsizetype at = 0;
    int words = 0;
    for (auto m = entry.globalMatch(t); m.hasNext();) {
        const auto match = m.next();
        QCOMPARE(match.capturedStart(), at);
        at = match.capturedEnd();
        ++words;
    }
    QCOMPARE(at, t.size() - 4);
    QVERIFY(words > 1000);
}

QTEST_GUILESS_MAIN(TestTableFormats)
#include "tst_tableformats.moc"
