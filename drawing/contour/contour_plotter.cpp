/*
 * Cuts the cells of a grid into triangles, clips these to the value bands of a colour scale and
 * paints the pieces. BuildBands has to run before Draw: it fills the store that DrawPolygons and
 * DrawLines read and sets the level count Draw loops over. InterpolateAt needs no bands; it splits
 * cells the same way and works on the corner values directly. Both paths call LoadCell, which
 * refills the shared m_cell, so corners must be used or copied before the next cell is loaded.
 */
#include "drawing/contour/contour_plotter.h"

#include <algorithm>
#include <cfloat>

#include "drawing/contour/contour_interval.h"
#include "drawing/scoped_gdi.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/interpolation.h"
#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/polygon_measure.h"
#include "foundation/values/wide_range.h"

namespace {

constexpr std::array<int, 3> kTriangle[] = {{0, 1, 2}};
constexpr std::array<int, 3> kQuad[] = {{0, 1, 3}, {1, 2, 3}};
// Midpoints follow the corners in edge order: 3 lies between 0 and 1, 4 between 1 and 2, 5 between
// 2 and 0. Three corner triangles and the inner one {5, 3, 4} cover the cell without overlap.
constexpr std::array<int, 3> kTriangleWithMidpoints[] = {{0, 3, 5}, {3, 1, 4}, {5, 3, 4}, {5, 4, 2}};
constexpr std::array<int, 3> kQuadWithMidpoints[] = {{0, 4, 7}, {4, 1, 5}, {4, 5, 7},
                                                    {7, 5, 6}, {7, 6, 3}, {6, 5, 2}};

// Boxes that merely touch count as overlapping, so a piece on the clip edge is still painted.
bool BoxesOverlap(const CContourBandPolygon& polygon, const CPoint2D& clip_min,
                  const CPoint2D& clip_max) {
  CPoint2D low = polygon.points[0];
  CPoint2D high = polygon.points[0];
  for (int k = 1; k < polygon.count; ++k) {
    low.x = std::min(low.x, polygon.points[k].x);
    low.y = std::min(low.y, polygon.points[k].y);
    high.x = std::max(high.x, polygon.points[k].x);
    high.y = std::max(high.y, polygon.points[k].y);
  }
  return low.x <= clip_max.x && high.x >= clip_min.x && low.y <= clip_max.y && high.y >= clip_min.y;
}

}  // namespace

// The pointer refers to the constant tables above, so nobody frees it. Callers take count 0 as the
// sign to skip a cell before loading it.
CCellTriangles CellTriangles(int vertex_count) {
  switch (vertex_count) {
    case 3: return {kTriangle, 1};
    case 4: return {kQuad, 2};
    case 6: return {kTriangleWithMidpoints, 4};
    case 8: return {kQuadWithMidpoints, 6};
    default: return {};
  }
}

CContourPlotter::~CContourPlotter() = default;

void CContourPlotter::SetColourScale(CColourScale* scale, bool owns) {
  // Passing the scale that is already owned must not delete it, since m_scale will point to it
  // again; release() gives it up without destroying it. A different scale replaces the owned one,
  // which is deleted here.
  if (scale == m_owned_scale.get()) {
    (void)m_owned_scale.release();  // taken back below when still owned
  } else {
    m_owned_scale.reset();
  }
  if (owns) m_owned_scale.reset(scale);
  m_scale = scale;
}

int CContourPlotter::BuildBands(int first_i, int last_i, int first_j, int last_j) {
  if (!m_store || !m_scale) return 0;
  // The lists are emptied before the range is checked, so a scale without a range leaves no pieces
  // of an earlier build for Draw.
  for (CContourBandList& list : *m_store) {
    list.clear();
    list.reserve(100);
  }
  m_level_count = std::clamp(m_scale->GetSteps(), 1, kMaxColourSteps);
  if (!m_scale->HasValueRange()) return 0;
  for (int i = first_i; i <= last_i; ++i) {
    for (int j = first_j; j <= last_j; ++j) BuildCellBands(i, j);
  }
  return last_i;
}

void CContourPlotter::BuildCellBands(int i, int j) {
  const CCellTriangles cell = CellTriangles(GetCellVertexCount(i, j));
  if (cell.count == 0) return;
  LoadCell(i, j);
  const double minimum = m_scale->GetMinimum();
  const double maximum = m_scale->GetMaximum();
  const double step = RangeInterval(minimum, maximum, m_level_count);
  // A range widened around one value stands for that value: its values,
  // apart by rounding only, fill the middle of one band, with no contour
  // line between them.
  const bool single = m_scale->GetSingleValue().has_value();
  // With minimum 0, step 2 and band 2 the level is 0 + 2.5 x 2 = 5, well away from the band's
  // limits, where rounding could tip it into a neighbour.
  const double single_level = minimum + (SingleValueBand(m_level_count) + 0.5) * step;
  for (int t = 0; t < cell.count; ++t) {
    const auto& corners = cell.triangles[t];
    const CPoint2D p[3] = {m_cell.points[corners[0]], m_cell.points[corners[1]],
                           m_cell.points[corners[2]]};
    double z[3] = {m_cell.values[corners[0]], m_cell.values[corners[1]], m_cell.values[corners[2]]};
    for (double& value : z) {
      // DBL_MAX marks a missing corner and has to survive the replacement, or the gap would pass
      // for a defined value.
      if (single && value != DBL_MAX) value = single_level;
    }
    const double z_low = std::min({z[0], z[1], z[2]});
    const double z_high = std::max({z[0], z[1], z[2]});
    for (int e = 0; e < m_level_count; ++e) {
      const double lo = RangeLevel(minimum, maximum, e, m_level_count);
      const double hi = RangeLevel(minimum, maximum, e + 1, m_level_count);
      // Limits count as inside here, so a triangle that just touches a band still goes to the
      // clipping, which decides whether a piece remains. Values from 1 to 5 against the bands 0-2,
      // 2-4, 4-6 and 6-8 skip only the last.
      if (z_low > hi || z_high < lo) continue;
      CContourBandPolygon polygon;
      if (ClipTriangleToBand(p, z, lo, hi, polygon)) (*m_store)[e].push_back(polygon);
    }
  }
}

void CContourPlotter::Draw(CDrawingSurface& dc, const CViewTransform& viewport) const {
  if (!m_store || !m_scale) return;
  const int mode = m_scale->GetDisplayMode();
  if (mode == kContourDisplayNone) return;
  CPoint2D first, second;
  viewport.GetClipWorldRect(dc, first, second);
  // Sorted because BoxesOverlap needs lower and upper limits, whichever corner the viewport gives
  // first.
  const CPoint2D clip_min(std::min(first.x, second.x), std::min(first.y, second.y));
  const CPoint2D clip_max(std::max(first.x, second.x), std::max(first.y, second.y));
  // A line one pixel wide on screen keeps that width on paper.
  const int line_width = viewport.ScaleToDevice(&dc, 1);
  for (int level = 0; level <= m_level_count; ++level) {
    const CColourTableEntry& entry = m_scale->GetEntry(level);
    if (mode == kContourDisplayLines) {
      CScopedPen pen(dc, kPenSolid, line_width, viewport.MapColor(entry.colour, false));
      DrawLines(dc, viewport, level);
    } else {
      DrawPolygons(dc, viewport, level, clip_min, clip_max);
    }
  }
  // Lines over fills need a pass of their own after the last level; drawn in the loop above, they
  // could be covered by the polygons of later levels.
  if (mode == kContourDisplayFilledLines || m_scale->GetContourLinesOn()) {
    const COLORREF colour =
        m_scale->GetContourLinesOn() ? viewport.MapColor(m_scale->GetContourLineColour()) : 0x000000;
    CScopedPen pen(dc, kPenSolid, line_width, colour);
    for (int level = 0; level <= m_level_count; ++level) DrawLines(dc, viewport, level);
  }
}

void CContourPlotter::DrawPolygons(CDrawingSurface& dc, const CViewTransform& viewport, int level,
                                   const CPoint2D& clip_min, const CPoint2D& clip_max) const {
  const CColourTableEntry& entry = m_scale->GetEntry(level);
  const COLORREF fill = viewport.MapColor(entry.colour, true);
  const bool hatched = entry.brush_style == kBrushHatched;
  CScopedBrush brush(dc, hatched ? CBrushDesc::Hatched(entry.hatch, fill) : CBrushDesc::Solid(fill));
  // An outline in the fill colour closes the hairline gaps between
  // neighbouring pieces on screen; paper and hatches need none.
  const bool outline = !dc.IsPrinting() && !hatched;
  CScopedPen pen(dc, outline ? kPenSolid : kPenNull, 1, fill);
  std::vector<CPixelPoint> pixels;
  for (const CContourBandPolygon& polygon : (*m_store)[static_cast<std::size_t>(level)]) {
    if (!BoxesOverlap(polygon, clip_min, clip_max)) continue;
    pixels.clear();
    // The last stored point is not sent, as Polygon closes the outline itself; DrawLines does use
    // it, as the end of the last edge.
    for (int k = 0; k + 1 < polygon.count; ++k) pixels.push_back(viewport.WorldToScreen(polygon.points[k]));
    dc.Polygon(pixels);
  }
}

void CContourPlotter::DrawLines(CDrawingSurface& dc, const CViewTransform& viewport, int level) const {
  for (const CContourBandPolygon& polygon : (*m_store)[static_cast<std::size_t>(level)]) {
    for (int k = 0; k + 1 < polygon.count; ++k) {
      // The pen is the caller's, so the same flagged edges serve both as lines in the level's
      // colour and as lines over the fills.
      if (polygon.edge_on_upper[k]) viewport.DrawLineOn(dc, polygon.points[k], polygon.points[k + 1]);
    }
  }
}

double CContourPlotter::InterpolateAt(double x, double y, int first_i, int last_i, int first_j,
                                      int last_j, int on_edge) const {
  if (last_i < first_i || last_j < first_j) return DBL_MAX;
  const CPoint2D point(x, y);
  for (int i = first_i; i <= last_i; ++i) {
    for (int j = first_j; j <= last_j; ++j) {
      const CCellTriangles cell = CellTriangles(GetCellVertexCount(i, j));
      if (cell.count == 0) continue;
      LoadCell(i, j);
      for (int t = 0; t < cell.count; ++t) {
        const auto& c = cell.triangles[t];
        CPoint2D p[3] = {m_cell.points[c[0]], m_cell.points[c[1]], m_cell.points[c[2]]};
        const double xs[3] = {p[0].x, p[1].x, p[2].x};
        const double ys[3] = {p[0].y, p[1].y, p[2].y};
        const double zs[3] = {m_cell.values[c[0]], m_cell.values[c[1]], m_cell.values[c[2]]};
        // xs, ys and zs were copied before this swap, so each position stays paired with its
        // value; the new order serves the containment test alone.
        if (IsClockwisePts(p, 3)) std::swap(p[1], p[2]);
        if (!PointInTriangle(p[0], p[1], p[2], point, on_edge)) continue;
        // A missing corner does not end the search, since a neighbour sharing an edge may hold the
        // point too.
        if (zs[0] == DBL_MAX || zs[1] == DBL_MAX || zs[2] == DBL_MAX) continue;
        double z = 0.0;
        if (InterpolateZOnTriangle(xs, ys, zs, x, y, z)) return z;
        // If interpolation fails in a triangle that holds the point, the rest of this cell is
        // dropped and the search goes on with the next cell.
        break;
      }
    }
  }
  return DBL_MAX;
}
