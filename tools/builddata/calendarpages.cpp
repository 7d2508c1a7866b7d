#include "calendarpages.h"

#include "nodescript.h"
#include "pagewriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace
{
// The public days of modern China, each shown only from the first year it was kept: a calendar
// that put 国庆节 on 1 October 1900 would be wrong. Most were fixed by the national holiday rules
// of December 1949, so they start in 1950.
struct ModernDay {
    int month, day;
    const char *name;
    int from;
};
const ModernDay kModernDays[] = {
    {1, 1, "元旦", 1950},    {3, 8, "妇女节", 1950},  {3, 12, "植树节", 1979}, // set in 1979
    {5, 1, "劳动节", 1950},  {5, 4, "青年节", 1950},  {6, 1, "儿童节", 1950},
    {7, 1, "建党节", 1941}, // named as the Party's anniversary in 1941
    {8, 1, "建军节", 1933}, // named as the Red Army's day in 1933
    {9, 10, "教师节", 1985}, {10, 1, "国庆节", 1950},
};

const char *kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
const char *kMonths[] = {"一月", "二月", "三月", "四月", "五月",   "六月",
                         "七月", "八月", "九月", "十月", "十一月", "十二月"};

// Only what the view understands: classes on the elements themselves, no descendant selectors.
const char *kStyle = "<style type=\"text/css\">\n"
                     "table.cal { width: 100%; }\n"
                     "table.cal td { text-align: center; vertical-align: top; padding: 1px 1px; }\n"
                     "table.cal th { padding: 1px 1px; }\n"
                     "th.we, span.gw { color: #b23a2e; }\n"
                     "span.gd, span.gw { font-size: 11pt; font-weight: bold; }\n"
                     "span.ld { font-size: 8pt; color: #6f6253; }\n"
                     "span.lm { font-size: 8pt; color: #7d1d15; font-weight: bold; }\n"
                     "span.jq { font-size: 8pt; color: #2e6b4f; }\n"
                     "span.fe { font-size: 8pt; color: #b23a2e; }\n"
                     "table.years { width: 100%; }\n"
                     "table.years td { text-align: center; padding: 2px 1px; }\n"
                     "</style>\n";

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct Day {
    int month, day, weekday;
    int lunarMonth;
    QString monthName, dayName;
    int monthDays;
    QString term;
    QStringList festivals;
};

Day dayOf(const QJsonArray &a)
{
    Day d;
    d.month = a.at(0).toInt();
    d.day = a.at(1).toInt();
    d.weekday = a.at(2).toInt();
    d.lunarMonth = a.at(3).toInt();
    d.monthName = a.at(4).toString();
    d.dayName = a.at(5).toString();
    d.monthDays = a.at(6).toInt();
    d.term = a.at(7).toString();
    for (const QJsonValue &f : a.at(8).toArray())
        d.festivals << f.toString();
    return d;
}

QStringList festivalsOf(const Day &d, int year)
{
    QStringList names;
    for (const ModernDay &m : kModernDays) {
        if (m.month == d.month && m.day == d.day && year >= m.from)
            names << s(m.name);
    }
    return d.festivals + names;
}

QString cellOf(const Day &d, int year)
{
    const bool weekend = d.weekday == 0 || d.weekday == 6;
    // The lines under the date: the lunar day (the first day of a lunar month shows the month
    // and whether it is long, 大, or short, 小), the solar term, the festivals.
    QList<std::pair<QString, QString>> lines; // class, text
    if (d.monthDays > 0)
        lines.append({QStringLiteral("lm"), d.monthName + (d.monthDays == 30 ? s("大") : s("小"))});
    else
        lines.append({QStringLiteral("ld"), d.dayName});
    if (!d.term.isEmpty())
        lines.append({QStringLiteral("jq"), d.term});
    for (const QString &f : festivalsOf(d, year))
        lines.append({QStringLiteral("fe"), f});
    QString html = QStringLiteral("<td id=\"d%1%2\"><span class=\"%3\">%4<br/></span>")
                       .arg(d.month, 2, 10, QLatin1Char('0'))
                       .arg(d.day, 2, 10, QLatin1Char('0'))
                       .arg(weekend ? QStringLiteral("gw") : QStringLiteral("gd"))
                       .arg(d.day);
    // Each line break stands inside the small span of its line: outside it, it would take the
    // page's larger size and push that line lower than in a cell of one line fewer, so that the
    // lunar days of a week would not line up.
    for (qsizetype i = 0; i < lines.size(); ++i)
        html += QStringLiteral("<span class=\"%1\">%2%3</span>")
                    .arg(lines[i].first, PageWriter::escape(lines[i].second),
                         i + 1 < lines.size() ? QStringLiteral("<br/>") : QString());
    return html + QStringLiteral("</td>");
}

QString monthTable(const QList<Day> &days, int year)
{
    QString html = QStringLiteral(
        "<table class=\"cal\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">\n<tr>");
    for (int w = 0; w < 7; ++w)
        html += QStringLiteral("<th width=\"14%\"%1>%2</th>")
                    .arg(w == 0 || w == 6 ? QStringLiteral(" class=\"we\"") : QString(),
                         s(kWeekdays[w]));
    html += QStringLiteral("</tr>\n<tr>");
    int column = days.first().weekday;
    for (int i = 0; i < column; ++i)
        html += QStringLiteral("<td></td>");
    for (const Day &d : days) {
        if (column == 7) {
            html += QStringLiteral("</tr>\n<tr>");
            column = 0;
        }
        html += cellOf(d, year);
        ++column;
    }
    for (; column < 7; ++column)
        html += QStringLiteral("<td></td>");
    return html + QStringLiteral("</tr>\n</table>\n");
}

QString lunarDateOf(const Day &d)
{
    return d.monthName + d.dayName;
}

QString yearPage(int year, const QJsonArray &lunarYears, const QList<Day> &days, int first,
                 int last, const QString &sourceNote)
{
    QString html;
    html += QStringLiteral("<p class=\"c\"><a href=\"../wnl.htm\">万年历·年份索引</a>");
    if (year > first)
        html += QStringLiteral("　<a href=\"%1.htm\">上一年（%1年）</a>").arg(year - 1);
    if (year < last)
        html += QStringLiteral("　<a href=\"%1.htm\">下一年（%1年）</a>").arg(year + 1);
    html += QStringLiteral("</p>\n<h1>公元%1年</h1>\n<p class=\"c\">").arg(year);
    QStringList spans;
    for (const QJsonValue &v : lunarYears) {
        const QJsonObject y = v.toObject();
        const QStringList md = y.value(QStringLiteral("from")).toString().split(QLatin1Char('-'));
        const QString when =
            md.value(0) == QLatin1String("1") && md.value(1) == QLatin1String("1")
                ? s("1月1日起")
                : QStringLiteral("%1月%2日（春节）起").arg(md.value(0), md.value(1));
        spans << QStringLiteral("%1为农历%2年（%3年）")
                     .arg(when, y.value(QStringLiteral("ganzhi")).toString(),
                          y.value(QStringLiteral("animal")).toString());
    }
    html += PageWriter::escape(spans.join(s("；"))) + QStringLiteral("。</p>\n<p class=\"c\">");
    for (int m = 1; m <= 12; ++m)
        html += QStringLiteral("<a href=\"#m%1\">%1月</a> ").arg(m);
    html += QStringLiteral("</p>\n");
    for (int m = 1; m <= 12; ++m) {
        QList<Day> month;
        for (const Day &d : days) {
            if (d.month == m)
                month << d;
        }
        if (month.isEmpty())
            continue;
        // The view keeps a heading's size for a span inside it: the lunar months go below.
        html += QStringLiteral("<h2><a name=\"m%1\"></a>%2</h2>\n<p class=\"note\" "
                               "style=\"margin-top: 0px; margin-bottom: 2px;\">农历%3至%4</p>\n")
                    .arg(m)
                    .arg(s(kMonths[m - 1]), PageWriter::escape(lunarDateOf(month.first())),
                         PageWriter::escape(lunarDateOf(month.last())));
        html += monthTable(month, year);
    }
    html += sourceNote;
    return html;
}

QString packageVersion(const QString &nodeModules, const QString &package)
{
    QFile file(QDir(nodeModules).filePath(package + QStringLiteral("/package.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QStringLiteral("version"))
        .toString();
}
} // namespace

bool writeCalendarPages(const CalendarPagesInput &input, QTextStream &report, QString *error)
{
    QByteArray json;
    if (!runNodeScript(
            QDir(input.scriptDir).filePath(QStringLiteral("calendar.js")),
            {input.nodeModules, QString::number(input.first), QString::number(input.last)}, &json,
            error))
        return false;
    QJsonParseError parseError;
    const QJsonArray years = QJsonDocument::fromJson(json, &parseError).array();
    if (parseError.error != QJsonParseError::NoError ||
        years.size() != input.last - input.first + 1) {
        *error = QStringLiteral("calendar.js gave no calendar: %1").arg(parseError.errorString());
        return false;
    }
    const QString version = packageVersion(input.nodeModules, QStringLiteral("lunar-javascript"));
    const QString sourceNote =
        QStringLiteral(
            "<p class=\"src\">农历日期和二十四节气由 lunar-javascript %1"
            "（MIT 许可）按天文算法推算，以北京时间为准。现代节日只标在设立之后的年份。</p>\n")
            .arg(version.toHtmlEscaped());

    QString index;
    index += QStringLiteral(
                 "<h1>万年历</h1>\n<p>公元%1年至%2年，每年一页：逐月按星期排列，每天注明农历日期；"
                 "农历每月初一处标出月名和大小（大月三十天，小月二十九天），闰月标“闰”。"
                 "<span style=\"color: #2e6b4f;\">绿字</span>为二十四节气，"
                 "<span style=\"color: #b23a2e;\">红字</span>为节日。"
                 "农历年的干支和生肖从春节换起，下表所注是该年春节以后的农历年。</p>\n")
                 .arg(input.first)
                 .arg(input.last);
    // At the full width the ten columns overrun the view by the scroll bar and bring up a
    // horizontal one.
    index += QStringLiteral(
        "<table class=\"years\" width=\"98%\" cellspacing=\"0\" cellpadding=\"2\">\n");
    int cells = 0;
    for (const QJsonValue &v : years) {
        const QJsonObject y = v.toObject();
        const int year = y.value(QStringLiteral("year")).toInt();
        const QJsonArray lunarYears = y.value(QStringLiteral("lunarYears")).toArray();
        QList<Day> days;
        for (const QJsonValue &d : y.value(QStringLiteral("days")).toArray())
            days << dayOf(d.toArray());
        if (days.size() < 365 || lunarYears.isEmpty()) {
            *error = QStringLiteral("calendar.js gave an incomplete year %1").arg(year);
            return false;
        }
        PageWriter page(QStringLiteral("%1年万年历").arg(year), QStringLiteral("../style.css"),
                        s(kStyle));
        page.add(yearPage(year, lunarYears, days, input.first, input.last, sourceNote));
        if (!page.save(QDir(input.fuluDir).filePath(QStringLiteral("wnl/%1.htm").arg(year)), error))
            return false;

        if (cells % 10 == 0)
            index += QStringLiteral("<tr>");
        const QJsonObject newYear = lunarYears.last().toObject();
        index += QStringLiteral(
                     "<td><a href=\"wnl/%1.htm\">%1</a><br/><span class=\"small\">%2%3</span></td>")
                     .arg(year)
                     .arg(newYear.value(QStringLiteral("ganzhi")).toString(),
                          newYear.value(QStringLiteral("animal")).toString());
        if (++cells % 10 == 0)
            index += QStringLiteral("</tr>\n");
    }
    if (cells % 10 != 0) {
        for (; cells % 10 != 0; ++cells)
            index += QStringLiteral("<td></td>");
        index += QStringLiteral("</tr>\n");
    }
    index += QStringLiteral("</table>\n") + sourceNote;
    PageWriter page(s("万年历"), QStringLiteral("style.css"), s(kStyle));
    page.add(index);
    if (!page.save(QDir(input.fuluDir).filePath(QStringLiteral("wnl.htm")), error))
        return false;
    report << "calendar: " << years.size() << " years, " << input.first << "-" << input.last
           << ", from lunar-javascript " << version << "\n";
    return true;
}
