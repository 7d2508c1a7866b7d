#pragma once

#include <QCursor>
#include <QPixmap>
#include <QRectF>
#include <QString>

// The program's pictures are SVG files, drawn at the device's own resolution so that they stay
// sharp at every scale. A picture box shows a region of a picture in user units (an 800 x 600
// drawing has user units of pixels), so one drawing can hold several small pictures:
//
//   SkinArt::pixmap(":/skins/main-lit.svg", QRectF(271, 119, 80, 37), QSize(80, 37), 2.0)
//
// gives the lit character item at twice the pixel density. The parsed drawings are kept; the
// rendered pixmaps are the caller's to keep.
namespace SkinArt
{
QPixmap pixmap(const QString &path, const QRectF &region, const QSize &size, qreal dpr);
// The whole picture, scaled to the size.
QPixmap pixmap(const QString &path, const QSize &size, qreal dpr);

// The pointing hand over the launcher's hot spots: 32 x 32 with its hot point at (12, 1).
QCursor pointingHand();
} // namespace SkinArt
