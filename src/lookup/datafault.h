#pragma once

#include "notice.h"

#include <QString>

#include <optional>

// The one message for a data.db that cannot be read (missing, a wrong password, cut short or
// overwritten): what is wrong and where the file was looked for. Every look-up that needs the file
// answers with it, never with "not found", which would send the user to report a character the
// dictionary has.
//
//   dataFaultNotice("/opt/yanlan/data.db").text
//     == "无法读取词典数据文件，字典查不到任何内容。\n查找的位置：/opt/yanlan/data.db"
//
// With several places (the file was in none of them), each stands on a line of its own:
//   "…\n查找的位置：/opt/yanlan/bin/data.db\n　　　　　　/opt/yanlan/share/yanlan/data.db"
Notice dataFaultNotice(const QString &path);
Notice dataFaultNotice(const QStringList &places);

class DictionaryDb;
// Opens data.db at path for db, read only; the notice of the fault when the file cannot be read.
std::optional<Notice> openDataFile(DictionaryDb &db, const QString &path);
