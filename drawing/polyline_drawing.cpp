/*
 * Paints a polyline in layers, later ones over earlier ones: outline, vertex crosses, highlight or
 * selection, then markers. A segment is named by its end vertex: m_vertices[i] holds the flags of
 * the segment from i - 1 to i, and vertex 0 holds those of the closing segment, which counts when
 * closed is true. A highlighted line skips the selection passes, because DrawPolyline returns once
 * the highlight is drawn. With m_outline_hidden_when_hilited set, the outline pass leaves out the
 * whole highlighted line or the selected segments, and the later passes supply them in their own
 * pens.
 */
#include <cmath>

#include "drawing/polyline.h"
#include "drawing/view_transform.h"

// The drawing passes of CPolyLine. Pen widths and marker sizes are screen
// pixels scaled to the device; colours pass through the viewport's colour
// mode, except the white underlay.

namespace {

// Share of a segment taken by the tick at one end. On a segment 30 long, two facing ticks cover
// 9.99 each and leave 10.02 between them.
constexpr double kTickFraction = 0.333;
constexpr COLORREF kWhite = 0xFFFFFF;

CPoint2D Towards(const CPoint2D& from, const CPoint2D& to, double fraction) {
  return from + (to - from) * fraction;
}

// These are plain functions because StrokeSegments takes its test as a function pointer.
bool IsDrawn(const CPolyVertex& v) { return v.segment_drawn; }
bool IsSelectedSegment(const CPolyVertex& v) { return v.segment_selected; }

}  // namespace

CPenDesc CPolyLine::LinePen(const CDrawingSurface& dc, const CViewTransform& viewport) const {
  return {m_line_style, viewport.ScaleToDevice(&dc, m_line_width), viewport.MapColor(m_line_color)};
}

// With mapped false the stored highlight colour is used as it is. The selected segments ask for
// that, while the highlight of the whole line asks for the mapped colour.
CPenDesc CPolyLine::HilitePen(const CDrawingSurface& dc, const CViewTransform& viewport,
                              bool mapped) const {
  return {m_hilite_style, viewport.ScaleToDevice(&dc, m_hilite_width),
          mapped ? viewport.MapColor(m_hilite_color) : m_hilite_color};
}

void CPolyLine::Draw(CDrawingSurface& dc, const CViewTransform& viewport) {
  DrawPolyline(m_closed, dc, viewport);
  if (m_show_markers) DrawVertexMarkers(dc, viewport);
}

void CPolyLine::DrawPolyline(bool closed, CDrawingSurface& dc, const CViewTransform& viewport) {
  const bool highlighted = GetState(kStateHighlight);
  if (!(m_outline_hidden_when_hilited && highlighted)) DrawOutline(closed, dc, viewport);
  if (m_show_vertices) DrawVertices(closed, dc, viewport);
  if (highlighted) {
    DrawHighlighted(closed, dc, viewport);
    return;
  }
  DrawSelectedVertices(closed, dc, viewport);
  DrawSelectedSegments(closed, dc, viewport);
}

void CPolyLine::DrawOutline(bool closed, CDrawingSurface& dc, const CViewTransform& viewport) {
  if (m_vertices.empty()) return;
  CPenSelection pen(dc, LinePen(dc, viewport));
  // Draws to the vertex or just moves there. The move matters: a hidden segment must still bring
  // the current position to its end, or the next drawn segment would start at the wrong vertex.
  auto visit = [&](const CPolyVertex& v) {
    const CPixelPoint p = viewport.WorldToScreen(v.Point());
    const bool drawn =
        v.segment_drawn && !(m_outline_hidden_when_hilited && v.segment_selected);
    if (drawn) {
      dc.LineTo(p.x, p.y);
    } else {
      dc.MoveTo(p.x, p.y);
    }
  };
  const CPixelPoint start = viewport.WorldToScreen(m_vertices[0].Point());
  dc.MoveTo(start.x, start.y);
  for (int i = 1; i < GetVertexCount(); ++i) visit(m_vertices[i]);
  if (closed) visit(m_vertices[0]);
}

void CPolyLine::DrawVertices(bool closed, CDrawingSurface& dc, const CViewTransform& viewport) {
  if (GetVertexCount() == 1) {
    if (!m_draw_lone_vertex) return;
    const CPixelPoint p = viewport.WorldToScreen(m_vertices[0].Point());
    {
      // The inner block ends the outline pen's selection before the highlight pen is selected
      // below. The highlight cross is larger, 9 against 7, so it stays visible around the first
      // one.
      CPenSelection pen(dc, LinePen(dc, viewport));
      DrawCross(dc, p.x, p.y, viewport.ScaleToDevice(&dc, 7));
    }
    if (GetState(kStateHighlight)) {
      CSurfaceStateScope scope(dc);
      dc.SetBkMode(kBackgroundTransparent);
      dc.SelectPen(HilitePen(dc, viewport, true));
      DrawCross(dc, p.x, p.y, viewport.ScaleToDevice(&dc, 9));
    }
    return;
  }
  CPenSelection pen(dc, {kPenSolid, viewport.ScaleToDevice(&dc, 1),
                         viewport.MapColor(m_fill_color)});
  const int half = viewport.ScaleToDevice(&dc, 3);
  const int last = GetLastIndex();
  for (int i = 0; i <= last; ++i) {
    // A vertex gets a cross when a drawn segment arrives at it or leaves it. The outgoing flag is
    // stored on the next vertex, and for the last vertex on vertex 0, which counts only in a
    // closed line.
    const bool incoming = (i > 0 || closed) && m_vertices[i].segment_drawn;
    const bool outgoing = i < last ? m_vertices[i + 1].segment_drawn
                                   : closed && m_vertices[0].segment_drawn;
    if (!incoming && !outgoing) continue;
    const CPixelPoint p = viewport.WorldToScreen(m_vertices[i].Point());
    DrawCross(dc, p.x, p.y, half);
  }
}

// Strokes the segments whose end vertex passes the test, with the pen the caller has selected.
// Callers run it twice, for underlay and highlight, and must pass the same test both times so that
// the two strokes cover the same segments.
void CPolyLine::StrokeSegments(bool closed, CDrawingSurface& dc, const CViewTransform& viewport,
                               bool (*wanted)(const CPolyVertex&)) {
  for (int end = 1; end < GetVertexCount(); ++end) {
    if (wanted(m_vertices[end])) {
      viewport.DrawLineOn(dc, m_vertices[end - 1].Point(), m_vertices[end].Point());
    }
  }
  if (closed && !m_vertices.empty() && wanted(m_vertices[0])) {
    viewport.DrawLineOn(dc, m_vertices.back().Point(), m_vertices[0].Point());
  }
}

void CPolyLine::DrawHighlighted(bool closed, CDrawingSurface& dc, const CViewTransform& viewport) {
  {
    // The solid white stroke covers the outline first, so that a highlight style with gaps does
    // not show the line colour through them. The block drops this pen before the highlight pen is
    // selected.
    CPenSelection underlay(dc, {kPenSolid, viewport.ScaleToDevice(&dc, m_line_width), kWhite});
    StrokeSegments(closed, dc, viewport, IsDrawn);
  }
  CPenSelection pen(dc, HilitePen(dc, viewport, true));
  StrokeSegments(closed, dc, viewport, IsDrawn);
}

void CPolyLine::DrawSelectedSegments(bool closed, CDrawingSurface& dc,
                                     const CViewTransform& viewport) {
  {
    CPenSelection underlay(dc, {kPenSolid, viewport.ScaleToDevice(&dc, m_line_width), kWhite});
    StrokeSegments(closed, dc, viewport, IsSelectedSegment);
  }
  CPenSelection pen(dc, HilitePen(dc, viewport, false));
  StrokeSegments(closed, dc, viewport, IsSelectedSegment);
}

void CPolyLine::DrawSelectedVertices(bool closed, CDrawingSurface& dc,
                                     const CViewTransform& viewport) {
  if (GetSelectedVertexCount() == 0) return;
  CSurfaceStateScope scope(dc);
  dc.SetBkMode(kBackgroundTransparent);
  const int last = GetLastIndex();
  auto neighbours = [&](int i, CPoint2D& previous, CPoint2D& next) {
    // At the ends of an open line the missing neighbour is replaced by the vertex itself, so the
    // stroke on that side has no length and needs no special case.
    const int p = i > 0 ? i - 1 : (closed ? last : i);
    const int n = i < last ? i + 1 : (closed ? 0 : i);
    previous = m_vertices[p].Point();
    next = m_vertices[n].Point();
  };
  CPoint2D previous, next;
  if (!m_outline_hidden_when_hilited) {
    dc.SelectPen({m_hilite_style, m_hilite_width, viewport.MapColor(m_hilite_color)});
    for (int i = 0; i <= last; ++i) {
      if (!m_vertices[i].selected) continue;
      neighbours(i, previous, next);
      DrawCornerTick(dc, viewport, previous, m_vertices[i].Point(), next);
    }
    return;
  }
  // Whites out both segments at each selected vertex before anything is redrawn. In a single loop,
  // the white stroke of a later vertex would wipe out the ticks just drawn at its selected
  // neighbour.
  dc.SelectPen({m_line_style, m_line_width, kWhite});
  for (int i = 0; i <= last; ++i) {
    if (!m_vertices[i].selected) continue;
    neighbours(i, previous, next);
    viewport.DrawLineOn(dc, previous, m_vertices[i].Point());
    const CPixelPoint n = viewport.WorldToScreen(next);
    dc.LineTo(n.x, n.y);
  }
  for (int i = 0; i <= last; ++i) {
    if (!m_vertices[i].selected) continue;
    neighbours(i, previous, next);
    dc.SelectPen({m_hilite_style, m_hilite_width, viewport.MapColor(m_hilite_color)});
    DrawCornerTick(dc, viewport, previous, m_vertices[i].Point(), next);
    dc.SelectPen(LinePen(dc, viewport));
    DrawCornerTicks(dc, viewport, previous, m_vertices[i].Point(), next, i);
  }
}

void CPolyLine::DrawCornerTick(CDrawingSurface& dc, const CViewTransform& viewport,
                               const CPoint2D& previous, const CPoint2D& vertex,
                               const CPoint2D& next) {
  // One bent stroke through the corner. LineTo carries on from the current position, so this needs
  // DrawLineOn to finish at its second point, the vertex.
  viewport.DrawLineOn(dc, Towards(vertex, previous, kTickFraction), vertex);
  const CPixelPoint end = viewport.WorldToScreen(Towards(vertex, next, kTickFraction));
  dc.LineTo(end.x, end.y);
}

// The middle parts of the two segments at a corner, so that between two
// selected vertices a segment shows its middle third in the line pen.
void CPolyLine::DrawCornerTicks(CDrawingSurface& dc, const CViewTransform& viewport,
                                const CPoint2D& start, const CPoint2D& vertex,
                                const CPoint2D& end, int vertex_index) {
  const int last = GetLastIndex();
  const bool open = IsOpenPolyline();
  // If the neighbour is selected too, its own tick takes the far third, so the line stops short of
  // it; otherwise the line runs to the neighbour. With start at 0 and vertex at 30, it covers 9.99
  // to 20.01 or 0 to 20.01.
  const int before = vertex_index > 0 ? vertex_index - 1 : (open ? -1 : last);
  const int after = vertex_index < last ? vertex_index + 1 : (open ? -1 : 0);
  const CPoint2D p = IsVertexSelected(before) ? Towards(start, vertex, kTickFraction) : start;
  const CPoint2D r = IsVertexSelected(after) ? Towards(end, vertex, kTickFraction) : end;
  viewport.DrawLineOn(dc, p, Towards(vertex, start, kTickFraction));
  viewport.DrawLineOn(dc, Towards(vertex, end, kTickFraction), r);
}

const CPoint2DArray& CPolyLine::GetVertexMarkers(int /*i*/) const {
  // Static, because the caller gets a reference that must outlive the call. With this empty list
  // DrawVertexMarkers draws no cross.
  static const CPoint2DArray kNoMarkers;
  return kNoMarkers;
}

void CPolyLine::DrawVertexMarkers(CDrawingSurface& dc, const CViewTransform& viewport) {
  CPenSelection pen(dc, {kPenSolid, 1, viewport.MapColor(m_marker_color)});
  // The symbol scale is applied and rounded before the device scaling: a scale of 1.5 gives 4.5,
  // which lround takes to 5.
  const int half = viewport.ScaleToDevice(
      &dc, static_cast<int>(std::lround(3.0 * viewport.GetSymbolScale())));
  for (int i = 0; i < GetVertexCount(); ++i) {
    for (const CPoint2D& marker : GetVertexMarkers(i)) {
      const CPixelPoint p = viewport.WorldToScreen(marker);
      DrawCross(dc, p.x, p.y, half);
    }
  }
}
