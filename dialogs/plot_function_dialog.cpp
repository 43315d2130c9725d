/*
 * Shows a set of points as one line in a resizable chart and copies its picture to a clipboard.
 * The caller adds points, titles and options first; OnInitDialog then draws them once, and later
 * resizes adjust the axes alone. AddPoints keeps a running smallest and largest value, which
 * SetAxisRanges combines with the chart's aspect ratio when equal scales are asked for. The copy
 * button and Ctrl+C both end in CopyChart.
 */
#include "dialogs/plot_function_dialog.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/dialog_icons.h"
#include "platform_qt/qt_clipboard.h"
#include "widgets/chart_2d.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"

namespace {

// A COLORREF holds its bytes as blue, green, red from high to low, so the low byte FF is full red;
// read as a web colour the same digits would be blue.
constexpr COLORREF kFunctionColour = 0x0000FF;  // red
constexpr int kBitmapFormat = 1;
constexpr int kGapAboveButtons = 8;

// Ignores the keypad flag but needs Ctrl to be the sole other modifier: Ctrl+Shift+C does not
// match.
bool IsCopyKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_C && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

}  // namespace

CPlotFunctionDialog::CPlotFunctionDialog(QWidget* parent) : CTipsDialog(kTemplateId, parent) {
  setWindowTitle("Plot Function");
  setSizeGripEnabled(true);
  m_name_label = new QLabel(this);
  SetControlId(m_name_label, 16368);
  m_name_label->setAlignment(Qt::AlignCenter);
  m_frame = new QFrame(this);
  SetControlId(m_frame, 16813);
  m_frame->setFrameShape(QFrame::Box);
  m_chart = new CChart2D(m_frame);
  auto* chart_layout = new QVBoxLayout(m_frame);
  // The chart fills the frame's inside, one pixel in from its border.
  chart_layout->setContentsMargins(1, 1, 1, 1);
  chart_layout->addWidget(m_chart);
  m_copy = new CFlatButton("&Copy Chart", this);
  SetControlId(m_copy, 16382);
  m_done = new CFlatButton("Done", this);
  SetControlId(m_done, 1);
  // The default button also answers the Enter key.
  m_done->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_copy);
  buttons->addStretch(1);
  buttons->addWidget(m_done);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_name_label);
  layout->addWidget(m_frame, 1);
  layout->addSpacing(kGapAboveButtons);
  layout->addLayout(buttons);
  resize(520, 420);
  connect(m_copy, &QPushButton::clicked, this, [this] { CopyChart(); });
  connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
}

CPlotFunctionDialog::~CPlotFunctionDialog() = default;

// May be called repeatedly. The range starts inverted, at DBL_MAX and -DBL_MAX, so the first point
// replaces both ends. The points (2, 5) and (-1, 3) give a smallest of -1 and a largest of 5, x
// and y taken together.
void CPlotFunctionDialog::AddPoints(const CGraphPointArray& points) {
  for (const CGraphPoint& point : points) {
    m_points.push_back(point);
    m_smallest = std::min({m_smallest, point.x, point.y});
    m_largest = std::max({m_largest, point.x, point.y});
  }
}

bool CPlotFunctionDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  m_copy->SetIcon(CopyChartIcon());
  // Room for the icon beside the caption on one line.
  m_copy->setMinimumWidth(m_copy->fontMetrics().horizontalAdvance("Copy Chart") + 44);
  m_copy->SetFlatBorder(true, true);
  m_copy->setToolTip("Copy chart to clipboard (Ctrl+C)");
  // The sole call that puts the points in the chart, so points added after this do not appear.
  DrawChart();
  return true;
}

bool CPlotFunctionDialog::DoDataExchange(CDataExchange& exchange) {
  if (!exchange.m_bSaveAndValidate) m_name_label->setText(QString::fromStdString(m_name));
  return true;
}

// One series of the points, red, a line without markers, the axis titles
// in 7-point Arial.
void CPlotFunctionDialog::DrawChart() {
  SChartModel model;
  SChartSeries series;
  for (const CGraphPoint& point : m_points) series.points.push_back({point.x, point.y, kChartHole});
  series.style.line_colour = kFunctionColour;
  series.style.marker_colour = 0;
  series.style.line = true;
  series.style.marker = kMarkerNone;
  model.series.push_back(std::move(series));
  model.x_axis.title = m_x_title;
  model.y_axis.title = m_y_title;
  for (const EChartFontRole role : {EChartFontRole::kAxisTitle, EChartFontRole::kAxisLabels}) {
    model.Font(role) = SChartFont{"Arial", 7, false};
  }
  m_chart->SetModel(std::move(model));
  // Comes after SetModel because it works on the model the chart holds.
  SetAxisRanges();
}

// With equal scales a unit spans as many pixels across as up: the x axis is
// the y axis' range stretched by the chart's width / height.
void CPlotFunctionDialog::SetAxisRanges() {
  // Edits a copy and hands it back, which keeps the series and fonts. With a smallest of 0, a
  // largest of 10 and a chart 600 by 400 pixels, the ratio is 1.5: x runs from 0 to 15 and y from
  // 0 to 10, 40 pixels to the unit both ways.
  SChartModel model = m_chart->Model();
  model.x_axis.fixed = m_equal_scales;
  model.y_axis.fixed = m_equal_scales;
  if (m_equal_scales) {
    model.x_axis.minimum = m_smallest;
    model.x_axis.maximum = m_largest * m_aspect_ratio;
    model.y_axis.minimum = m_smallest;
    model.y_axis.maximum = m_largest;
  }
  m_chart->SetModel(std::move(model));
}

void CPlotFunctionDialog::resizeEvent(QResizeEvent* event) {
  CTipsDialog::resizeEvent(event);
  // Forces the layout to place the children now; otherwise the chart could still have its old size
  // when the ratio is taken.
  layout()->activate();
  // A chart without height keeps the last ratio, avoiding a division by zero. The cast matters
  // too: 600 / 400 in integers would be 1, not 1.5.
  if (m_chart->height() > 0) m_aspect_ratio = static_cast<double>(m_chart->width()) / m_chart->height();
  if (m_equal_scales) SetAxisRanges();
}

// A clipboard given by the caller wins and is not owned here. Otherwise one is created at the
// first copy and kept for the dialog's life.
CClipboard& CPlotFunctionDialog::Clipboard() {
  if (m_clipboard != nullptr) return *m_clipboard;
  if (!m_own_clipboard) m_own_clipboard = std::make_unique<CQtClipboard>();
  return *m_own_clipboard;
}

bool CPlotFunctionDialog::CopyChart() { return m_chart->CopyToClipboard(Clipboard(), kBitmapFormat); }

// Ctrl+C is the dialog's, before any shortcut of the windows behind it; "C"
// alone is an ordinary key (the button's mnemonic takes Alt+C).
bool CPlotFunctionDialog::event(QEvent* event) {
  // Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes the key arrive as an
  // ordinary key press, so the copy itself happens in keyPressEvent.
  if (event->type() == QEvent::ShortcutOverride && IsCopyKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return CTipsDialog::event(event);
}

void CPlotFunctionDialog::keyPressEvent(QKeyEvent* event) {
  if (IsCopyKey(*event)) {
    CopyChart();
    event->accept();
    return;
  }
  // Other keys must reach the base class, or Escape and Enter would stop working.
  CTipsDialog::keyPressEvent(event);
}
