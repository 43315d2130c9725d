// The contour bands of the orientation results: the plotter reads the grid's
// cells, each a quadrilateral of four neighbouring samples.

#include <cfloat>

#include "document/optimization_data.h"
#include "drawing/contour/contour_interval.h"
#include "foundation/geometry/point_in_polygon.h"

namespace {

constexpr int kTrendQuantity = 8200;
constexpr int kPlungeQuantity = 8201;

}  // namespace

void COptimizationData::SelectQuantity(int code, bool rebuild)
{
    m_current = FindDataSet(code);
    CColourScale* scale = GetColourScale();
    COptimizationDataSet* set = GetDataSet(m_current);
    if (!rebuild || scale == nullptr || set == nullptr)
        return;
    double low = DBL_MAX;
    double high = -DBL_MAX;
    set->GetMinMax(low, high);
    if (const std::optional<CContourRange> range = ContourRangeFor(low, high, scale->GetSteps())) {
        set->SetContourRange(range->minimum, range->maximum, range->single_value);
        scale->SetValueRange(range->minimum, range->maximum, range->single_value);
    }
    BuildBands(true);
}

void COptimizationData::BuildBands(bool onlyWhenMissing)
{
    COptimizationDataSet* set = GetDataSet(m_current);
    if (set == nullptr || (onlyWhenMissing && set->GetBands() != nullptr))
        return;
    if (m_trend_count < 2 || m_plunge_count < 2)
        return;
    auto bands = std::make_unique<CContourBandStore>();
    // A set without a defined value keeps an empty band set: its plot still
    // stands, with the marker and its "Undefined", but no colour claims a
    // value that is not there.
    if (!set->HasDefinedValue()) {
        set->SetBands(std::move(bands));
        return;
    }
    SetBandStore(bands.get());
    BeginCells(m_current);
    CContourPlotter::BuildBands(0, m_trend_count - 2, 0, m_plunge_count - 2);
    EndCells();
    SetBandStore(nullptr);
    set->SetBands(std::move(bands));
}

void COptimizationData::BeginCells(int set) const
{
    m_cell_set = set;
    m_trend_set = FindDataSet(kTrendQuantity);
    m_plunge_set = FindDataSet(kPlungeQuantity);
}

void COptimizationData::EndCells() const
{
    m_cell_set = -1;
    m_trend_set = -1;
    m_plunge_set = -1;
}

// Corners run (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1). A sample whose
// analysis failed has no trend or plunge stored; its corner stands at the
// sample's place all the same, so the cells around it keep their shape.
void COptimizationData::LoadCell(int i, int j) const
{
    const COptimizationDataSet* values = GetDataSet(m_cell_set);
    const COptimizationDataSet* trends = GetDataSet(m_trend_set);
    const COptimizationDataSet* plunges = GetDataSet(m_plunge_set);
    const int ci[4] = {i, i + 1, i + 1, i};
    const int cj[4] = {j, j, j + 1, j + 1};
    for (int k = 0; k < 4; ++k) {
        const double trend = trends ? trends->GetValue(ci[k], cj[k]) : DBL_MAX;
        const double plunge = plunges ? plunges->GetValue(ci[k], cj[k]) : DBL_MAX;
        m_cell.points[k] = CPoint2D(trend != DBL_MAX ? trend : m_settings.GetTrendAt(ci[k]),
                                    plunge != DBL_MAX ? plunge : m_settings.GetPlungeAt(cj[k]));
        m_cell.values[k] = values ? values->GetValue(ci[k], cj[k]) : DBL_MAX;
    }
}

double COptimizationData::InterpolateSet(int set, const CPoint2D& point) const
{
    if (m_trend_count < 2 || m_plunge_count < 2)
        return DBL_MAX;
    BeginCells(set);
    const double value = InterpolateAt(point.x, point.y, 0, m_trend_count - 2, 0, m_plunge_count - 2, kOnEdgeInside);
    EndCells();
    return value;
}
