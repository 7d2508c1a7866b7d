#include "fulltextscan.h"

#include "datanames.h"
#include "openrecords.h"

int scanLength(int recordCount, ScanScope scope)
{
    const qint64 n = qMax(recordCount, 0);
    switch (scope) {
    case ScanScope::OneThird:
        return int(n / 3);
    case ScanScope::TwoThirds:
        return int(n * 2 / 3);
    case ScanScope::All:
        break;
    }
    return int(n);
}

ScanOutcome scanExplanations(DictionaryDb &db, const QString &text, ScanScope scope,
                             KeyPair wordKeys, const ScanProgress &keepGoing)
{
    ScanOutcome o;
    if (text.isEmpty()) {
        o.kind = ScanOutcome::Kind::EmptyQuery;
        o.notice = Notice{Notice::Icon::Error, QStringLiteral("提示"),
                          QStringLiteral("请输入要查询的文本！")};
        return o;
    }
    openRecords(db, RecordSource::wholeTable(Tables::ci));
    const int length = scanLength(db.recordCount(), scope);
    const QString stored = decodeText(text, wordKeys.low, wordKeys.high);
    const int jieshi = int(db.fieldNames().indexOf(Fields::jieshi));
    for (int visited = 1; visited <= length && db.hasCurrent(); ++visited) {
        const std::optional<QString> explanation = db.fieldText(jieshi);
        if (explanation && explanation->contains(stored))
            o.words.append(db.fieldText(0).value_or(QString()));
        if (keepGoing && !keepGoing(visited, length, o.words)) {
            o.kind = ScanOutcome::Kind::Stopped;
            return o;
        }
        db.moveNext();
    }
    if (o.words.isEmpty()) {
        o.kind = ScanOutcome::Kind::NothingFound;
        o.notice = Notice{Notice::Icon::Warning, QStringLiteral("查询"),
                          QStringLiteral("抱歉，本电子字典中未加入你所要查找的词语！")};
        return o;
    }
    o.kind = ScanOutcome::Kind::Finished;
    return o;
}
