#pragma once

#include <QString>

// How a word or idiom search read a query that it did not search as typed: as pinyin, or in
// simplified characters after the query as typed found nothing. The windows show note() under
// the query; the terminal prints it.
//
//   {Pinyin, "yín háng"}.note()   == "按拼音查找：yín háng"
//   {Simplified, "银行"}.note()    == "已按简体“银行”查找"
struct QueryReading {
    enum class Kind { Pinyin, Simplified };
    Kind kind = Kind::Pinyin;
    QString text; // the pinyin as read ("xian / xi an"), or the simplified query

    QString note() const
    {
        return kind == Kind::Pinyin ? QStringLiteral("按拼音查找：") + text
                                    : QStringLiteral("已按简体“") + text + QStringLiteral("”查找");
    }
};
