#pragma once

#include "sources.h"

#include <QHash>
#include <QString>

// The 康熙字典 text (開放康熙字典 punctuated edition) as explanations for the characters that no
// modern source explains. The source is XML only in name: glyphs outside Unicode are undefined
// entities, so it is read with a lenient scanner, never a parser.
//
// One value per character, ready to be stored: the label 【康熙字典】, a header line (補遺 or 備考
// section, radical and residual strokes, 注音, 古文 forms), then the text in its own traditional
// characters, one paragraph per reading and one line per further sense, lines ending CR LF and
// paragraphs parted by a blank line. For 屎 (↵ is CR LF):
//
//   【康熙字典】尸部六畫。注音：ㄕˇ、ㄒㄧ。↵
//   《廣韻》：式視切；……《莊子．知北遊》：道在屎溺。↵
//   又，《前漢．天文志》有天屎星。↵
//   又，通作矢。……↵
//   ↵
//   又，《玉篇》：許夷切；……
//
// The text holds no "【" but the label's and no enclosed sense numbers, so the character window
// breaks it only before the label; it must not go through the modern explanations' normaliser.
// Glyphs that Unicode lacks (entities, private-use code points) show as "□", the edition's 𡘋 is
// written 竝, its editor's notes stand in full-width parentheses as "（案，……）".

inline QString kangxiLabel()
{
    return QStringLiteral("【康熙字典】");
}

// Reads every file of the edition in the order of its kangxizidian.lst (the .xz files beside
// it, or the plain ones) into *entries. Several headwords of one character are joined in that
// order, each with its own header. Returns false and sets *error when a file cannot be read.
bool loadKangxi(const SourcePaths &paths, QHash<char32_t, QString> *entries, QString *error);

// The entries of one file's text, added to *entries: a character already there gets the new
// text after what it has, parted by a blank line.
void parseKangxiXml(const QString &xml, QHash<char32_t, QString> *entries);

// One run of entry text made fit to show: entities and private-use glyphs as □, 𡘋 as 竝,
// U+FEFF, blanks and control characters removed, 【】 written 《》 and enclosed numbers written
// （n）, so that nothing in it looks like a sub-entry or a sense number.
QString cleanKangxiText(const QString &text);

// The 注音 of a <zy> element made readable: "注音：ㄕˇ,ㄒ〡-" becomes "ㄕˇ、ㄒㄧ" (the source
// writes the first tone as "-" and ㄧ now and then as 〡).
QString cleanKangxiZhuyin(const QString &zy);
