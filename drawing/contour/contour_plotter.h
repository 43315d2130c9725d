#pragma once

#include <array>
#include <memory>

#include "drawing/contour/colour_scale.h"
#include "drawing/contour/contour_band_polygon.h"
#include "platform/drawing_surface.h"

class CViewTransform;

// The cell being cut into bands: up to 8 corners with a value each; a value
// of DBL_MAX marks a missing one.
struct CContourCell {
  std::array<CPoint2D, 8> points{};
  std::array<double, 8> values{};
};

// Filled colour bands and contour lines of a field given on a grid of cells.
// A derived class supplies the cells (3, 4, 6 or 8 corners: a triangle, a
// quadrilateral, or either with its edge midpoints after the corners) and
// the band store; the plotter cuts every cell into triangles, clips each
// triangle to each band of the colour scale, keeps the pieces per band,
// draws them through a viewport and interpolates values at points.
class CContourPlotter {
 public:
  CContourPlotter() = default;
  virtual ~CContourPlotter();
  CContourPlotter(const CContourPlotter&) = delete;
  CContourPlotter& operator=(const CContourPlotter&) = delete;

  // With `owns` the plotter deletes the scale when it goes.
  void SetColourScale(CColourScale* scale, bool owns);
  CColourScale* GetColourScale() const { return m_scale; }
  void SetBandStore(CContourBandStore* store) { m_store = store; }
  CContourBandStore* GetBandStore() const { return m_store; }
  int GetLevelCount() const { return m_level_count; }

  // Rebuilds the band lists from the cells (i outer, j inner). Nothing
  // (result 0) without a store, a scale, or a scale range that is set and
  // finite; otherwise the result is last_i. A scale that stands for one
  // value puts every defined value in that value's band (SingleValueBand),
  // so a field equal up to rounding fills one colour with no contour line.
  int BuildBands(int first_i, int last_i, int first_j, int last_j);
  // The bands and lines as the scale's display mode asks.
  void Draw(CDrawingSurface& dc, const CViewTransform& viewport) const;
  // The value at (x, y) from the first triangle of the cells that holds the
  // point and has all three values; DBL_MAX when none does. Triangles count
  // whichever way round their corners run.
  double InterpolateAt(double x, double y, int first_i, int last_i, int first_j, int last_j,
                       int on_edge) const;

 protected:
  virtual void LoadCell(int i, int j) const = 0;
  virtual int GetCellVertexCount(int i, int j) const = 0;
  // Filled by LoadCell.
  mutable CContourCell m_cell;

 private:
  void BuildCellBands(int i, int j);
  void DrawLines(CDrawingSurface& dc, const CViewTransform& viewport, int level) const;
  void DrawPolygons(CDrawingSurface& dc, const CViewTransform& viewport, int level,
                    const CPoint2D& clip_min, const CPoint2D& clip_max) const;

  int m_level_count = 0;
  CColourScale* m_scale = nullptr;
  std::unique_ptr<CColourScale> m_owned_scale;
  CContourBandStore* m_store = nullptr;
};

// The triangles of a cell of 3, 4, 6 or 8 vertices as corner index triples;
// empty for any other count.
struct CCellTriangles {
  const std::array<int, 3>* triangles = nullptr;
  int count = 0;
};
CCellTriangles CellTriangles(int vertex_count);
