#pragma once
// The shapes the dark pixels of a picture make, for checking what a stroke
// looks like once drawn: whether it holds together and how wide it is.

#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

// The pixels of the area darker than `grey` (qGray below it).
std::vector<QPoint> DarkPixels(const QImage& image, const QRect& area, int grey);

// The shapes the pixels make, pixels that touch at a side or a corner making
// one shape (8-connected); the largest first.
std::vector<std::vector<QPoint>> Shapes(const std::vector<QPoint>& pixels);

QRect BoundsOf(const std::vector<QPoint>& pixels);

// The share of the shape's pixels that a disk `diameter` pixels across, laid
// wherever it fits wholly inside the shape, can reach: nearly all of a stroke
// at least that wide, almost none of a thinner one.
double ShareReachedByDisk(const std::vector<QPoint>& pixels, int diameter);
