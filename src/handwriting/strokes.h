#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// A character as it was written: strokes in the order they were drawn, each the points of one
// pen-down to pen-up, in screen coordinates (x to the right, y down) at any scale.
using Stroke = QList<QPointF>;
using Strokes = QList<Stroke>;

// Reads strokes written as JSON, a list of strokes, each a list of [x, y] points:
//
//   [[[10, 50], [90, 50]], [[50, 10], [50, 90]]]      // 十: a stroke across, then one down
//
// Numbers may be integers or fractions. Anything else (not JSON, a point that is not two
// numbers, a stroke that is not a list) gives nothing, with *error saying what was wrong.
std::optional<Strokes> strokesFromJson(const QByteArray &json, QString *error);
