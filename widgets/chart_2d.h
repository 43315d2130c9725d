#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "widgets/xy_chart.h"

class CClipboard;
class CTeskraDoc;

// The data-tip mode that shows no tips.
inline constexpr int kChartTipModeNone = 116;
inline constexpr int kChartTipModeDefault = 118;

// The window of an XY chart: it shows the chart at its own size, tells the
// value of the point under the mouse in a tooltip, and draws the chart onto
// a printed page or into a copied image.
class CChart2D : public QWidget {
  Q_OBJECT

 public:
  explicit CChart2D(QWidget* parent = nullptr);

  const SChartModel& Model() const { return m_chart.Model(); }
  void SetModel(SChartModel model);
  const CXYChart& Chart() const { return m_chart; }

  // What the tips read: the document's orientation results, shown as the
  // quantity the view plots. Both may be null (no tips).
  void SetContext(CTeskraDoc* document, const int* data_to_plot);
  int GetTipMode() const { return m_tip_mode; }
  void SetTipMode(int mode) { m_tip_mode = mode; }
  // The tip of a series' point; false when there is none to show.
  virtual bool get_tip_text(int set, int point, std::string& text) const;

  // The data point within pick distance of a place in the window.
  std::optional<SChartPick> Pick(const QPointF& client) const;

  // The chart as the window shows it, in a new image of the window's size.
  QImage ToImage() const;
  // The chart as the window shows it, as SVG text.
  std::string ToSvg() const;
  // Kit format 1 copies the bitmap; 3 and 4 (the metafiles) copy the bitmap
  // with the SVG beside it, the vector form other programs paste as a
  // drawing. False for any other format or a refused clipboard.
  bool CopyToClipboard(CClipboard& clipboard, int format) const;
  // The chart on a page: laid out at the size the page would have on the
  // screen, so a printed chart keeps the window's proportions of text to
  // data, and scaled into the page rectangle (device units).
  void DrawToDC(QPainter& painter, const QRectF& page) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  CXYChart m_chart;
  int m_tip_mode = kChartTipModeDefault;
  CTeskraDoc* m_document = nullptr;
  const int* m_data_to_plot = nullptr;
};
