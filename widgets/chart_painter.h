#pragma once

#include <string>

#include <QFont>

#include "widgets/chart_layout.h"

class QPainter;

// Layout units are pixels of a 96-dpi screen: a point of a font is 96 / 72
// of them, whatever device the chart is finally drawn on.
inline constexpr double kChartUnitsPerPoint = 96.0 / 72.0;

// The font of a role, sized in layout units.
QFont ToChartQFont(const SChartFont& font);

class CQtChartTextMeasure : public IChartTextMeasure {
 public:
  SChartTextSize Measure(const std::string& text, const SChartFont& font) const override;
};

// Draws the laid-out chart; the painter's coordinates are layout units.
void PaintChart(QPainter& painter, const SChartModel& model, const SChartLayout& layout);
