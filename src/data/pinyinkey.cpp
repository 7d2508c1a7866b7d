#include "pinyinkey.h"

#include <QSet>

namespace
{

// Every syllable of Mandarin as a standard dictionary spells it, ü written v.
const char kSyllables[] =
    "a ai an ang ao "
    "ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu "
    "ca cai can cang cao ce cen ceng cha chai chan chang chao che chen cheng chi chong chou chu "
    "chua chuai chuan chuang chui chun chuo ci cong cou cu cuan cui cun cuo "
    "da dai dan dang dao de dei den deng di dia dian diao die ding diu dong dou du duan dui dun "
    "duo "
    "e ei en eng er "
    "fa fan fang fei fen feng fiao fo fou fu "
    "ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo "
    "ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo "
    "ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun "
    "ka kai kan kang kao ke kei ken keng kong kou ku kua kuai kuan kuang kui kun kuo "
    "la lai lan lang lao le lei leng li lia lian liang liao lie lin ling liu lo long lou lu luan "
    "lun luo lv lve "
    "ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu "
    "na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nou nu nuan nun "
    "nuo nv nve "
    "o ou "
    "pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu "
    "qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun "
    "ran rang rao re ren reng ri rong rou ru rua ruan rui run ruo "
    "sa sai san sang sao se sen seng sha shai shan shang shao she shei shen sheng shi shou shu "
    "shua shuai shuan shuang shui shun shuo si song sou su suan sui sun suo "
    "ta tai tan tang tao te tei teng ti tian tiao tie ting tong tou tu tuan tui tun tuo "
    "wa wai wan wang wei wen weng wo wu "
    "xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun "
    "ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun "
    "za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong "
    "zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo "
    "m n ng hm hng";

const QSet<QString> &syllables()
{
    static const QSet<QString> all = [] {
        QSet<QString> s;
        for (const QString &syllable :
             QString::fromLatin1(kSyllables).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            s.insert(syllable);
        return s;
    }();
    return all;
}

int toneOfMark(char16_t mark)
{
    switch (mark) {
    case 0x0304: // macron
        return 1;
    case 0x0301: // acute
        return 2;
    case 0x030C: // caron
    case 0x0306: // breve, which some texts print for the caron
        return 3;
    case 0x0300: // grave
        return 4;
    default:
        return 0;
    }
}

bool isLower(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

bool isUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

} // namespace

namespace PinyinKey
{

bool isSyllable(QStringView letters)
{
    return syllables().contains(letters.toString());
}

// j, q, x and y write ü as u, so their v is read as the u it means; after l and n, u before e can
// only be ü.
QString standardSpelling(const QString &letters)
{
    QString s = letters;
    if (s.size() >= 2 && s.at(1) == QLatin1Char('v') && QStringLiteral("jqxy").contains(s.at(0)))
        s[1] = QLatin1Char('u');
    else if (s == QLatin1String("lue") || s == QLatin1String("nue"))
        s[1] = QLatin1Char('v');
    return s;
}

QString plainLetters(const QString &text, QList<int> *tones)
{
    QString out;
    out.reserve(text.size());
    if (tones)
        tones->clear();
    auto append = [&](QChar c) {
        out += c;
        if (tones)
            tones->append(0);
    };
    for (const QChar c : text) {
        if (c.unicode() == 0x0261) { // ɡ, the script g of dictionaries
            append(QLatin1Char('g'));
            continue;
        }
        // Only letters of the Latin blocks are taken apart: a compatibility ideograph would be
        // changed into another character.
        const QString parts =
            c.unicode() < 0x2000 || (c.unicode() >= 0x1E00 && c.unicode() < 0x1F00)
                ? QString(c).normalized(QString::NormalizationForm_D)
                : QString(c);
        for (const QChar p : parts) {
            if (const int tone = toneOfMark(p.unicode())) {
                if (tones && !out.isEmpty())
                    tones->last() = tone;
                continue;
            }
            if (p.unicode() == 0x0308) { // diaeresis: ü is v
                if (!out.isEmpty() &&
                    (out.back() == QLatin1Char('u') || out.back() == QLatin1Char('U')))
                    out.back() =
                        out.back() == QLatin1Char('u') ? QLatin1Char('v') : QLatin1Char('V');
                continue;
            }
            if (p.unicode() == 0x0302) // circumflex: ê is e
                continue;
            append(p);
        }
    }
    return out;
}

QString ofReading(const QString &reading)
{
    QList<int> tones;
    const QString plain = plainLetters(reading, &tones);
    QStringList tokens;
    // A run of lower-case letters is a syllable, or something that is not pinyin; a run of
    // capitals is a word's Latin letters ("OK"), even where it touches a syllable ("Qzhènɡ").
    for (qsizetype i = 0; i < plain.size();) {
        const QChar c = plain.at(i);
        if (!isLower(c) && !isUpper(c)) {
            ++i;
            continue;
        }
        const bool capitals = isUpper(c);
        qsizetype end = i;
        int tone = 0;
        while (end < plain.size() && (capitals ? isUpper(plain.at(end)) : isLower(plain.at(end)))) {
            tone = tones.at(end) ? tones.at(end) : tone;
            ++end;
        }
        const QString letters = standardSpelling(plain.mid(i, end - i).toLower());
        if (!capitals && isSyllable(letters))
            tokens << letters + QString::number(tone ? tone : 5);
        else
            tokens << QLatin1Char('#') + letters;
        i = end;
    }
    if (tokens.isEmpty())
        return QString();
    return QLatin1Char(' ') + tokens.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

QString markedSyllable(const QString &letters, int tone)
{
    QString s = letters;
    qsizetype at = -1;
    if (tone >= 1 && tone <= 4) {
        // a or e takes the mark; in ou the o; else the last vowel.
        at = s.indexOf(QLatin1Char('a'));
        if (at < 0)
            at = s.indexOf(QLatin1Char('e'));
        if (at < 0)
            at = s.indexOf(QLatin1String("ou"));
        if (at < 0) {
            for (qsizetype i = s.size() - 1; i >= 0 && at < 0; --i) {
                if (QStringLiteral("iouv").contains(s.at(i)))
                    at = i;
            }
        }
        if (at < 0) // m, n, ng: the mark goes over the first letter
            at = 0;
    }
    static const char16_t marks[] = {0x0304, 0x0301, 0x030C, 0x0300};
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        out += s.at(i) == QLatin1Char('v') ? QChar(0x00FC) : s.at(i);
        if (i == at)
            out += QChar(marks[tone - 1]);
    }
    return out.normalized(QString::NormalizationForm_C);
}

} // namespace PinyinKey
