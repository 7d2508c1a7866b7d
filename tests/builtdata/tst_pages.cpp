// Checks on the pages of the fulu folder as the build (or an install) lays them out: every page is
// well-formed, every local link and style sheet reaches a file of the folder, and the perpetual
// calendar gives the dates that are known. The folder is YANLAN_PAGES_DIR when set, else the
// build's bin/fulu.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStack>
#include <QtTest>

namespace
{

QString pagesDir()
{
    if (qEnvironmentVariableIsSet("YANLAN_PAGES_DIR"))
        return qEnvironmentVariable("YANLAN_PAGES_DIR");
    return QStringLiteral(YANLAN_PAGES_DIR);
}

QStringList allPages()
{
    QStringList pages;
    QDirIterator it(pagesDir(), {QStringLiteral("*.htm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        pages << it.next();
    pages.sort();
    return pages;
}

QString read(const QString &path, bool *utf8 = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (utf8)
        *utf8 = !decoder.hasError();
    return text;
}

// A small checker for the HTML the view reads: every element closed in order (the void elements
// of HTML may stand alone), attribute values quoted, every "&" starting a character reference.
// Returns the first fault, or an empty string.
QString htmlFault(const QString &text)
{
    static const QSet<QString> voids = {
        QStringLiteral("br"),   QStringLiteral("hr"),    QStringLiteral("img"),
        QStringLiteral("meta"), QStringLiteral("link"),  QStringLiteral("col"),
        QStringLiteral("wbr"),  QStringLiteral("input"), QStringLiteral("area")};
    static const QRegularExpression tag(QStringLiteral(
        R"(<(/?)([A-Za-z][A-Za-z0-9]*)((?:\s+[A-Za-z:_-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(/?)>)"));
    static const QRegularExpression entity(
        QStringLiteral(R"(&(?:#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z]+);)"));
    QStack<QString> open;
    qsizetype at = 0;
    auto lineOf = [&](qsizetype pos) { return text.left(pos).count(QLatin1Char('\n')) + 1; };
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (c == QLatin1Char('&')) {
            if (entity
                    .match(text, at, QRegularExpression::NormalMatch,
                           QRegularExpression::AnchorAtOffsetMatchOption)
                    .hasMatch()) {
                ++at;
                continue;
            }
            return QStringLiteral("line %1: a bare &").arg(lineOf(at));
        }
        if (c != QLatin1Char('<')) {
            ++at;
            continue;
        }
        if (text.mid(at, 4) == QLatin1String("<!--")) {
            const qsizetype end = text.indexOf(QLatin1String("-->"), at);
            if (end < 0)
                return QStringLiteral("line %1: an open comment").arg(lineOf(at));
            at = end + 3;
            continue;
        }
        if (text.mid(at, 2) == QLatin1String("<!") || text.mid(at, 2) == QLatin1String("<?")) {
            at = text.indexOf(QLatin1Char('>'), at) + 1;
            if (at == 0)
                return QStringLiteral("an open declaration");
            continue;
        }
        const auto m = tag.match(text, at, QRegularExpression::NormalMatch,
                                 QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return QStringLiteral("line %1: a malformed tag").arg(lineOf(at));
        const QString name = m.captured(2).toLower();
        if (!m.captured(1).isEmpty()) {
            if (open.isEmpty() || open.top() != name)
                return QStringLiteral("line %1: </%2> closes %3")
                    .arg(lineOf(at))
                    .arg(name, open.isEmpty() ? QStringLiteral("nothing") : open.top());
            open.pop();
        } else if (m.captured(4).isEmpty() && !voids.contains(name)) {
            open.push(name);
        }
        at = m.capturedEnd();
        // The content of a style element is not markup.
        if (name == QLatin1String("style") && m.captured(1).isEmpty()) {
            const qsizetype end = text.indexOf(QLatin1String("</style>"), at);
            if (end < 0)
                return QStringLiteral("an open style element");
            at = end;
        }
    }
    if (!open.isEmpty())
        return QStringLiteral("<%1> is never closed").arg(open.top());
    return {};
}

QStringList linksOf(const QString &text)
{
    static const QRegularExpression link(QStringLiteral(R"re(\b(?:href|src)\s*=\s*"([^"]*)")re"));
    QStringList links;
    for (auto it = link.globalMatch(text); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

// The text of the calendar cell of one day, tags taken out.
QString dayCell(int year, int month, int day)
{
    const QString page = read(QDir(pagesDir()).filePath(QStringLiteral("wnl/%1.htm").arg(year)));
    const QString id = QStringLiteral("id=\"d%1%2\"")
                           .arg(month, 2, 10, QLatin1Char('0'))
                           .arg(day, 2, 10, QLatin1Char('0'));
    const qsizetype start = page.indexOf(id);
    if (start < 0)
        return {};
    const qsizetype end = page.indexOf(QLatin1String("</td>"), start);
    QString cell = page.mid(start, end - start);
    cell.remove(0, cell.indexOf(QLatin1Char('>')) + 1);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return cell.replace(tags, QStringLiteral(" ")).simplified();
}

} // namespace

class TestPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void checkerCatchesFaults_data();
    void checkerCatchesFaults();
    void everyPageIsWellFormed();
    void everyLocalLinkReachesAFile();
    void everyPageLoadsTheStyleSheet();
    void calendarDates_data();
    void calendarDates();
    void calendarCoversEveryYear();
    void codePagesHoldTheKnownCodes_data();
    void codePagesHoldTheKnownCodes();
    void codePagesKeepTheirNamesShort();
    void noBlankInsideChineseText();
};

void TestPages::initTestCase()
{
    QVERIFY2(QFileInfo(QDir(pagesDir()).filePath(QStringLiteral("yl.htm"))).isFile(),
             qPrintable(pagesDir()));
}

void TestPages::checkerCatchesFaults_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("fine");
    QTest::newRow("fine")
        << "<html><head><meta charset=\"utf-8\"><title>a &amp; b</title>"
           "<style>p > b { }</style></head><body><p>x<br/>y<br>z</p></body></html>"
        << true;
    QTest::newRow("unclosed") << "<html><body><p>x</body></html>" << false;
    QTest::newRow("crossed") << "<p><b>x</p></b>" << false;
    QTest::newRow("bare ampersand") << "<p>A & B</p>" << false;
    QTest::newRow("unquoted attribute") << "<p class=x>y</p>" << false;
    QTest::newRow("open at the end") << "<table><tr><td>1</td></tr>" << false;
}

void TestPages::checkerCatchesFaults()
{
    QFETCH(QString, html);
    QFETCH(bool, fine);
    QCOMPARE(htmlFault(html).isEmpty(), fine);
}

void TestPages::everyPageIsWellFormed()
{
    const QStringList pages = allPages();
    QVERIFY(pages.size() > 200);
    QStringList faults;
    for (const QString &path : pages) {
        bool utf8 = false;
        const QString text = read(path, &utf8);
        QString fault = utf8 ? htmlFault(text) : QStringLiteral("not UTF-8");
        if (fault.isEmpty() && !text.contains(QLatin1String("<title>")))
            fault = QStringLiteral("no title");
        if (!fault.isEmpty())
            faults << QFileInfo(path).fileName() + QStringLiteral(": ") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestPages::everyLocalLinkReachesAFile()
{
    const QString root = QDir(pagesDir()).canonicalPath();
    QStringList broken;
    for (const QString &path : allPages()) {
        const QString text = read(path);
        for (QString link : linksOf(text)) {
            if (link.startsWith(QLatin1String("http://")) ||
                link.startsWith(QLatin1String("https://")) ||
                link.startsWith(QLatin1String("mailto:")))
                continue;
            const QString fragment = link.section(QLatin1Char('#'), 1);
            link = link.section(QLatin1Char('#'), 0, 0);
            const QString target =
                link.isEmpty() ? path : QFileInfo(path).dir().absoluteFilePath(link);
            const QString canonical = QFileInfo(target).canonicalFilePath();
            const bool inside =
                !canonical.isEmpty() && canonical.startsWith(root + QLatin1Char('/'));
            bool ok = inside && QFileInfo(canonical).isFile();
            // A link to a place in a page needs that place.
            if (ok && !fragment.isEmpty()) {
                const QString targetText = read(canonical);
                ok = targetText.contains(QStringLiteral("name=\"%1\"").arg(fragment)) ||
                     targetText.contains(QStringLiteral("id=\"%1\"").arg(fragment));
            }
            if (!ok)
                broken << QDir(root).relativeFilePath(path) + QStringLiteral(" -> ") + link +
                              (fragment.isEmpty() ? QString() : QLatin1Char('#') + fragment);
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestPages::everyPageLoadsTheStyleSheet()
{
    // The view loads a linked style sheet only when the link says type="text/css".
    static const QRegularExpression link(QStringLiteral("<link\\b[^>]*>"));
    QStringList faults;
    for (const QString &path : allPages()) {
        const QString text = read(path);
        bool styled = false;
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QString tag = it.next().captured(0);
            if (tag.contains(QLatin1String("stylesheet")) &&
                tag.contains(QLatin1String("style.css\"")) &&
                tag.contains(QLatin1String("type=\"text/css\"")))
                styled = true;
        }
        if (!styled)
            faults << QDir(pagesDir()).relativeFilePath(path);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestPages::calendarDates_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("lacks");
    // Spring Festival: the first day of the first lunar month, and the eve before it.
    QTest::newRow("春节 1900") << 1900 << 1 << 31 << "正月 春节"
                               << "";
    QTest::newRow("春节 1984") << 1984 << 2 << 2 << "正月 春节"
                               << "";
    QTest::newRow("春节 2000") << 2000 << 2 << 5 << "正月 春节"
                               << "";
    QTest::newRow("春节 2024") << 2024 << 2 << 10 << "正月 春节"
                               << "";
    QTest::newRow("春节 2100") << 2100 << 2 << 9 << "正月 春节"
                               << "";
    QTest::newRow("除夕 2024") << 2024 << 2 << 9 << "三十 除夕"
                               << "";
    QTest::newRow("除夕 2025, a short 腊月") << 2025 << 1 << 28 << "廿九 除夕"
                                             << "";
    QTest::newRow("not 春节 the day after") << 2024 << 2 << 11 << "初二"
                                            << "春节";
    // The leap month after the second month of 2023, and a day inside it.
    QTest::newRow("闰二月 2023 starts") << 2023 << 3 << 22 << "闰二月"
                                        << "";
    QTest::newRow("闰二月 2023 ends") << 2023 << 4 << 19 << "廿九"
                                      << "";
    QTest::newRow("三月 2023 follows") << 2023 << 4 << 20 << "三月"
                                       << "";
    QTest::newRow("二月 2023") << 2023 << 2 << 20 << "二月"
                               << "闰";
    // The winter solstice falls on Beijing's date: 1984's was 21 December in Greenwich.
    QTest::newRow("冬至 1900") << 1900 << 12 << 22 << "冬至"
                               << "";
    QTest::newRow("冬至 1984") << 1984 << 12 << 22 << "冬至"
                               << "";
    QTest::newRow("not 冬至 1984-12-21") << 1984 << 12 << 21 << ""
                                         << "冬至";
    QTest::newRow("冬至 2000") << 2000 << 12 << 21 << "冬至"
                               << "";
    QTest::newRow("冬至 2023") << 2023 << 12 << 22 << "冬至"
                               << "";
    QTest::newRow("冬至 2024") << 2024 << 12 << 21 << "冬至"
                               << "";
    QTest::newRow("中秋 2024") << 2024 << 9 << 17 << "十五 中秋节"
                               << "";
    QTest::newRow("清明 2024") << 2024 << 4 << 4 << "清明"
                               << "";
    // Modern public days only from the year they were first kept.
    QTest::newRow("国庆节 1950") << 1950 << 10 << 1 << "国庆节"
                                 << "";
    QTest::newRow("no 国庆节 in 1900") << 1900 << 10 << 1 << ""
                                       << "国庆节";
    QTest::newRow("no 教师节 in 1984") << 1984 << 9 << 10 << ""
                                       << "教师节";
    QTest::newRow("教师节 1985") << 1985 << 9 << 10 << "教师节"
                                 << "";
    QTest::newRow("last day") << 2100 << 12 << 31 << "31"
                              << "";
    QTest::newRow("29 February 2000") << 2000 << 2 << 29 << "29"
                                      << "";
}

void TestPages::calendarDates()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, shows);
    QFETCH(QString, lacks);
    const QString cell = dayCell(year, month, day);
    QVERIFY2(!cell.isEmpty(), "no cell for the day");
    for (const QString &word : shows.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(cell.contains(word), qPrintable(cell));
    if (!lacks.isEmpty())
        QVERIFY2(!cell.contains(lacks), qPrintable(cell));
}

void TestPages::calendarCoversEveryYear()
{
    const QString index = read(QDir(pagesDir()).filePath(QStringLiteral("wnl.htm")));
    for (int year = 1900; year <= 2100; ++year) {
        QVERIFY2(index.contains(QStringLiteral("href=\"wnl/%1.htm\"").arg(year)),
                 qPrintable(QString::number(year)));
    }
    // Leap years by the Gregorian rule: 1900 and 2100 are not, 2000 is.
    const QList<std::pair<int, int>> days = {{1900, 365}, {2000, 366}, {2024, 366}, {2100, 365}};
    for (const auto &[year, count] : days) {
        const QString page =
            read(QDir(pagesDir()).filePath(QStringLiteral("wnl/%1.htm").arg(year)));
        QCOMPARE(page.count(QRegularExpression(QStringLiteral("<td id=\"d\\d{4}\">"))), count);
    }
    // 1 January 1900 was a Monday: one empty cell before it in its week.
    QCOMPARE(dayCell(1900, 1, 1).isEmpty(), false);
    const QString y1900 = read(QDir(pagesDir()).filePath(QStringLiteral("wnl/1900.htm")));
    QVERIFY(y1900.contains(QLatin1String("</th></tr>\n<tr><td></td><td id=\"d0101\">")));
}

void TestPages::codePagesHoldTheKnownCodes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("row");
    QTest::newRow("China") << "dhqh.htm"
                           << "<td class=\"num\">+86</td><td>中国</td>";
    QTest::newRow("Hong Kong") << "dhqh.htm"
                               << "<td class=\"num\">+852</td><td>中国香港</td>";
    QTest::newRow("Taiwan") << "dhqh.htm"
                            << "<td class=\"num\">+886</td><td>中国台湾</td>";
    QTest::newRow("United States") << "dhqh.htm"
                                   << "<td class=\"num\">+1</td><td>美国</td>";
    QTest::newRow("Kosovo, named by us") << "dhqh.htm"
                                         << "<td class=\"num\">+383</td><td>科索沃</td>";
    QTest::newRow("renminbi")
        << "huobi.htm"
        << "<td class=\"c\">CNY</td><td class=\"c\">156</td><td>人民币元</td>";
    QTest::newRow("euro") << "huobi.htm"
                          << "<td class=\"c\">EUR</td><td class=\"c\">978</td><td>欧元</td>";
    QTest::newRow("a corrected name")
        << "huobi.htm"
        << "<td class=\"c\">COU</td><td class=\"c\">970</td><td>哥伦比亚实际价值单位</td>";
    // Short standard names, spelt as the mainland spells them.
    QTest::newRow("Cambodia") << "dhqh.htm"
                              << "<td class=\"num\">+855</td><td>柬埔寨</td>";
    QTest::newRow("Malta") << "dhqh.htm"
                           << "<td class=\"num\">+356</td><td>马耳他</td>";
    QTest::newRow("Bangladesh") << "dhqh.htm"
                                << "<td class=\"num\">+880</td><td>孟加拉国</td>";
    QTest::newRow("South Korea, short") << "dhqh.htm"
                                        << "<td class=\"num\">+82</td><td>韩国</td>";
    QTest::newRow("a name no longer cut") << "huobi.htm"
                                          << "<td>欧洲货币合成单位（EURCO）</td>";
}

void TestPages::codePagesHoldTheKnownCodes()
{
    QFETCH(QString, page);
    QFETCH(QString, row);
    QVERIFY(read(QDir(pagesDir()).filePath(page)).contains(row));
}

// No long formal name beside the short ones, and no code that names no money.
void TestPages::codePagesKeepTheirNamesShort()
{
    const QString codes = read(QDir(pagesDir()).filePath(QStringLiteral("dhqh.htm")));
    for (const char *formal : {"共和国", "民主主义", "人民民主", "柬埔塞", "马尔他", "梵地冈"})
        QVERIFY2(!codes.contains(QString::fromUtf8(formal)), formal);
    const QString money = read(QDir(pagesDir()).filePath(QStringLiteral("huobi.htm")));
    for (const char *code : {">XTS<", ">XXX<", "合成单（"})
        QVERIFY2(!money.contains(QString::fromUtf8(code)), code);
}

// The text of every page as the view lays it out has no blank between two Chinese characters and
// none before a Chinese punctuation mark: HTML draws a blank, a line break or &nbsp; there as a
// gap that Chinese text never has.
void TestPages::noBlankInsideChineseText()
{
    static const QRegularExpression skipped(QStringLiteral("<(style|script)[^>]*>.*?</\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // Inline elements run on in the text; any other tag parts it.
    static const QRegularExpression inlineTag(
        QStringLiteral("</?(a|b|i|span|em|strong|font|sup|sub|small|big|u|code|tt)\\b[^>]*>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    static const QRegularExpression gap(
        QStringLiteral("(\\p{Han}|[，。、；：？！）》」』】”’])[ "
                       "\\t\\r\\n\\x{a0}]+(\\p{Han}|[，。、；：？！）》」』】”…])"));
    QStringList faults;
    for (const QString &path : allPages()) {
        QString text = read(path);
        text.remove(skipped);
        text.remove(inlineTag);
        text.replace(tag, QStringLiteral("\x01"));
        text.replace(QLatin1String("&#160;"), QStringLiteral("\u00a0"));
        text.replace(QLatin1String("&nbsp;"), QStringLiteral("\u00a0"));
        for (auto m = gap.globalMatch(text); m.hasNext();) {
            const auto hit = m.next();
            faults << QFileInfo(path).fileName() + QStringLiteral(": \"") +
                          text.mid(qMax<qsizetype>(0, hit.capturedStart() - 6),
                                   hit.capturedLength() + 12)
                              .replace(QLatin1Char('\n'), QChar(0x23ce))
                              .remove(QChar(1)) +
                          QLatin1Char('"');
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestPages)
#include "tst_pages.moc"
