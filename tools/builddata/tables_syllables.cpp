// The pinyin index tables.
//
// 107, the syllables the index offers under each initial:
//   "@a@a ai an ang ao @b@ba bai … @zh@zha … zhuo @"
// 102 and 104, the two halves of one table of every syllable's characters, most common first:
//   102: " a 啊阿呵… ai 爱哀… … pu 普铺… "
//   104: "qi 起其七… qia 恰… … zuo 做作坐… \t"

#include "tablebuilders.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace
{

// The initials in the index's order, each with the syllables offered under it: every syllable
// that has characters, in alphabetical order (ü after u). Only the keys that are no Mandarin
// syllables (fui, zo, uu; see data/syllables.txt) are not offered.
const char *const syllableGroups[][2] = {
    {"a", "a ai an ang ao"},
    {"b", "ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu"},
    {"c", "ca cai can cang cao ce cen ceng ci cong cou cu cuan cui cun cuo"},
    {"d", "da dai dan dang dao de dei deng di dia dian diao die ding diu dong dou du duan dui "
          "dun duo"},
    {"e", "e ei en eng er"},
    {"f", "fa fan fang fei fen feng fo fou fu"},
    {"g", "ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo"},
    {"h", "ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo"},
    {"j", "ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun"},
    {"k", "ka kai kan kang kao ke kei ken keng kong kou ku kua kuai kuan kuang kui kun kuo"},
    {"l", "la lai lan lang lao le lei len leng li lia lian liang liao lie lin ling liu lo long "
          "lou lu lü luan lüe lun luo"},
    {"m", "m ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu"},
    {"n", "n na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nou "
          "nu nü nuan nüe nuo"},
    {"o", "o ou"},
    {"p", "pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu"},
    {"q", "qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun"},
    {"r", "ran rang rao re ren reng ri rong rou ru ruan rui run ruo"},
    {"s", "sa sai san sang sao se sen seng si song sou su suan sui sun suo"},
    {"t", "ta tai tan tang tao te tei teng ti tian tiao tie ting tong tou tu tuan tui tun tuo"},
    {"w", "wa wai wan wang wei wen weng wo wu"},
    {"x", "xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun"},
    {"y", "ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun"},
    {"z", "za zai zan zang zao ze zei zen zeng zi zong zou zu zuan zui zun zuo"},
    {"ch", "cha chai chan chang chao che chen cheng chi chong chou chu chua chuai chuan chuang "
           "chui chun chuo"},
    {"sh", "sha shai shan shang shao she shei shen sheng shi shou shu shua shuai shuan shuang "
           "shui shun shuo"},
    {"zh", "zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong zhou zhu zhua zhuai zhuan "
           "zhuang zhui zhun zhuo"},
};

// Every key of the syllable character table, in order; the first 256 make the first half.
const char *const characterKeys =
    "a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can "
    "cang cao ce cen ceng cha chai chan chang chao che chen cheng chi chong chou chu chua chuai "
    "chuan chuang chui chun chuo ci cong cou cu cuan cui cun cuo da dai dan dang dao de dei deng "
    "di dia dian diao die ding diu dong dou du duan dui dun duo e ei en eng er fa fan fang fei "
    "fen feng fo fou fu fui ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang "
    "gui gun guo ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo "
    "ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun ka kai kan kang kao ke kei ken "
    "keng kong kou ku kua kuai kuan kuang kui kun kuo la lai lan lang lao le lei len leng li lia "
    "lian liang liao lie lin ling liu lo long lou lu luan lue lun luo lv m ma mai man mang mao me "
    "mei men meng mi mian miao mie min ming miu mo mou mu n na nai nan nang nao ne nei nen neng "
    "ni nian niang niao nie nin ning niu nong nou nu nuan nue nuo nv nve o ou pa pai pan pang pao "
    "pei pen peng pi pian piao pie pin ping po pou pu "
    "qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun ran rang rao re ren reng ri "
    "rong rou ru ruan rui run ruo sa sai san sang sao se sen seng sha shai shan shang shao she "
    "shei shen sheng shi shou shu shua shuai shuan shuang shui shun shuo si song sou su suan sui "
    "sun suo ta tai tan tang tao te tei teng ti tian tiao tie ting tong tou tu tuan tui tun tuo "
    "uu wa wai wan wang wei wen weng wo wu xi xia xian xiang xiao xie xin xing xiong xiu xu xuan "
    "xue xun ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun za zai zan zang zao ze "
    "zei zen zeng zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong zhou zhu zhua zhuai "
    "zhuan zhuang zhui zhun zhuo zi zo zong zou zu zuan zui zun zuo";
constexpr int firstHalfKeys = 256;

// The keys a reading files a character under. ü is written v, but the table has "lue" and
// "nue" for lüe and nüe (and "nve" as well); the nasal ńg is the syllable ń.
QStringList keysOf(const QString &reading)
{
    const QString plain = plainSyllable(reading);
    if (plain == QLatin1String("lve"))
        return {QStringLiteral("lue")};
    if (plain == QLatin1String("nve"))
        return {QStringLiteral("nue"), QStringLiteral("nve")};
    if (plain == QLatin1String("ng"))
        return {QStringLiteral("n")};
    return {plain};
}

QString syllableList()
{
    QString text;
    for (const auto &group : syllableGroups) {
        text += u'@' + QLatin1String(group[0]) + u'@';
        for (const QString &s : QString::fromUtf8(group[1]).split(u' '))
            text += s + u' ';
    }
    return text + u'@';
}

} // namespace

bool buildSyllableTables(const BuildContext &context, const TableSources &sources, TableSet *tables,
                         QString *error)
{
    const QString list = syllableList();
    tables->texts.insert(107, list);

    const QStringList keys = QString::fromLatin1(characterKeys).split(u' ');
    QHash<QString, QList<char16_t>> runs;
    // For ordering: how often a character is read with the syllable the key stands for.
    QHash<QString, double> weight;
    auto add = [&](const QString &key, char16_t c, const QString &reading) {
        QList<char16_t> &run = runs[key];
        if (!run.contains(c)) {
            run.append(c);
            weight.insert(QString(QChar(c)) + key,
                          sources.syllableWeight(c, plainSyllable(reading)));
        }
    };
    for (const char16_t c : sources.characters) {
        // A character stands under its main reading too, wherever that comes from.
        QStringList readings = sources.readings.value(c);
        const QString main = sources.mainReading.value(c);
        if (!main.isEmpty() && !readings.contains(main) && !readings.contains(withScriptG(main)))
            readings.append(main);
        for (const QString &r : std::as_const(readings)) {
            for (const QString &key : keysOf(r))
                add(key, c, r);
        }
    }
    // Keys that no reading of the main source fills take Unihan's readings.
    int fromUnihan = 0;
    for (const QString &key : keys) {
        if (!runs.value(key).isEmpty())
            continue;
        for (const char16_t c : sources.characters) {
            for (const QString &r : sources.unihanReadings.value(c)) {
                if (keysOf(r).contains(key)) {
                    add(key, c, r);
                    ++fromUnihan;
                }
            }
        }
    }
    // What is left is named in the reviewed list, each with its reason.
    QList<QStringList> rows;
    if (!readReviewed(QStringLiteral("syllables.txt"), &rows, error))
        return false;
    for (const QStringList &row : rows) {
        if (row.size() < 3 || !keys.contains(row.at(0)) || row.at(1).size() != 1 ||
            !isBmpIdeograph(row.at(1).at(0).unicode())) {
            *error = QStringLiteral("syllables.txt: bad entry %1").arg(row.join(u'\t'));
            return false;
        }
        add(row.at(0), row.at(1).at(0).unicode(), row.at(0));
    }

    QString halves[2] = {QStringLiteral(" "), QString()};
    int placed = 0;
    QSet<char16_t> distinct;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString &key = keys.at(i);
        QList<char16_t> run = runs.value(key);
        if (run.isEmpty()) {
            *error = QStringLiteral("no character is read %1").arg(key);
            return false;
        }
        std::stable_sort(run.begin(), run.end(), [&](char16_t a, char16_t b) {
            const double wa = weight.value(QString(QChar(a)) + key);
            const double wb = weight.value(QString(QChar(b)) + key);
            if (wa != wb)
                return wa > wb;
            const double fa = sources.frequency.value(a), fb = sources.frequency.value(b);
            return fa != fb ? fa > fb : a < b;
        });
        QString &half = halves[i < firstHalfKeys ? 0 : 1];
        half += key + u' ';
        for (const char16_t c : run) {
            half += QChar(c);
            distinct.insert(c);
        }
        half += u' ';
        placed += int(run.size());
    }
    // Every key must be reachable from the index: a key that no listed syllable finds hides its
    // characters from the reader.
    QSet<QString> offered = {QStringLiteral("fui"), QStringLiteral("zo"), QStringLiteral("uu")};
    for (const auto &group : syllableGroups) {
        for (QString s : QString::fromUtf8(group[1]).split(u' ')) {
            s.replace(u'ü', u'v');
            if (s == QLatin1String("lve") || s == QLatin1String("nve"))
                s[1] = u'u';
            offered.insert(s);
        }
    }
    for (const QString &key : keys) {
        if (!offered.contains(key) && key != QLatin1String("nve")) {
            *error = QStringLiteral("the pinyin index offers no syllable for the key %1").arg(key);
            return false;
        }
    }
    halves[1] += u'\t';
    tables->texts.insert(102, halves[0]);
    tables->texts.insert(104, halves[1]);

    QTextStream &r = *context.report;
    r << "  107 syllable list: " << list.count(u' ') << " syllables, " << list.size()
      << " code units\n";
    r << "  102+104 syllable characters: " << keys.size() << " keys, " << placed << " characters ("
      << distinct.size() << " distinct, " << fromUnihan << " from Unihan, " << rows.size()
      << " reviewed), " << halves[0].size() << " + " << halves[1].size() << " code units\n";
    return true;
}
