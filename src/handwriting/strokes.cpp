#include "strokes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

std::optional<Strokes> strokesFromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("不是 JSON（第 %1 个字节处：%2）")
                     .arg(parseError.offset + 1)
                     .arg(parseError.errorString());
        return std::nullopt;
    }
    if (!document.isArray()) {
        *error = QStringLiteral("笔画应是一个列表：[[[x,y],…],…]");
        return std::nullopt;
    }
    Strokes strokes;
    const QJsonArray list = document.array();
    for (qsizetype s = 0; s < list.size(); ++s) {
        if (!list.at(s).isArray()) {
            *error = QStringLiteral("第 %1 笔不是点的列表").arg(s + 1);
            return std::nullopt;
        }
        const QJsonArray points = list.at(s).toArray();
        Stroke stroke;
        stroke.reserve(points.size());
        for (qsizetype p = 0; p < points.size(); ++p) {
            const QJsonArray point = points.at(p).toArray();
            if (!points.at(p).isArray() || point.size() != 2 || !point.at(0).isDouble() ||
                !point.at(1).isDouble()) {
                *error =
                    QStringLiteral("第 %1 笔的第 %2 个点不是 [x,y] 两个数").arg(s + 1).arg(p + 1);
                return std::nullopt;
            }
            stroke.append(QPointF(point.at(0).toDouble(), point.at(1).toDouble()));
        }
        strokes.append(stroke);
    }
    return strokes;
}
