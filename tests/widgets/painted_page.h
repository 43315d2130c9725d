#pragma once
// What a painter draws, recorded by a device of its own instead of turned
// into pixels: the filled rectangles, the texts with their baselines, the
// pictures with the rectangles they fill and the lines with their pens, all
// in the device's coordinates. A page of a print preview replays its recording into it.

#include <functional>
#include <vector>

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

struct CPaintedText {
  QPointF baseline;  // the start of its baseline
  // Its box: its advance along the baseline, the font's ascent above it and
  // descent below.
  QRectF box;
  QString text;
  QColor colour;
};

struct CPaintedPicture {
  QRectF target;
};

struct CPaintedLine {
  QPolygonF points;
  double width = 0;  // the pen's width on the device; 0 for a cosmetic pen
  QColor colour;
};

struct CPaintedRect {
  QRectF rect;
  QColor colour;
};

struct CPaintedPage {
  std::vector<CPaintedRect> fills;
  std::vector<CPaintedText> texts;
  std::vector<CPaintedPicture> pictures;
  std::vector<CPaintedLine> lines;
  // The texts inside `area` as lines: the runs on one baseline (within half
  // a pixel), joined from left to right, the lines from top to bottom.
  std::vector<QString> TextLinesIn(const QRectF& area) const;
};

// Records what `paint` draws on a device of the size and resolution.
CPaintedPage RecordPainting(QSize size, int dots_per_inch, const std::function<void(QPainter&)>& paint);
