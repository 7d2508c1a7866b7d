#pragma once

#include <QString>

// The object names of the program's windows and controls: the registry finds a window by its
// name, the skins and the tests find a control by its objectName. The names are those of the
// original design and say little ("Text1", "Combo3"); the C++ names here and in the windows say
// what each thing is. No window or control name is written anywhere else.
namespace WindowNames
{
inline const QString launcher = QStringLiteral("main");
inline const QString splash = QStringLiteral("about");
inline const QString characters = QStringLiteral("zi");
inline const QString words = QStringLiteral("ci");
inline const QString idioms = QStringLiteral("cy");
inline const QString pinyinIndex = QStringLiteral("Form2");
inline const QString radicalIndex = QStringLiteral("Form3");
inline const QString strokeIndex = QStringLiteral("bh");
inline const QString fullText = QStringLiteral("qwjs");
inline const QString appendix = QStringLiteral("fulu");
inline const QString help = QStringLiteral("help");
inline const QString releaseNotes = QStringLiteral("readme");
// Added around the original windows.
inline const QString history = QStringLiteral("history");           // "查询历史"
inline const QString wordList = QStringLiteral("wordList");         // "生词本"
inline const QString selectionPopup = QStringLiteral("selectionPopup"); // 划词查询's pop-up
inline const QString handwriting = QStringLiteral("shouxie");
} // namespace WindowNames

namespace ControlNames
{
// Shared by several windows.
inline const QString searchBox = QStringLiteral("Text1");        // the query box; Form2's syllable
inline const QString searchButton = QStringLiteral("search");    // "查" of zi, ci and cy
inline const QString entryView = QStringLiteral("RichTextBox1"); // the explanation of zi, ci, cy
inline const QString firstList = QStringLiteral("List1");
inline const QString secondList = QStringLiteral("List2");
// The word-list button in the title strip of zi, ci and cy: "加入生词本" / "移出生词本".
inline const QString wordListToggle = QStringLiteral("wordListToggle");

// The character window "zi".
namespace Characters
{
inline const QString handwriting = QStringLiteral("shouxie");   // "手写"
inline const QString pinyinIndex = QStringLiteral("pinyin");    // "拼音查字"
inline const QString radicalIndex = QStringLiteral("bushou");   // "部首查字"
inline const QString strokeIndex = QStringLiteral("bihua");     // "笔画查字"
inline const QString relatedWords = QStringLiteral("ciyu");     // "查看相关词语"
inline const QString relatedIdioms = QStringLiteral("chengyu"); // "查看相关成语"
inline const QString previous = QStringLiteral("syt");          // "上一个"
inline const QString next = QStringLiteral("xyt");              // "下一条"
inline const QString readAloud = QStringLiteral("ld");          // "朗读"
inline const QString annotate = QStringLiteral("zy");           // "注音"
inline const QString homePage = QStringLiteral("homePage");
inline const QString recordCount = QStringLiteral("Label3"); // "单字数据量："
// The attribute boxes, 0 … 6: radical, strokes outside it, all strokes, 五笔, pinyin, the
// radical's strokes, stroke order.
inline QString attributeBox(int i)
{
    return QStringLiteral("Text2_%1").arg(i);
}
} // namespace Characters

// The word window "ci" and the idiom window "cy".
namespace EntryList
{
inline const QString previous = QStringLiteral("Command4");     // "上一个"
inline const QString next = QStringLiteral("Command3");         // "下一个"
inline const QString readAloud = QStringLiteral("Command2");    // "朗读"
inline const QString annotate = QStringLiteral("Command1");     // "注音"
inline const QString recordCount = QStringLiteral("Label2");    // "词语数据量：" …
inline const QString position = QStringLiteral("Text2");        // " 3/17"
inline const QString prefixMatch = QStringLiteral("Option1");   // "首字相符"
inline const QString containsMatch = QStringLiteral("Option2"); // "模糊查询"
inline const QString exactMatch = QStringLiteral("Option3");    // "完全匹配", the word window's
// A line of this program's own under the query: how a search read it ("按拼音查找：yín háng").
inline const QString readingNote = QStringLiteral("readingNote");
} // namespace EntryList

// The full-text window "qwjs".
namespace FullText
{
inline const QString search = QStringLiteral("Command1"); // "查"
inline const QString stop = QStringLiteral("Command2");   // "stop"
inline const QString progress = QStringLiteral("picProgress");
inline const QString progressFill = QStringLiteral("picFill");
inline const QString note = QStringLiteral("Label1");
inline const QString view = QStringLiteral("text2");
inline const QString foundCount = QStringLiteral("foundCount"); // "共找到 12 个词语"
// The scope, 0 … 2: "1/3数据", "2/3数据", "全部数据".
inline QString scope(int i)
{
    return QStringLiteral("Option1_%1").arg(i);
}
} // namespace FullText

// The index windows "Form2", "Form3" and "bh".
namespace Indexes
{
inline const QString pinyinInitials = QStringLiteral("List2");
inline const QString pinyinSyllables = QStringLiteral("List3");
inline const QString pinyinCharacters = QStringLiteral("List1");
inline const QString radicalGroups = QStringLiteral("Combo1");
inline const QString radicals = QStringLiteral("List1");
inline const QString residualStrokes = QStringLiteral("Combo3");
inline const QString totalStrokes = QStringLiteral("Combo2");
inline const QString radicalCharacters = QStringLiteral("List2");
inline const QString strokeCounts = QStringLiteral("List1");
inline const QString strokeCharacters = QStringLiteral("List2");
} // namespace Indexes

// The launcher "main".
namespace Launcher
{
inline const QString background = QStringLiteral("Picture1");
inline const QString minimise = QStringLiteral("Picture5");
inline const QString titleBar = QStringLiteral("Picture2");
inline const QString homePageLink = QStringLiteral("Label8");
// The menu items: the hot spot under the text and the lit picture drawn over it.
inline const QString charactersSpot = QStringLiteral("Image7");
inline const QString charactersLit = QStringLiteral("Image1");
inline const QString wordsSpot = QStringLiteral("label4");
inline const QString wordsLit = QStringLiteral("Image2");
inline const QString idiomsSpot = QStringLiteral("label5");
inline const QString idiomsLit = QStringLiteral("Image4");
inline const QString fullTextSpot = QStringLiteral("label6");
inline const QString fullTextLit = QStringLiteral("Image5");
inline const QString appendixSpot = QStringLiteral("label7");
inline const QString appendixLit = QStringLiteral("Image6");
// The small buttons along the bottom, 0 … 3.
inline QString smallButton(int i)
{
    return QStringLiteral("Image8_%1").arg(i);
}
inline const QString history = QStringLiteral("historyButton");       // "查询历史"
inline const QString wordList = QStringLiteral("wordListButton");     // "生词本"
inline const QString selectionLookUp = QStringLiteral("selectionLookUp"); // "划词查询"
} // namespace Launcher

// The history window "history".
namespace HistoryPage
{
inline const QString list = QStringLiteral("historyList");
} // namespace HistoryPage

// The word-list window "wordList".
namespace WordListPage
{
inline const QString list = QStringLiteral("wordListView");
inline const QString remove = QStringLiteral("removeWord");  // "删除"
inline const QString exportFile = QStringLiteral("exportWords"); // "导出…"
inline const QString importFile = QStringLiteral("importWords"); // "导入…"
inline const QString count = QStringLiteral("wordCount");
} // namespace WordListPage

// The selection pop-up "selectionPopup".
namespace Popup
{
inline const QString heading = QStringLiteral("popupHeading"); // the word
inline const QString reading = QStringLiteral("popupReading"); // its reading
inline const QString lines = QStringLiteral("popupLines");     // the first lines of its explanation
inline const QString open = QStringLiteral("popupOpen");       // "详细解释"
} // namespace Popup

// The page windows "fulu", "help" and "readme", and the splash "about".
namespace Pages
{
inline const QString appendixView = QStringLiteral("Web1");
inline const QString helpView = QStringLiteral("WebBrowser1");
inline QString pageButton(int i)
{
    return QStringLiteral("Option1_%1").arg(i);
}
inline QString splashMark(int i)
{
    return QStringLiteral("Picture1_%1").arg(i);
}
inline const QString splashTimer = QStringLiteral("Timer1");
} // namespace Pages

// The handwriting pad "shouxie".
namespace Handwriting
{
inline const QString paper = QStringLiteral("pad");
inline const QString undo = QStringLiteral("undo");   // "撤销"
inline const QString clear = QStringLiteral("clear"); // "清除"
inline const QString status = QStringLiteral("status");
// The candidates, 0 … 9, likeliest first.
inline QString candidate(int i)
{
    return QStringLiteral("candidate%1").arg(i);
}
} // namespace Handwriting
} // namespace ControlNames
