#include "datafault.h"

#include "dictionarydb.h"
#include "settings.h"

#include <QDir>

Notice dataFaultNotice(const QString &path)
{
    return dataFaultNotice(QStringList{path});
}

Notice dataFaultNotice(const QStringList &places)
{
    QStringList shown;
    for (const QString &place : places)
        shown << QDir::toNativeSeparators(place);
    // The label is six characters wide; so is the indent of the places after the first.
    return Notice{Notice::Icon::Error, QStringLiteral("词典数据"),
                  QStringLiteral("无法读取词典数据文件，字典查不到任何内容。\n查找的位置：%1")
                      .arg(shown.join(QStringLiteral("\n　　　　　　")))};
}

std::optional<Notice> openDataFile(DictionaryDb &db, const QString &path)
{
    if (db.open(path, Settings::databasePassword()) != DictionaryDb::OpenStatus::Ok)
        return dataFaultNotice(path);
    return std::nullopt;
}
