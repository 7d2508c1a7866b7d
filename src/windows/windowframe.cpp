#include "windowframe.h"

#include "objectnames.h"

#include <QHash>

namespace
{
using Trigger = WindowFrame::Trigger;
using Action = WindowFrame::CloseAction;

struct Row {
    const QString *name;
    const char *caption;
    int width, height;
    const char *background;
    const char *hotSpotName;
    QRect hotSpot;
    const char *imageName;
    QRect image;
    bool imageOnTop;
    bool imageAtStart;
    Trigger hotSpotTrigger;
    Trigger imageTrigger;
    Action action;
};

// Rectangles are left, top, width, height in pixels. Each window: name, caption, size, background
// picture (skins/NAME.svg), close hot spot and close image with their places; then whether the
// close image lies on top and is shown at start, what closes the window through the hot spot and
// through the close image, and what closing does.
//
// Every close button rests unlit until the pointer comes over it, in every window alike; where
// the close image lies on top, a click on the hot spot under it closes the window as well, so
// that a click needs no lit image.
using T = Trigger;
using A = Action;
// clang-format off
const Row kRows[] = {
    {&WindowNames::launcher,  "砚澜汉语电子字典", 800, 600, "",     "Label2", {769, 6, 21, 22}, "Image3", {769, 7, 21, 21},
     false, false, T::Click, T::None,         A::Program},
    {&WindowNames::characters,  "汉字查询",         695, 502, "zi",   "label1", {666, 6, 21, 24}, "image3", {666, 6, 21, 21},
     false, false, T::Click, T::None,         A::Hide},
    {&WindowNames::words,  "词语查询",         695, 501, "ci",   "label1", {666, 7, 21, 20}, "Image3", {667, 7, 21, 21},
     false, false, T::Click, T::Click,        A::Unload},
    {&WindowNames::idioms,  "成语查询",         693, 500, "cy",   "label1", {667, 5, 22, 22}, "Image3", {667, 6, 21, 21},
     false, false, T::Click, T::None,         A::Unload},
    {&WindowNames::pinyinIndex,  "拼音查字",         696, 504, "form2", "label1", {658, 9, 20, 19}, "Image3", {657, 8, 21, 21},
     true,  false, T::Click, T::Click,        A::Unload},
    {&WindowNames::radicalIndex,  "部首查字法",       695, 504, "form3", "label1", {664, 8, 21, 19}, "Image3", {664, 7, 21, 21},
     true,  false, T::Click, T::Click,        A::Unload},
    {&WindowNames::strokeIndex,  "笔画查字",         695, 505, "bh",   "label1", {665, 8, 21, 19}, "Image3", {664, 7, 21, 21},
     true,  false, T::Click, T::Click,        A::Unload},
    {&WindowNames::handwriting,  "手写",          480, 404, "shouxie", "label1", {450, 8, 21, 19}, "Image3", {449, 7, 21, 21},
     true,  false, T::Click, T::Click,        A::Unload},
    {&WindowNames::fullText,  "全文检索",         696, 502, "qwjs", "Image1", {666, 6, 23, 21}, "Image3", {666, 7, 21, 21},
     false, false, T::Click, T::Click,        A::Unload},
    {&WindowNames::appendix,  "附录",             695, 504, "page", "label2", {665, 8, 20, 19}, "Image3", {664, 7, 21, 21},
     false, false, T::Press, T::Click,        A::Unload},
    {&WindowNames::help,  "帮助",             451, 410, "page", "label2", {420, 5, 21, 20}, "Image3", {419, 4, 21, 21},
     false, false, T::Click, T::ClickOrPress, A::Unload},
    {&WindowNames::releaseNotes,  "说明",             448, 413, "page", "label2", {420, 5, 19, 20}, "Image3", {419, 4, 21, 21},
     false, false, T::Press, T::Click,        A::Unload},
    // Added around the original windows, framed as the help window and the appendix are.
    {&WindowNames::history,  "查询历史",         451, 410, "page", "label2", {420, 5, 21, 20}, "Image3", {419, 4, 21, 21},
     false, false, T::Click, T::Click,        A::Unload},
    {&WindowNames::wordList,  "生词本",           695, 504, "page", "label2", {665, 8, 20, 19}, "Image3", {664, 7, 21, 21},
     false, false, T::Click, T::Click,        A::Unload},
};
// clang-format on

WindowFrame fromRow(const Row &row)
{
    WindowFrame f;
    f.name = *row.name;
    f.caption = QString::fromUtf8(row.caption);
    f.size = QSize(row.width, row.height);
    if (*row.background)
        f.background = QStringLiteral(":/skins/%1.svg").arg(QString::fromUtf8(row.background));
    f.inTaskbar = f.name == WindowNames::launcher;
    f.hasCloseButton = true;
    f.hotSpotName = QString::fromUtf8(row.hotSpotName);
    f.hotSpot = row.hotSpot;
    f.closeImageName = QString::fromUtf8(row.imageName);
    f.closeImage = row.image;
    f.closeImageOnTop = row.imageOnTop;
    f.closeImageAtStart = row.imageAtStart;
    f.hotSpotTrigger = row.hotSpotTrigger;
    f.closeImageTrigger = row.imageTrigger;
    f.backgroundDoubleClickCloses = f.name == WindowNames::releaseNotes;
    f.closeAction = row.action;
    return f;
}
} // namespace

WindowFrame WindowFrame::of(const QString &name)
{
    if (name == WindowNames::splash) {
        WindowFrame f;
        f.name = name;
        f.caption = QStringLiteral("关于");
        f.size = QSize(500, 375);
        f.background = QStringLiteral(":/skins/about.svg");
        return f;
    }
    for (const Row &row : kRows) {
        if (name == *row.name)
            return fromRow(row);
    }
    WindowFrame f = fromRow(kRows[2]);
    f.name = name;
    f.caption = name;
    f.size = QSize(695, 504);
    return f;
}
