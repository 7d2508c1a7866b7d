#pragma once

#include "strokes.h"

// The steps that bring strokes as a hand wrote them to the shape the recognition model was made
// from: a square box of kBoxSize units with the character centred in it, its longer side filling
// all but the margins, no point repeated, the jitter of the hand smoothed away.
namespace StrokeShaping
{
inline constexpr double kBoxSize = 1000.0;
// More strokes than any character has: such a drawing is no character.
inline constexpr int kMaxStrokes = 64;

// What survives any input: points that are not finite numbers are dropped, and so are strokes
// left empty; coordinates too large to measure safely are scaled down together; a stroke of more
// points than a hand makes is thinned evenly. Nothing else changes.
Strokes sane(const Strokes &strokes);

// Scales and moves the strokes, keeping their proportions, so that their bounding box sits in the
// middle of the model's box with `margin` (a fraction of the box) left free on its longer side.
// A drawing of one point, or of points all in one place, lands in the middle.
Strokes fitToBox(const Strokes &strokes, double margin);

// Points evenly `step` apart along each stroke, then each point averaged with its neighbours
// (the ends stay where they are). A stroke of one point stays one point.
Strokes resampled(const Strokes &strokes, double step);
Strokes smoothed(const Strokes &strokes);

// Of each stroke only its ends and its corners: the point farthest from the line between the
// ends when it lies more than `tolerance` away from it, then the same on either side, `depth`
// times at most. It is the splitting zinnia does to find a stroke's corners; done first with a
// tolerance a little under zinnia's, it leaves zinnia the same corners to find among far fewer
// points, and bounds how deep zinnia goes (zinnia's own bookkeeping doubles with each level).
Strokes corners(const Strokes &strokes, double tolerance, int depth);

// Each stroke that starts where the one before it ended (within `gap` units) is joined to it:
// the same character written with a pen that did not leave the paper.
Strokes joinedAtTouchingEnds(const Strokes &strokes, double gap);
} // namespace StrokeShaping
