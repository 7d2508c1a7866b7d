#include "codepages.h"

#include "mocatalog.h"
#include "nodescript.h"
#include "pagewriter.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

namespace
{
struct OwnName {
    const char *code;
    const char *name;
};

// Regions that libphonenumber dials but ISO 3166-1 does not list.
const OwnName kOwnRegions[] = {
    {"AC", "阿森松岛"},          // part of Saint Helena, Ascension and Tristan da Cunha
    {"TA", "特里斯坦-达库尼亚"}, // likewise
    {"XK", "科索沃"},            // a user-assigned code, not in the standard
};

// The mainland's usual names for the special administrative regions and for Taiwan, in place of
// iso-codes' "香港", "澳门" and "中国台湾省".
const OwnName kChinaRegions[] = {
    {"HK", "中国香港"},
    {"MO", "中国澳门"},
    {"TW", "中国台湾"},
};

// The short standard Chinese names where iso-codes' zh_CN catalogue gives a long formal name
// beside the short ones of every other country (大韩民国, 伊朗伊斯兰共和国), another region's
// form of the name (瓜地马拉, 博兹瓦那), or a misspelling (柬埔塞, 马尔他, 梵地冈). Written from
// the names the mainland's foreign ministry and atlases use.
const OwnName kShortRegions[] = {
    {"BD", "孟加拉国"},     // the country's own short name has 国: 孟加拉 is the region
    {"BL", "圣巴泰勒米"},   // the island group's name, as its neighbours 圣马丁
    {"BO", "玻利维亚"},     // formal name 多民族玻利维亚国
    {"BQ", "荷兰加勒比区"}, // Bonaire, Sint Eustatius and Saba together
    {"BW", "博茨瓦纳"},     // 博兹瓦那 is the Taiwan form
    {"CD", "刚果（金）"},   // the two Congos told apart by their capitals
    {"CG", "刚果（布）"},
    {"DO", "多米尼加"}, // beside 多米尼克 (Dominica)
    // The name the mainland uses first.
    {"FK", "马尔维纳斯群岛（福克兰群岛）"},
    {"GT", "危地马拉"},       // 瓜地马拉 is the Taiwan form
    {"IM", "马恩岛"},         // the usual name; 曼岛 is rare
    {"IR", "伊朗"},           // formal name 伊朗伊斯兰共和国
    {"KG", "吉尔吉斯斯坦"},   // the catalogue drops a 斯
    {"KH", "柬埔寨"},         // the catalogue writes 柬埔塞
    {"KP", "朝鲜"},           // formal name 朝鲜民主主义人民共和国
    {"KR", "韩国"},           // formal name 大韩民国
    {"LA", "老挝"},           // formal name 老挝人民民主共和国
    {"LC", "圣卢西亚"},       // 圣路西亚 is the Taiwan form
    {"MD", "摩尔多瓦"},       // formal name 摩尔多瓦共和国
    {"MS", "蒙特塞拉特"},     // the usual name of the island
    {"MT", "马耳他"},         // the catalogue writes 马尔他
    {"PF", "法属波利尼西亚"}, // the catalogue writes 玻利尼西亚
    {"SH", "圣赫勒拿"},       // Ascension and Tristan da Cunha have rows of their own
    {"SJ", "斯瓦尔巴和扬马延"},
    {"SM", "圣马力诺"}, // the catalogue adds 市
    {"SY", "叙利亚"},   // formal name 阿拉伯叙利亚共和国
    {"VA", "梵蒂冈"},   // the catalogue writes 梵地冈
    {"VE", "委内瑞拉"}, // formal name 委内瑞拉玻利瓦尔共和国
};

// Chinese names of iso-codes' zh_CN catalogue that name the wrong thing (COU as 以太坊, BOV as a
// language), another country's form of the name (肯亚, 约丹, 巴西瑞尔), a name cut short (欧洲货币
// 合成单), or a name with Western brackets and blanks in Chinese text.
const OwnName kOwnCurrencies[] = {
    {"AED", "阿联酋迪拉姆"},
    {"BOB", "玻利维亚诺"},
    {"LRD", "利比里亚元"},
    {"MKD", "马其顿第纳尔"},
    {"USN", "美元（次日）"},
    {"UYI", "乌拉圭指数单位（UI）"},
    {"XAF", "中非法郎"},
    {"XBA", "欧洲货币合成单位（EURCO）"},
    {"XBB", "欧洲货币单位（E.M.U.-6）"},
    {"XBC", "欧洲记账单位9（E.U.A.-9）"},
    {"XBD", "欧洲记账单位17（E.U.A.-17）"},
    {"XOF", "西非法郎"},
    {"XPF", "太平洋法郎"},
    {"XUA", "非洲开发银行记账单位"},
    {"BOV", "玻利维亚资金单位（Mvdol）"},
    {"BRL", "巴西雷亚尔"},
    {"CLF", "智利发展单位"},
    {"COU", "哥伦比亚实际价值单位"},
    {"IDR", "印度尼西亚卢比（印尼盾）"},
    {"ILS", "新以色列谢克尔"},
    {"JOD", "约旦第纳尔"},
    {"KES", "肯尼亚先令"},
    {"KPW", "朝鲜圆"},
    {"KRW", "韩圆"},
    {"MXV", "墨西哥投资单位（UDI）"},
    {"THB", "泰铢"},
    {"TWD", "新台币"},
    {"VND", "越南盾"},
    {"XPT", "铂"},
};

QString own(const OwnName *table, size_t count, const QString &code)
{
    for (size_t i = 0; i < count; ++i) {
        if (code == QLatin1String(table[i].code))
            return QString::fromUtf8(table[i].name);
    }
    return {};
}

bool readJson(const QString &path, const QString &key, QJsonArray *out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *out = QJsonDocument::fromJson(file.readAll()).object().value(key).toArray();
    if (out->isEmpty()) {
        *error = QStringLiteral("%1 holds no %2 list").arg(path, key);
        return false;
    }
    return true;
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

QString row(int index, const QStringList &cells, const QStringList &classes)
{
    QString html = index % 2 ? QStringLiteral("<tr class=\"alt\">") : QStringLiteral("<tr>");
    for (int i = 0; i < cells.size(); ++i) {
        const QString cls = classes.value(i);
        html += (cls.isEmpty() ? QStringLiteral("<td>")
                               : QStringLiteral("<td class=\"%1\">").arg(cls)) +
                PageWriter::escape(cells[i]) + QStringLiteral("</td>");
    }
    return html + QStringLiteral("</tr>\n");
}

bool writeCallingCodes(const CodePagesInput &input, QTextStream &report, QString *error)
{
    QByteArray json;
    if (!runNodeScript(QDir(input.scriptDir).filePath(QStringLiteral("phonecodes.js")),
                       {input.nodeModules}, &json, error))
        return false;
    const QJsonObject codes = QJsonDocument::fromJson(json).object();
    const QJsonObject regions = codes.value(QStringLiteral("regions")).toObject();
    if (regions.size() < 200) {
        *error = QStringLiteral("phonecodes.js gave %1 regions").arg(regions.size());
        return false;
    }
    QJsonArray countries;
    if (!readJson(QDir(input.isoCodesDir).filePath(QStringLiteral("iso_3166-1.json")),
                  QStringLiteral("3166-1"), &countries, error))
        return false;
    MoCatalog names;
    if (!names.load(
            QDir(input.localeDir).filePath(QStringLiteral("zh_CN/LC_MESSAGES/iso_3166-1.mo")),
            error))
        return false;
    // The common name where the standard has one (South Korea, Iran), so that the English
    // column too gives short names only.
    QHash<QString, QString> english;
    for (const QJsonValue &v : countries) {
        const QJsonObject c = v.toObject();
        const QString common = c.value(QStringLiteral("common_name")).toString();
        english.insert(c.value(QStringLiteral("alpha_2")).toString(),
                       common.isEmpty() ? c.value(QStringLiteral("name")).toString() : common);
    }
    QHash<QString, QString> officialEnglish;
    for (const QJsonValue &v : countries) {
        const QJsonObject c = v.toObject();
        officialEnglish.insert(c.value(QStringLiteral("alpha_2")).toString(),
                               c.value(QStringLiteral("name")).toString());
    }

    struct Entry {
        int code;
        QString region, chinese, english;
    };
    QList<Entry> entries;
    int ownNames = 0;
    for (auto it = regions.begin(); it != regions.end(); ++it) {
        Entry e{it.value().toInt(), it.key(), {}, english.value(it.key())};
        e.chinese = own(kChinaRegions, std::size(kChinaRegions), e.region);
        if (e.chinese.isEmpty())
            e.chinese = own(kShortRegions, std::size(kShortRegions), e.region);
        if (e.chinese.isEmpty() && !e.english.isEmpty())
            e.chinese = names.translate(officialEnglish.value(e.region));
        if (e.chinese.isEmpty()) {
            e.chinese = own(kOwnRegions, std::size(kOwnRegions), e.region);
            ++ownNames;
        }
        if (e.chinese.isEmpty()) {
            *error = QStringLiteral("no name for the calling region %1").arg(e.region);
            return false;
        }
        entries << e;
    }
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (a.code != b.code)
            return a.code < b.code;
        return collator.compare(a.chinese, b.chinese) < 0;
    });

    const QString version =
        packageVersion(input.nodeModules, QStringLiteral("google-libphonenumber"));
    PageWriter page(QStringLiteral("国际电话区号"), QStringLiteral("style.css"));
    page.add(QStringLiteral(
        "<h1>国际电话区号</h1>\n"
        "<p>从中国大陆往境外打电话，先拨国际冠字 00，再拨对方的国家或地区代码，然后是对方的区号"
        "和电话号码；多数国家区号前用于国内长途的 0 这时不拨。从境外往中国大陆打，拨对方所在地的"
        "国际冠字，再拨 86 和去掉"
        "开头 0 的区号。例如北京的 010-1234 5678，从境外拨作 +86 10 1234 5678；手机号码则直接"
        "接在 86 之后。号码前的“+”代表所在地的国际冠字。</p>\n"
        "<p>下表按代码排列。几个国家或地区共用一个代码时（如 1 和 7），再按号码的前几位区分。</p>\n"
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n"
        "<tr><th>代码</th><th>国家或地区</th><th>英文名称</th><th>ISO</th></tr>\n"));
    int i = 0;
    for (const Entry &e : entries)
        page.add(row(i++,
                     {QStringLiteral("+%1").arg(e.code), e.chinese,
                      e.english.isEmpty() ? QStringLiteral("—") : e.english, e.region},
                     {QStringLiteral("num"), {}, QStringLiteral("small"), QStringLiteral("c")}));
    QStringList global;
    for (const QJsonValue &v : codes.value(QStringLiteral("nonGeographic")).toArray())
        global << QStringLiteral("+%1").arg(v.toInt());
    page.add(QStringLiteral("</table>\n<p>另有不属于任何国家或地区的全球业务代码（国际免费电话、"
                            "卫星电话等）：%1。</p>\n")
                 .arg(PageWriter::escape(global.join(QStringLiteral("、")))));
    page.add(QStringLiteral(
                 "<p class=\"src\">代码据 Google libphonenumber 的号码元数据"
                 "（npm 包 google-libphonenumber %1，Apache-2.0 许可）；国家和地区的中文名称据 "
                 "Debian iso-codes 软件包的 ISO 3166-1 简体中文译名（LGPL-2.1 许可），"
                 "一律用简称，写法与大陆通行写法不同的按通行写法改正；香港、澳门、台湾按大陆"
                 "通行写法，阿森松岛、特里斯坦-达库尼亚和科索沃不在该标准中，由本词典补入。"
                 "</p>\n")
                 .arg(PageWriter::escape(version)));
    if (!page.save(QDir(input.fuluDir).filePath(QStringLiteral("dhqh.htm")), error))
        return false;
    report << "calling codes: " << entries.size() << " regions (" << ownNames
           << " named by us), from google-libphonenumber " << version << "\n";
    return true;
}

bool writeCurrencies(const CodePagesInput &input, QTextStream &report, QString *error)
{
    QJsonArray currencies;
    if (!readJson(QDir(input.isoCodesDir).filePath(QStringLiteral("iso_4217.json")),
                  QStringLiteral("4217"), &currencies, error))
        return false;
    MoCatalog names;
    if (!names.load(QDir(input.localeDir).filePath(QStringLiteral("zh_CN/LC_MESSAGES/iso_4217.mo")),
                    error))
        return false;
    PageWriter page(QStringLiteral("世界货币名称"), QStringLiteral("style.css"));
    page.add(QStringLiteral(
        "<h1>世界货币名称</h1>\n"
        "<p>国际标准 ISO 4217 给每种货币一个三个字母的代码和一个三位数字代码，银行、外汇牌价和"
        "机票上都用它。字母代码的前两位多是国家或地区的代码，第三位多取货币名称的首字母，如人民币"
        "为 CNY，美元为 USD。以 X "
        "开头的代码不属于某一国家，如黄金（XAU）、特别提款权（XDR）。</p>\n"
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n"
        "<tr><th>代码</th><th>数字</th><th>中文名称</th><th>英文名称</th></tr>\n"));
    int i = 0, corrected = 0, left = 0;
    for (const QJsonValue &v : currencies) {
        const QJsonObject c = v.toObject();
        const QString code = c.value(QStringLiteral("alpha_3")).toString();
        const QString english = c.value(QStringLiteral("name")).toString();
        // The code for tests and the one for no currency at all name no money.
        if (code == QLatin1String("XTS") || code == QLatin1String("XXX")) {
            ++left;
            continue;
        }
        QString chinese = own(kOwnCurrencies, std::size(kOwnCurrencies), code);
        if (chinese.isEmpty())
            chinese = names.translate(english);
        else
            ++corrected;
        page.add(row(i++, {code, c.value(QStringLiteral("numeric")).toString(), chinese, english},
                     {QStringLiteral("c"), QStringLiteral("c"), {}, QStringLiteral("small")}));
    }
    page.add(
        QStringLiteral(
            "</table>\n<p class=\"src\">代码和名称据 Debian iso-codes 软件包的 "
            "ISO 4217 数据及其简体中文译名（LGPL-2.1 许可）；译名有误的 %1 种由本词典改正。</p>\n")
            .arg(corrected));
    if (!page.save(QDir(input.fuluDir).filePath(QStringLiteral("huobi.htm")), error))
        return false;
    report << "currencies: " << currencies.size() - left << " (" << corrected
           << " names corrected, " << left << " codes that name no currency left out)\n";
    return true;
}
} // namespace

bool writeCodePages(const CodePagesInput &input, QTextStream &report, QString *error)
{
    return writeCallingCodes(input, report, error) && writeCurrencies(input, report, error);
}
