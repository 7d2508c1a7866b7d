// The radical table bs: the radicals of the radical index with their stroke counts. The program
// reads nothing from it; it documents the index's radicals in the file.

#include "contentsteps.h"
#include "datadbwriter.h"

#include <QStringList>

namespace
{

struct RadicalGroup {
    int strokes;
    const char16_t *items; // separated by blanks
};

// The radical index's groups, by the radical's own strokes. A cross reference names the radical
// its characters are filed under: "⺈(见刀)".
constexpr RadicalGroup kGroups[] = {
    {1, u"丶 一 丨 丿 乙"},
    {2, u"亠 冫 冖 讠 二 十 厂 匚 卜 刂 冂 八 人 亻 勹 ⺈(见刀) 儿 几 厶 又 廴 卩 阝（左） "
        u"阝（右） 凵 "
        u"刀 力 ⺋(见卩)"},
    {3,
     u"氵 忄 宀 丬 广 门 辶 工 土 士 艹 大 廾（下） 尢 寸 弋 扌 小 口 囗 巾 山 彳 彡 夕 夂 犭 饣 "
     u"彐 尸 己 弓 屮 女 幺 子 纟 马 巛"},
    {4,
     u"灬 斗 文 方 火 心 户 礻 王 韦 木 犬 歹 车 戈 比 瓦 止 攴 日 曰 贝 见 父 牛 手 毛 气 攵 片 "
     u"斤 爪 月 欠 风 殳 ⺗(见忄) 肀 爿(见丬) 毌 毋 水"},
    {5, u"穴 立 疒 衤 示 石 龙 业 目 田 罒 皿 钅 矢 禾 白 瓜 鸟 用 氺(见水) 矛 疋 皮"},
    {6, u"衣 羊 米 耒 老 耳 臣 西 页 虍 釆 虫 缶 舌 竹 臼 自 血 舟 羽 聿(见肀) 艮 糸"},
    {7, u"辛 言 麦 走 赤 豆 車(见车) 酉 辰 豕 卤 里 貝(见贝) 見(见见) 足 豸 谷 身 角"},
    {8, u"青 其 雨 齿 黾 飠(见饣) 金 隹 鱼 門(见门)"},
    {9, u"音 革 頁(见页) 骨 食 鬼 風(见风) 韋(见韦)"},
    {10, u"鬥 髟 馬(见马)"},
    {11, u"麻 鹿 麥(见麦) 鹵(见卤) 鳥(见鸟) 魚(见鱼)"},
    {12, u"黑"},
    {13, u"黽(见黾) 鼠"},
    {14, u"鼻"},
    {15, u"齒(见齿)"},
    {16, u"龍(见龙)"},
};

} // namespace

bool buildBs(const BuildContext &context, DataDbWriter &writer, QString *error)
{
    int count = 0;
    for (const RadicalGroup &group : kGroups) {
        const QStringList items =
            QString::fromUtf16(group.items).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &item : items) {
            if (!writer.addBs(item, group.strokes)) {
                *error = writer.errorString();
                return false;
            }
            ++count;
        }
    }
    *context.report << "bs: " << count << " radicals\n";
    return true;
}
