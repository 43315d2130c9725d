// Building the orientation chart view's charts from the document's
// orientation results: the surface for a study of trend and plunge, the XY
// chart for a study of one angle, and the "Tunnel" label on the surface.

#include <string>

#include "document/optimization_data.h"
#include "document/teskra_doc.h"
#include "drawing/contour/contour_legend_data.h"
#include "views/olectra_chart_3d.h"
#include "views/olectra_view.h"
#include "views/orientation_plot_colours.h"
#include "widgets/optimization_chart_2d.h"

namespace {

constexpr COLORREF kSurfaceWalls = 0xF0CAA6;
// The system's tooltip background, behind the "Tunnel" label.
constexpr COLORREF kInfoBackground = 0xE1FFFF;
constexpr COLORREF kSeriesBlue = 0xFF0000;
constexpr COLORREF kAxisRed = 0x0000FF;
constexpr int kAxisCell = COptimizationDataSet::kTunnelAxisCell;

bool IsSingleAxis(int range_type) { return range_type == kRangeOfTrend || range_type == kRangeOfPlunge; }

}  // namespace

// Nothing while a scan runs (its results are not there yet) or the view is
// hidden; without results the view shows its background.
void COlectraView::Refresh() {
  CTeskraDoc& document = *GetDocument();
  COptimizationData* data = document.GetOptimizationData();
  if (document.IsOrientationScanRunning() || !isVisible() || data == nullptr) return;
  const bool surface = data->GetSettings().GetRangeType() == kRangeOfTrendAndPlunge;
  if (surface ? NeedsSurfaceRebuild(*data) : NeedsSingleAxisRebuild(*data))
    Rebuild();
  else if (surface && AxisLabelChanged())
    UpdateAxisText(true);
}

// The single-axis chart still shown means the surface was not built for
// these results (an Undo back to a study of both angles).
bool COlectraView::NeedsSurfaceRebuild(const COptimizationData& data) const {
  return m_chart_2d || data.GetSerial() != m_built_3d.results ||
         GetDocument()->GetDisplayOptions().IsGrayscale() != m_built_3d.grey;
}

bool COlectraView::NeedsSingleAxisRebuild(const COptimizationData& data) const {
  const CTeskraDoc& document = *GetDocument();
  const CDisplayOptions& options = document.GetDisplayOptions();
  const SBuiltState& built = m_built_2d;
  return !m_chart_2d || data.GetSerial() != built.results || document.GetTunnelTrend() != built.trend ||
         document.GetTunnelPlunge() != built.plunge || options.IsGrayscale() != built.grey ||
         (options.m_optimization_loc_chart != 0) != built.show_axis || (options.GetVertexMarkers() != 0) != built.markers ||
         (options.GetVertexLines() != 0) != built.lines ||
         options.m_optimization_min_bubble_size != built.minimum_bubble ||
         options.m_optimization_max_bubble_size != built.maximum_bubble ||
         options.m_decimal_places.GetDecimals(kQuantityOrientation) != built.decimals;
}

bool COlectraView::AxisLabelChanged() const {
  const CTeskraDoc& document = *GetDocument();
  return document.GetTunnelTrend() != m_label_trend || document.GetTunnelPlunge() != m_label_plunge ||
         (document.GetDisplayOptions().m_optimization_loc_chart != 0) != m_label_shown;
}

void COlectraView::Rebuild() {
  CTeskraDoc& document = *GetDocument();
  COptimizationData* data = document.GetOptimizationData();
  if (data == nullptr || document.IsOrientationScanRunning()) return;
  ++m_build_count;
  m_data_to_plot = data->PlottableQuantity(m_data_to_plot);
  const bool grey = document.GetDisplayOptions().IsGrayscale();
  UseOrientationPlotColours(*data, grey);
  data->SelectQuantity(m_data_to_plot, true);
  if (data->GetSettings().GetRangeType() == kRangeOfTrendAndPlunge) {
    m_chart_3d->SetContext(&document, &m_data_to_plot);
    SetupSurface();
    MakeGridData(*data);
    UpdateAxisText(false);
    m_built_3d.results = data->GetSerial();
    m_built_3d.grey = grey;
  }
  BuildSingleAxis(*data);
  LayOutCharts();
}

void COlectraView::SetupSurface() {
  CSurfaceChartModel& model = m_chart_3d->Model();
  model.x_title = "Trend";
  model.y_title = "Plunge";
  model.background = kChartWhite;
  model.wall_colour = GetDocument()->GetDisplayOptions().IsGrayscale() ? kChartWhite : kSurfaceWalls;
}

// Every node takes the colour of the contour legend's band its value falls
// in: the set's rounded contour range in the results' colour scale, as the
// contour view bands and labels it (without the palette's flag, which is no
// colour). An undefined value stays a hole.
void COlectraView::MakeGridData(COptimizationData& data) {
  const COptimizationSettings& settings = data.GetSettings();
  const int n = data.GetTrendCount(), m = data.GetPlungeCount();
  CSurfaceChartModel& model = m_chart_3d->Model();
  model.MakeGrid(n, m, n > 1 ? settings.GetTrendRange() / (n - 1) : 0, m > 1 ? settings.GetPlungeRange() / (m - 1) : 0,
                 settings.GetTrendMin(), settings.GetPlungeMin());
  data.SelectQuantity(m_data_to_plot, true);
  CContourLegendData legend;
  data.FillLegendForCurrent(legend);
  data.GetCurrentMinMax(m_plot_minimum, m_plot_maximum);
  model.z_title = data.GetCurrentShortName();
  model.note = legend.note;
  const CDisplayOptions& options = GetDocument()->GetDisplayOptions();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) {
      const double value = data.GetValue(i, j);
      model.SetValue(i, j, value);
      if (IsChartValue(value))
        model.SetColour(i, j, WithoutPaletteFlag(options.MapColour(legend.GetEntryForValue(value).colour)));
    }
}

// The label sits at the tunnel's orientation on the floor of the surface.
void COlectraView::UpdateAxisText(bool repaint) {
  const CTeskraDoc& document = *GetDocument();
  const CDisplayOptions& options = document.GetDisplayOptions();
  m_label_trend = document.GetTunnelTrend();
  m_label_plunge = document.GetTunnelPlunge();
  m_label_shown = options.m_optimization_loc_chart != 0;
  m_chart_3d->Model().label = {"Tunnel", m_label_trend, m_label_plunge, m_plot_minimum, m_label_shown,
                               options.IsGrayscale() ? kChartWhite : kInfoBackground};
  if (repaint) m_chart_3d->update();
}

void COlectraView::BuildSingleAxis(COptimizationData& data) {
  const COptimizationSettings& settings = data.GetSettings();
  const int range_type = settings.GetRangeType();
  if (!IsSingleAxis(range_type)) {
    m_chart_2d.reset();
    return;
  }
  if (!m_chart_2d) {
    m_chart_2d = std::make_unique<COptimizationChart2D>();
    m_chart_2d->CreateWindow(this);
  }
  const CTeskraDoc& document = *GetDocument();
  const CDisplayOptions& options = document.GetDisplayOptions();
  const CDecimalPlaces& decimals = options.m_decimal_places;
  const double trend = document.GetTunnelTrend(), plunge = document.GetTunnelPlunge();
  const bool show_axis = options.m_optimization_loc_chart != 0;
  m_built_2d = {data.GetSerial(),
                trend,
                plunge,
                options.IsGrayscale(),
                show_axis,
                options.GetVertexMarkers() != 0,
                options.GetVertexLines() != 0,
                options.m_optimization_min_bubble_size,
                options.m_optimization_max_bubble_size,
                decimals.GetDecimals(kQuantityOrientation)};

  CChartDescription description;
  description.grey_scale = m_built_2d.grey;
  description.bubbles = m_bubble_size != kQuantityCodeConstantSize && data.FindDataSet(m_bubble_size) >= 0;
  description.minimum_bubble_size = m_built_2d.minimum_bubble;
  description.maximum_bubble_size = m_built_2d.maximum_bubble;
  CChartDescriptionSeries study;
  study.markers = m_built_2d.markers;
  study.lines = m_built_2d.lines;
  study.own_colour = true;
  study.colour = kSeriesBlue;
  const bool along_trend = range_type == kRangeOfTrend;
  for (int i = 0; i < data.GetTrendCount(); ++i)
    for (int j = 0; j < data.GetPlungeCount(); ++j)
      study.points.push_back({along_trend ? settings.GetTrendAt(i) : settings.GetPlungeAt(j), data.GetValue(i, j)});
  double bubble_at_axis = DBL_MAX;
  if (description.bubbles) {
    data.SelectQuantity(m_bubble_size);
    std::size_t k = 0;
    for (int i = 0; i < data.GetTrendCount(); ++i)
      for (int j = 0; j < data.GetPlungeCount(); ++j) study.points[k++].z = data.GetValue(i, j);
    bubble_at_axis = data.GetValue(kAxisCell, kAxisCell);
    data.SelectQuantity(m_data_to_plot);
  }
  description.series.push_back(study);
  if (show_axis) {
    CChartDescriptionSeries axis;
    axis.points.push_back({along_trend ? trend : plunge, data.GetValue(kAxisCell, kAxisCell), bubble_at_axis});
    axis.own_colour = true;
    axis.colour = kAxisRed;
    description.series.push_back(axis);
  }
  const auto angle = [&](const char* label, double value) {
    return decimals.FormatLabelledValue(kQuantityOrientation, label, value, "\u00B0");
  };
  if (along_trend) {
    description.header = angle("Optimization for Tunnel Axis Plunge = ", plunge);
    description.x_title = show_axis ? "Possible Tunnel Axis Trend" : "Tunnel Axis Trend";
    if (show_axis) description.footer = angle("Current Tunnel Axis Trend = ", trend);
  } else {
    description.header = angle("Optimization for Tunnel Axis Trend = ", trend);
    description.x_title = show_axis ? "Possible Tunnel Axis Plunge" : "Tunnel Axis Plunge";
    if (show_axis) description.footer = angle("Current Tunnel Axis Plunge = ", plunge);
  }
  description.y_title = data.GetCurrentShortName();
  // Without a point to place, the chart would fall back on an axis of 0 to 1
  // and say nothing: it keeps the study's range and tells why it is empty.
  const COptimizationDataSet* plotted = data.GetCurrentSet();
  if (plotted != nullptr && !plotted->HasDefinedValue()) {
    description.note = kNoDefinedValueNote;
    description.fixed_x_range = along_trend ? std::pair{settings.GetTrendMin(), settings.GetTrendMax()}
                                            : std::pair{settings.GetPlungeMin(), settings.GetPlungeMax()};
  }
  m_chart_2d->SetChartData(description);
  m_chart_2d->SetContext(GetDocument(), &m_data_to_plot);
}
