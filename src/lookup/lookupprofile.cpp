#include "lookupprofile.h"

LookupProfile LookupProfile::characterWindow()
{
    LookupProfile p;
    p.notFoundSecondLine = QStringLiteral(
        "砚澜汉语电子字典V3.3正式版本只收录了2万余个汉字，如果你愿意，请将此字发送给作者！");
    return p;
}

LookupProfile LookupProfile::pinyinIndex()
{
    LookupProfile p;
    p.checkInput = false;
    p.notFoundSecondLine = QStringLiteral(
        "砚澜汉语电子字典V3.3正式版本只收录了20000余个汉字，如果你愿意，请将此字发送给作者！");
    p.lineBreaksAfterSeparator = 1;
    return p;
}

LookupProfile LookupProfile::radicalIndex()
{
    LookupProfile p;
    p.checkInput = false;
    p.notFoundSecondLine = QStringLiteral(
        "砚澜汉语电子字典V3.3正式版本收录了2万余个汉字，如果你愿意请将此字发送给作者！");
    return p;
}

LookupProfile LookupProfile::strokeIndex()
{
    LookupProfile p;
    p.checkInput = false;
    p.match = Match::EndsWith;
    p.notFoundSecondLine =
        QStringLiteral("砚澜汉语电子字典V3正式版本收录了20000个汉字，数据正在扩充中！");
    return p;
}
