/*
 * Records what a painter draws as lists of rectangles, texts, pictures and lines instead of
 * rendering pixels. RecordPainting runs the callback on a QPainter over a recording device, whose
 * engine receives the drawing calls and appends to the page it refers to. State changes reach the
 * engine separately from the shapes, so it keeps the latest transform, pen and brush and applies
 * them to the shapes that follow. TextLinesIn later reads the recorded texts back as lines.
 */
#include "tests/widgets/painted_page.h"

#include <algorithm>
#include <cmath>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

namespace {

class CRecordingEngine : public QPaintEngine {
 public:
  // AllFeatures makes QPainter leave transforms to the engine, so coordinates arrive unmapped and
  // have to go through m_transform before they are stored.
  explicit CRecordingEngine(CPaintedPage& page) : QPaintEngine(QPaintEngine::AllFeatures), m_page(page) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  // Only the parts flagged dirty are copied; the others keep their earlier values.
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) m_transform = state.transform();
    if (state.state() & QPaintEngine::DirtyPen) m_pen = state.pen();
    if (state.state() & QPaintEngine::DirtyBrush) m_brush = state.brush();
  }

  void drawRects(const QRectF* rects, int count) override {
    // Outlines, gradients and patterns leave no entry in the fills.
    if (m_brush.style() != Qt::SolidPattern) return;
    for (int i = 0; i < count; ++i) m_page.fills.push_back({m_transform.mapRect(rects[i]), m_brush.color()});
  }

  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    // The item is placed by its baseline, so the box starts one ascent higher.
    const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
    m_page.texts.push_back({m_transform.map(at), m_transform.mapRect(box), item.text(), m_pen.color()});
  }
  void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override {
    m_page.pictures.push_back({m_transform.mapRect(target)});
  }
  void drawImage(const QRectF& target, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    m_page.pictures.push_back({m_transform.mapRect(target)});
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    // Only open polylines count as lines; filled polygons are not recorded.
    if (mode != PolylineMode) return;
    QPolygonF line;
    for (int i = 0; i < count; ++i) line << m_transform.map(points[i]);
    AddLine(line);
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) AddLine(QPolygonF{m_transform.map(lines[i].p1()), m_transform.map(lines[i].p2())});
  }
  void drawPath(const QPainterPath&) override {}

 private:
  void AddLine(const QPolygonF& points) {
    if (m_pen.style() == Qt::NoPen) return;
    // The determinant is the area scale and its root the length scale: a pen 2 wide under a scale
    // of 3 gives 2 x sqrt(9) = 6.
    const double width = m_pen.isCosmetic() ? 0.0 : m_pen.widthF() * std::sqrt(std::abs(m_transform.determinant()));
    m_page.lines.push_back({points, width, m_pen.color()});
  }

  CPaintedPage& m_page;
  QTransform m_transform;
  QPen m_pen;
  QBrush m_brush;
};

class CRecordingDevice : public QPaintDevice {
 public:
  CRecordingDevice(CPaintedPage& page, QSize size, int dots_per_inch)
      : m_engine(page), m_size(size), m_dpi(dots_per_inch) {}
  QPaintEngine* paintEngine() const override { return const_cast<CRecordingEngine*>(&m_engine); }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return m_size.width();
      case PdmHeight: return m_size.height();
      // Whole millimetres, truncated: 5100 pixels at 600 dpi are 215.9 mm, reported as 215.
      case PdmWidthMM: return static_cast<int>(m_size.width() * 25.4 / m_dpi);
      case PdmHeightMM: return static_cast<int>(m_size.height() * 25.4 / m_dpi);
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return m_dpi;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  CRecordingEngine m_engine;
  QSize m_size;
  int m_dpi;
};

}  // namespace

std::vector<QString> CPaintedPage::TextLinesIn(const QRectF& area) const {
  std::vector<const CPaintedText*> inside;
  for (const CPaintedText& text : texts) {
    if (area.contains(text.baseline)) inside.push_back(&text);
  }
  std::stable_sort(inside.begin(), inside.end(), [](const CPaintedText* a, const CPaintedText* b) {
    if (std::abs(a->baseline.y() - b->baseline.y()) > 0.5) return a->baseline.y() < b->baseline.y();
    return a->baseline.x() < b->baseline.x();
  });
  std::vector<QString> lines;
  double y = 0;
  for (const CPaintedText* text : inside) {
    // y stays at the baseline of the line's first run, so later runs are compared with that one
    // and not with their neighbour.
    if (lines.empty() || std::abs(text->baseline.y() - y) > 0.5) {
      lines.emplace_back();
      y = text->baseline.y();
    }
    lines.back() += text->text;
  }
  return lines;
}

CPaintedPage RecordPainting(QSize size, int dots_per_inch, const std::function<void(QPainter&)>& paint) {
  CPaintedPage page;
  // The device's engine holds a reference to the page, so the page is declared first and outlives
  // it.
  CRecordingDevice device(page, size, dots_per_inch);
  QPainter painter(&device);
  paint(painter);
  painter.end();
  return page;
}
