#include "radicalindex.h"

const QList<RadicalStrokeGroup> &radicalIndexGroups()
{
    static const QList<RadicalStrokeGroup> groups = [] {
        const char16_t *const table[][2] = {
            {u"一画", u"丶 一 丨 丿 乙"},
            {u"二画",
             u"亠 冫 冖 讠 二 十 厂 匚 卜 刂 冂 八 人 亻 勹 \ue81c(见刀) 儿 几 厶 又 廴 卩 "
             u"阝（左） 阝（右） 凵 刀 力 \ue81d(见卩)"},
            {u"三画",
             u"氵 忄 宀 丬 广 门 辶 工 土 士 艹 大 廾（下） 尢 寸 弋 扌 小 口 囗 巾 山 彳 彡 "
             u"夕 夂 犭 饣 彐 尸 己 弓 屮 女 幺 子 纟 马 巛"},
            {u"四画", u"灬 斗 文 方 火 心 户 礻 王 韦 木 犬 歹 车 戈 比 瓦 止 攴 日 曰 贝 见 父 牛 "
                      u"手 毛 气 攵 片 斤 爪 月 欠 风 殳 \ue823(见忄) 肀 爿(见丬) 毌 毋 水"},
            {u"五画",
             u"穴 立 疒 衤 示 石 龙 业 目 田 罒 皿 钅 矢 禾 白 瓜 鸟 用 氺(见水) 矛 疋 皮"},
            {u"六画",
             u"衣 羊 米 耒 老 耳 臣 西 页 虍 釆 虫 缶 舌 竹 臼 自 血 舟 羽 聿(见肀) 艮 糸"},
            {u"七画",
             u"辛 言 麦 走 赤 豆 車(见车) 酉 辰 豕 卤 里 貝(见贝) 見(见见) 足 豸 谷 身 角"},
            {u"八画", u"青 其 雨 齿 黾 飠(见饣) 金 隹 鱼 門(见门)"},
            {u"九画", u"音 革 頁(见页) 骨 食 鬼 風(见风) 韋(见韦)"},
            {u"十画", u"鬥 髟 馬(见马)"},
            {u"十一画", u"麻 鹿 麥(见麦) 鹵(见卤) 鳥(见鸟) 魚(见鱼)"},
            {u"十二画以上", u"黑 黽(见黾) 鼠 鼻 齒(见齿) 龍(见龙)"},
        };
        QList<RadicalStrokeGroup> out;
        for (const auto &row : table)
            out.append({QString::fromUtf16(row[0]),
                        QString::fromUtf16(row[1]).split(u' ', Qt::SkipEmptyParts)});
        return out;
    }();
    return groups;
}

QString radicalOfIndexItem(const QString &item)
{
    // "爿(见丬)": the code units from the fourth up to the last, exclusive.
    if (item.contains(u"(见"))
        return item.mid(3, item.size() - 4);
    return item;
}
