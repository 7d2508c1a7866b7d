#pragma once

#include <QList>
#include <QString>

// Puts the senses of a word text in a reviewed order (data/word_order.txt). The numbers are those
// the text shows: "1." "2." … at the line starts, or ① ② … where the text numbers its senses so.
// The listed senses come first in the order given, the others follow in their old order, and a
// negative number leaves that sense out. Lines before the first sense stay in front.
//
//   "1.季节；节候。\r\n2.一段时间。\r\n3.时间里的某一点。" with {2, 3, -1}
//     -> "2.一段时间。\r\n3.时间里的某一点。"   (finishSenses numbers them afresh)
//   "①处所。②部分。③地保。" with {2, -3}  -> "①部分。②处所。"
//
// Returns false, leaving *result alone, when a number names no sense of the text or the text
// shows a number twice.
bool reorderSenses(const QString &text, const QList<int> &numbers, QString *result);
