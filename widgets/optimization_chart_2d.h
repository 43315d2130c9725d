#pragma once

#include <QPointer>

#include "widgets/chart_2d.h"
#include "widgets/chart_description.h"

class QRectF;

// The chart of a single-axis orientation scan: it keeps the description it
// was given, builds the chart window's model from it and switches to small
// fonts when the window is too low for the ordinary ones.
class COptimizationChart2D {
 public:
  // Below this height the chart's texts take 6 points instead of 8.
  static constexpr int kSmallFontHeight = 196;

  COptimizationChart2D() = default;
  COptimizationChart2D(const COptimizationChart2D&) = delete;
  COptimizationChart2D& operator=(const COptimizationChart2D&) = delete;
  ~COptimizationChart2D();

  // The chart window as a visible child of the parent, 100 x 100 at the
  // origin; false when there is no parent or it exists already.
  bool CreateWindow(QWidget* parent);
  CChart2D* GetChart() const { return m_chart; }

  void SetChartData(const CChartDescription& description);
  const CChartDescription& GetChartData() const { return m_description; }
  void Resize(int width, int height);
  bool IsSmallFont() const { return m_small_font; }

  bool Pick(int x, int y, int& series, int& point) const;
  void SetContext(CTeskraDoc* document, const int* data_to_plot);
  void SetTipMode(int mode);
  bool CopyToClipboard(CClipboard& clipboard, int format) const;
  void DrawToDC(QPainter& painter, const QRectF& page) const;

 private:
  void Build();
  SChartModel MakeModel() const;
  void ApplyFonts(SChartModel& model) const;

  CChartDescription m_description;
  QPointer<CChart2D> m_chart;
  bool m_small_font = false;
};
