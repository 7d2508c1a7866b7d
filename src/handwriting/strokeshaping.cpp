#include "strokeshaping.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace StrokeShaping
{
namespace
{
// Far more than any hand gives for one stroke; the recogniser's cost grows with the points.
constexpr int kMaxPointsPerStroke = 2000;
// Beyond this a difference of two coordinates may overflow.
constexpr double kLargest = 1e9;

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

Stroke thinned(const Stroke &stroke)
{
    if (stroke.size() <= kMaxPointsPerStroke)
        return stroke;
    Stroke out;
    out.reserve(kMaxPointsPerStroke);
    const double every = double(stroke.size() - 1) / (kMaxPointsPerStroke - 1);
    for (int i = 0; i < kMaxPointsPerStroke; ++i)
        out.append(stroke.at(qsizetype(std::llround(i * every))));
    return out;
}

} // namespace

Strokes sane(const Strokes &strokes)
{
    Strokes out;
    double largest = 0;
    for (const Stroke &stroke : strokes) {
        Stroke kept;
        kept.reserve(stroke.size());
        for (const QPointF &p : stroke) {
            if (!isFinite(p))
                continue;
            kept.append(p);
            largest = std::max({largest, std::abs(p.x()), std::abs(p.y())});
        }
        if (!kept.isEmpty())
            out.append(thinned(kept));
    }
    if (largest > kLargest) {
        const double factor = kLargest / largest;
        for (Stroke &stroke : out) {
            for (QPointF &p : stroke)
                p *= factor;
        }
    }
    return out;
}

Strokes fitToBox(const Strokes &strokes, double margin)
{
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Stroke &stroke : strokes) {
        for (const QPointF &p : stroke) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    }
    if (!(left <= right))
        return {};
    const double width = right - left, height = bottom - top;
    const double side = std::max(width, height);
    const double scale = side > 0 ? kBoxSize * (1 - 2 * margin) / side : 0;
    const QPointF offset((kBoxSize - width * scale) / 2, (kBoxSize - height * scale) / 2);
    Strokes out = strokes;
    for (Stroke &stroke : out) {
        for (QPointF &p : stroke)
            p = QPointF((p.x() - left) * scale, (p.y() - top) * scale) + offset;
    }
    return out;
}

Strokes resampled(const Strokes &strokes, double step)
{
    if (!(step > 0))
        return strokes;
    Strokes out;
    for (const Stroke &stroke : strokes) {
        Stroke even{stroke.first()};
        double carried = 0; // length walked since the last point put down
        for (qsizetype i = 1; i < stroke.size(); ++i) {
            QPointF from = stroke.at(i - 1);
            const QPointF to = stroke.at(i);
            double length = QLineF(from, to).length();
            while (carried + length >= step && length > 0) {
                const double t = (step - carried) / length;
                from += (to - from) * t;
                even.append(from);
                length = QLineF(from, to).length();
                carried = 0;
            }
            carried += length;
        }
        // The stroke ends where the pen left the paper, not a step short of it.
        if (stroke.size() > 1) {
            if (even.size() > 1 && QLineF(even.last(), stroke.last()).length() < step / 2)
                even.last() = stroke.last();
            else
                even.append(stroke.last());
        }
        out.append(even);
    }
    return out;
}

Strokes smoothed(const Strokes &strokes)
{
    Strokes out = strokes;
    for (qsizetype s = 0; s < strokes.size(); ++s) {
        const Stroke &in = strokes.at(s);
        for (qsizetype i = 1; i + 1 < in.size(); ++i)
            out[s][i] = (in.at(i - 1) + 2 * in.at(i) + in.at(i + 1)) / 4;
    }
    return out;
}

namespace
{
void keepCorners(const Stroke &stroke, qsizetype first, qsizetype last, double tolerance, int depth,
                 QList<bool> &kept)
{
    if (depth <= 0 || last - first < 2)
        return;
    const QPointF a = stroke.at(first), b = stroke.at(last);
    const QPointF d = b - a;
    const double chord = std::hypot(d.x(), d.y());
    qsizetype farthest = -1;
    double most = -1;
    for (qsizetype i = first + 1; i < last; ++i) {
        const QPointF p = stroke.at(i) - a;
        // Away from the chord, or from its first point where the ends meet.
        const double away =
            chord > 0 ? std::abs(d.x() * p.y() - d.y() * p.x()) / chord : std::hypot(p.x(), p.y());
        if (away > most) {
            most = away;
            farthest = i;
        }
    }
    if (most <= tolerance)
        return;
    kept[farthest] = true;
    keepCorners(stroke, first, farthest, tolerance, depth - 1, kept);
    keepCorners(stroke, farthest, last, tolerance, depth - 1, kept);
}
} // namespace

Strokes corners(const Strokes &strokes, double tolerance, int depth)
{
    Strokes out;
    for (const Stroke &stroke : strokes) {
        QList<bool> kept(stroke.size(), false);
        kept.first() = kept.last() = true;
        keepCorners(stroke, 0, stroke.size() - 1, tolerance, depth, kept);
        Stroke reduced;
        for (qsizetype i = 0; i < stroke.size(); ++i) {
            if (kept.at(i))
                reduced.append(stroke.at(i));
        }
        out.append(reduced);
    }
    return out;
}

Strokes joinedAtTouchingEnds(const Strokes &strokes, double gap)
{
    Strokes out;
    for (const Stroke &stroke : strokes) {
        if (!out.isEmpty() && QLineF(out.last().last(), stroke.first()).length() <= gap)
            out.last().append(stroke);
        else
            out.append(stroke);
    }
    return out;
}

} // namespace StrokeShaping
