/*
 * Shows one XY chart in a window and reuses it for images, SVG, the clipboard and printing. The
 * chart carries a size that must follow the widget's, since painting and picking share it. Tips
 * take a longer path: a mouse move picks a point, get_tip_text checks it against the model, and
 * the document's optimization data formats the value. The document and quantity pointers are
 * borrowed and must stay valid while tips can appear.
 */
#include "widgets/chart_2d.h"

#include <cfloat>
#include <utility>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "document/teskra_doc.h"
#include "widgets/chart_clipboard.h"
#include "widgets/chart_scaling.h"
#include "widgets/chart_window_constants.h"
#include "widgets/svg_picture.h"

CChart2D::CChart2D(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt sends move events only while a button is held, and tips are shown only
  // when none is.
  setMouseTracking(true);
  // Qt no longer clears the background, so rendering must cover the whole window.
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_chart.SetSize(size());
}

void CChart2D::SetModel(SChartModel model) {
  m_chart.SetModel(std::move(model));
  update();
}

void CChart2D::SetContext(CTeskraDoc* document, const int* data_to_plot) {
  m_document = document;
  m_data_to_plot = data_to_plot;
}

// The tip names the orientation of the point and the plotted quantity's
// value there, the angles printed as they are ("%g").
bool CChart2D::get_tip_text(int set, int point, std::string& text) const {
  text.clear();
  const std::vector<SChartSeries>& series = Model().series;
  if (m_document == nullptr || m_data_to_plot == nullptr || series.empty()) return false;
  if (m_document->IsOrientationScanRunning()) return false;
  COptimizationData* data = m_document->GetOptimizationData();
  if (data == nullptr || set < 0 || set >= static_cast<int>(series.size())) return false;
  const std::vector<SChartPoint>& points = series[set].points;
  if (point < 0 || point >= static_cast<int>(points.size())) return false;
  const int range_type = data->GetSettings().GetRangeType();
  if (range_type == kRangeOfTrendAndPlunge) return false;
  // This changes the selection in the document's shared data, although the method is const.
  data->SelectQuantity(*m_data_to_plot);
  const SChartPoint& value = points[point];
  // The value x belongs to the angle that was varied, and DBL_MAX marks the other as not given: in
  // a trend range, x = 45 passes trend 45 and plunge DBL_MAX.
  const double trend = range_type == kRangeOfTrend ? value.x : DBL_MAX;
  const double plunge = range_type == kRangeOfPlunge ? value.x : DBL_MAX;
  text = data->FormatCurrentValueText(nullptr, trend, plunge, value.y);
  return !text.empty();
}

std::optional<SChartPick> CChart2D::Pick(const QPointF& client) const { return m_chart.pick(client); }

QImage CChart2D::ToImage() const { return m_chart.ToImage(); }

bool CChart2D::CopyToClipboard(CClipboard& clipboard, int format) const {
  return CopyChartToClipboard(clipboard, format, ToImage(), [this] { return ToSvg(); });
}

std::string CChart2D::ToSvg() const {
  return RenderSvg(size(), [this](QPainter& painter, const QRectF& area) { m_chart.render(painter, area); });
}

void CChart2D::DrawToDC(QPainter& painter, const QRectF& page) const {
  const std::optional<QSizeF> on_screen = PageSizeOnScreen(*this, painter, page);
  if (!on_screen) return;
  // A copy is resized for the page, so the window's chart keeps its own size.
  CXYChart on_page = m_chart;
  on_page.SetSize(*on_screen);
  on_page.render(painter, page);
}

void CChart2D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  m_chart.render(painter, QRectF(rect()));
}

void CChart2D::resizeEvent(QResizeEvent* event) {
  m_chart.SetSize(size());
  QWidget::resizeEvent(event);
}

void CChart2D::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton && event->modifiers() == Qt::NoModifier && m_tip_mode != kChartTipModeNone) {
    std::string text;
    const std::optional<SChartPick> hit = Pick(event->position());
    if (hit && get_tip_text(hit->series, hit->index, text))
      QToolTip::showText(event->globalPosition().toPoint(), QString::fromStdString(text), this, QRect(),
                         kChartTipMilliseconds);
    else
      QToolTip::hideText();
  }
  QWidget::mouseMoveEvent(event);
}
