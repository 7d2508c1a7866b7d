#pragma once

#include "strokes.h"

#include <QString>

// A few characters written for the tests, in a box of 100 (x right, y down), each stroke in its
// order and direction: not traced from any font or stroke database.
namespace StrokeFixtures
{
inline Strokes scaled(Strokes strokes, double factor, QPointF shift = {})
{
    for (Stroke &s : strokes) {
        for (QPointF &p : s)
            p = p * factor + shift;
    }
    return strokes;
}

inline Strokes yi() // 一
{
    return {{{12, 52}, {30, 51}, {50, 50}, {70, 49}, {88, 50}}};
}

inline Strokes shi() // 十
{
    return {{{12, 45}, {35, 45}, {60, 44}, {88, 44}}, {{50, 10}, {50, 35}, {50, 60}, {50, 92}}};
}

inline Strokes ren() // 人
{
    return {{{50, 10}, {48, 35}, {40, 58}, {25, 78}, {10, 90}},
            {{48, 40}, {60, 60}, {75, 78}, {92, 90}}};
}

inline Strokes kou() // 口: 丨, 𠃍, then the bottom 一
{
    return {{{22, 25}, {22, 50}, {22, 78}},
            {{22, 25}, {50, 25}, {78, 25}, {78, 50}, {78, 78}},
            {{22, 76}, {50, 76}, {78, 76}}};
}
} // namespace StrokeFixtures
