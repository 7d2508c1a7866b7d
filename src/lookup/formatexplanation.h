#pragma once

#include <QString>

// Lays out a decoded character explanation for the explanation view: every sense number and every
// "【" starts a paragraph after a blank line, except a "【" right after "见" (a cross-reference).
//
//   "⒈甲。⒉乙，见【丙】。【丁】"  ->  "\r\n\r\n⒈甲。\r\n\r\n⒉乙，见【丙】。\r\n\r\n【丁】"
//
// The sense numbers of a group are broken only when the text holds the group's first number
// (⒈ for ⒈…⒙, ① for ①…⑩ and ⑾…⒆). Formatting a formatted text breaks it once more.
QString formatExplanation(const QString &text);
