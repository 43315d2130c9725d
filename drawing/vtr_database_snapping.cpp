/*
 * Turns a cursor position into a snapped world point and keeps the tracker and the snap marker up
 * to date. FindSnapTarget is the shared search: ComputeSnapPoint refines its answer with ortho
 * alignment and the grid, and UpdateObjectSnap feeds its answer to the tracker as new points or
 * edges. The search reads m_snap_to_outline and m_tracker.show_guides as hidden inputs, so callers
 * switch these with CFlagScope before calling. SetSnapPoint records the marker, which
 * DrawSnapPoint later paints in the view it belongs to.
 */
#include <cmath>
#include <utility>

#include "drawing/segment_intersection.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"

// Snapping the cursor: to entity vertices and edges, guide crossings and
// guide lines, ortho alignment with the request's reference points, grid
// nodes, or the free (quantized) cursor point.

namespace {

// Squared distances are enough for comparing and save the root. An unset point counts as DBL_MAX,
// so it can never win a strict less-than test.
double SquaredDistance(const CPoint2D& a, double x, double y) {
  if (a.IsUnset()) return DBL_MAX;
  return (x - a.x) * (x - a.x) + (y - a.y) * (y - a.y);
}

// Keeps a flag switched for one call.
class CFlagScope {
 public:
  // Holds a reference to the flag, so the flag must outlive the scope.
  CFlagScope(bool& flag, bool value) : m_flag(flag), m_saved(std::exchange(flag, value)) {}
  // Runs on every way out of the block, which lets the callers return early without restoring the
  // flag by hand.
  ~CFlagScope() { m_flag = m_saved; }
  // A copy would restore the flag a second time, possibly after someone else had changed it.
  CFlagScope(const CFlagScope&) = delete;
  CFlagScope& operator=(const CFlagScope&) = delete;

 private:
  bool& m_flag;
  bool m_saved;
};

// The crossing of the ortho ray from q (towards q + step, then q - step)
// with the edge a-b, when there is one within both.
bool CrossEdge(const CPoint2D& q, const CPoint2D& step, const CPoint2D& a, const CPoint2D& b,
               CPoint2D& crossing) {
  // With q (4, 2) and step (0.5, 0) the edge is tested against (4, 2)-(4.5, 2) first and (4,
  // 2)-(3.5, 2) next. The first crossing found is returned.
  for (const double sign : {1.0, -1.0}) {
    CSegmentIntersection meeting;
    meeting.SetFirstSegment(q.x, q.y, q.x + sign * step.x, q.y + sign * step.y);
    meeting.SetSecondSegment(a.x, a.y, b.x, b.y);
    if (meeting.Intersect()) {
      meeting.GetIntersectionPoint(crossing);
      return true;
    }
  }
  return false;
}

}  // namespace

// Tries the sources in order of strength: a vertex or edge target, then ortho alignment unless a
// vertex was hit, then the grid unless a vertex or edge was hit, and last the cursor point itself.
// Returns an unset point when there is no request or no viewport.
CPoint2D CVTRDatabase::ComputeSnapPoint(CObjectSnap* request) {
  if (!request || !request->GetViewport()) return CPoint2D::Unset();
  CViewTransform& viewport = *request->GetViewport();
  const CPixelPoint cursor{request->GetCursorX(), request->GetCursorY()};
  const CPoint2D w = viewport.ScreenToWorld(cursor);
  const CViewServices* view = viewport.GetView();
  const bool show = request->GetShowMarker();
  // Must precede the search, since FindSnapTarget reads it back through GetSnapSelected. It stays
  // set on the viewport after this call.
  viewport.SetSnapSelected(request->GetIncludeHighlighted());
  CPoint2D result = w;
  bool free = true;
  bool on_vertex = false;
  bool on_edge = false;

  if (request->GetIncludeAnchors()) {
    for (const auto& entity : m_entities) {
      // Anchors of entities with selected vertices become ortho candidates. This has to happen
      // before the candidate count is read below.
      if (entity->GetSelectedVertexCount() <= 0) continue;
      for (int i = 0; i < entity->GetDragAnchorCount(); ++i) {
        CPoint2D anchor;
        request->AddCandidate(entity->GetDragAnchor(anchor, i));
      }
    }
  }

  CPoint2D a = CPoint2D::Unset();
  CPoint2D b = CPoint2D::Unset();
  CPoint2D target;
  {
    // Edges are wanted here whatever the user setting is; the block ends the override right after
    // the search.
    CFlagScope outline(m_snap_to_outline, true);
    target = FindSnapTarget(&viewport, w.x, w.y, false, kAnyType, kAnyGroup, kAnyDrawLevel,
                            !request->GetIncludeHighlighted(), request->GetExcluded1(), &a, &b,
                            request->GetExcluded2());
  }
  if (m_snap_mode == kSnapModeOn && !target.IsUnset() &&
      viewport.IsNearScreenPoint(target, cursor)) {
    result = target;
    free = false;
    // The search fills a and b only after it has ruled out a near vertex. Ends that hold real
    // coordinates therefore mean an edge or guide line, and unset ones mean a vertex or guide
    // crossing.
    on_edge = a.x != DBL_MAX && a.y != DBL_MAX && b.x != DBL_MAX && b.y != DBL_MAX;
    on_vertex = !on_edge;
    if (show) SetSnapPoint(result.x, result.y, view, on_vertex ? kSnapVertex : kSnapEdge);
  }

  if (m_ortho && !on_vertex) {
    const double t = viewport.GetSnapTolerance();
    const int count = request->GetCandidateCount();
    for (int i = 0; i < count; ++i) {
      const CPoint2D c = request->GetCandidate(i);
      // Compares with the current result, which earlier candidates may have moved. A candidate
      // already at that place gives no direction to align with.
      if (viewport.IsNearScreen(c, result)) continue;
      bool corner = false;
      for (int j = 0; j < count; ++j) {
        if (j == i) continue;
        // Combines the x of one candidate with the y of another: (10, 3) and (2, 7) give the
        // corner (10, 7). If several are near the cursor the last one stays, and a corner ends the
        // whole candidate search.
        const CPoint2D r{c.x, request->GetCandidate(j).y};
        if (!viewport.IsNearScreenPoint(r, cursor)) continue;
        result = r;
        free = false;
        corner = true;
        if (show) SetSnapPoint(r.x, r.y, view, kSnapOrtho);
      }
      if (corner) break;
      const CPoint2D horizontal{w.x, c.y};
      const CPoint2D vertical{c.x, w.y};
      // For a candidate (3, 5) and a cursor at (12, 5.01), horizontal is (12, 5), level with the
      // candidate. It is preferred when both alignments are near enough.
      const bool along_x = viewport.IsNearScreenPoint(horizontal, cursor);
      if (!along_x && !viewport.IsNearScreenPoint(vertical, cursor)) continue;
      const CPoint2D q = along_x ? horizontal : vertical;
      result = q;
      free = false;
      int kind = kSnapOrtho;
      CPoint2D crossing;
      const CPoint2D step = along_x ? CPoint2D{t, 0.0} : CPoint2D{0.0, t};
      // On an edge, the aligned point is moved to where the ortho line meets that edge, so the
      // result satisfies both. Without a crossing within the snap tolerance t the aligned point
      // stands.
      if (on_edge && CrossEdge(q, step, a, b, crossing)) {
        result = crossing;
        kind = kSnapOrthoEdge;
      }
      if (show) SetSnapPoint(result.x, result.y, view, kind);
    }
  }

  // An ortho hit does not block this step, so a near grid node replaces an aligned point. It
  // returns at once and is not quantized.
  if (m_snap_mode == kSnapModeOn && m_grid.shown && !on_vertex && !on_edge) {
    const CPoint2D g = NearestGridNode(cursor.x, cursor.y, viewport);
    if (viewport.IsNearScreenPoint(g, cursor)) {
      if (show) SetSnapPoint(g.x, g.y, view, kSnapGrid);
      return g;
    }
  }
  if (free) {
    if (show) SetSnapPoint(w.x, w.y, view, kSnapFree);
    // Just the unsnapped cursor point is quantized; rounding a snapped one would pull it off its
    // target.
    if (request->GetQuantize()) request->QuantizePoint(result);
  }
  return result;
}

// Keeps two running minima, the nearest vertex and the nearest outline point, and decides between
// them after the loop. The edge ends are written only when an outline point is returned and both
// pointers are given, so callers should preset them to unset. The result is unset when nothing
// qualifies.
CPoint2D CVTRDatabase::FindSnapTarget(const CViewTransform* viewport, double x, double y,
                                      bool highlighted_only, int type_id, int group_id,
                                      int level, bool skip_highlighted, const CEntity* exclude1,
                                      CPoint2D* edge_start, CPoint2D* edge_end,
                                      const CEntity* exclude2) {
  CPoint2D vertex = CPoint2D::Unset();
  CPoint2D outline = CPoint2D::Unset();
  double vertex_distance = DBL_MAX;
  double outline_distance = DBL_MAX;
  const CEntity* edge_entity = nullptr;
  const CFilterRule rule{type_id, group_id, level};
  for (const auto& entity : m_entities) {
    // Null exclusions match no entity and so exclude nothing.
    if (entity.get() == exclude1 || entity.get() == exclude2) continue;
    const bool highlighted = entity->GetState(kStateHighlight);
    if ((highlighted_only && !highlighted) || (skip_highlighted && highlighted)) continue;
    if (!rule.Matches(*entity) || !entity->IsVisible() || !entity->IsEnabled()) continue;
    CPoint2D v;
    if (viewport) {
      entity->GetNearestSnapVertex(v, *viewport, x, y);
    } else {
      entity->GetNearestVertex(v, x, y);
    }
    const double dv = SquaredDistance(v, x, y);
    if (dv < vertex_distance) {
      vertex_distance = dv;
      vertex = v;
    }
    if (!m_snap_to_outline || !viewport) continue;
    CPoint2D o;
    entity->GetNearestSnapOutlinePoint(o, *viewport, x, y, nullptr, nullptr);
    const double d = SquaredDistance(o, x, y);
    if (d < outline_distance) {
      outline_distance = d;
      outline = o;
      edge_entity = entity.get();
    }
  }
  if (m_tracker.show_guides) {
    const CPoint2D crossing = m_tracker.NearestGuideCrossing(x, y);
    // On a tie the entity's vertex is kept. The distance is not updated because nothing reads it
    // after this.
    if (SquaredDistance(crossing, x, y) < vertex_distance) vertex = crossing;
  }
  if (!m_snap_to_outline || !viewport) return vertex;
  // A vertex close on screen beats the outline even though the outline point may be nearer, as
  // otherwise corners would be hard to hit along their own edges.
  if (!vertex.IsUnset() && viewport->IsNearScreen(vertex, {x, y})) return vertex;
  if (edge_start && edge_end) {
    if (edge_entity) {
      int end_index = -1;
      edge_entity->FindNearestEdge(x, y, end_index, *edge_start, *edge_end,
                                   viewport->GetSnapSelected());
    }
    if (m_tracker.show_guides) {
      CPoint2D guide_start, guide_end;
      const CPoint2D foot = m_tracker.NearestGuidePoint(x, y, &guide_start, &guide_end);
      // A guide line nearer than the best outline point takes over, and its ends must replace the
      // edge ends too, so that point and edge belong together.
      if (SquaredDistance(foot, x, y) < outline_distance) {
        outline = foot;
        *edge_start = guide_start;
        *edge_end = guide_end;
      }
    }
  }
  return outline;
}

// Highlighted entities are included. While m_snap_to_outline is on, the shared search may answer
// with an outline point, so a caller that needs true vertices must switch the flag off first.
CPoint2D CVTRDatabase::FindNearestVertex(const CViewTransform* viewport, double x, double y,
                                         const CEntity* exclude1, const CEntity* exclude2) {
  return FindSnapTarget(viewport, x, y, false, kAnyType, kAnyGroup, kAnyDrawLevel, false,
                        exclude1, nullptr, nullptr, exclude2);
}

CPoint2D CVTRDatabase::NearestGridNode(int cursor_x, int cursor_y,
                                       const CViewTransform& viewport) const {
  const CPoint2D w = viewport.ScreenToWorld(cursor_x, cursor_y);
  // Exactly half way rounds down.
  const auto node = [](double value, double spacing) {
    // With spacing 10, 25 gives q 2.5 and node 20, while 26 gives 30. Since floor goes towards
    // minus infinity, -25 gives -30.
    const double q = value / spacing;
    double n = std::floor(q);
    if (q - n > 0.5) n += 1.0;
    return n * spacing;
  };
  return {node(w.x, m_grid.x_spacing), node(w.y, m_grid.y_spacing)};
}

// Looks for a vertex first and for an edge only if none is near the cursor, and adds what it finds
// to the tracker. Returns true when something was added.
bool CVTRDatabase::UpdateObjectSnap(const CViewTransform& viewport, int cursor_x, int cursor_y,
                                    const CEntity* exclude1, const CEntity* exclude2) {
  if (!m_object_snap) return false;
  const CPixelPoint cursor{cursor_x, cursor_y};
  const CPoint2D w = viewport.ScreenToWorld(cursor);
  // With guides on, crossings of guides the tracker already has could come back as new points.
  CFlagScope guides(m_tracker.show_guides, false);
  {
    CFlagScope outline(m_snap_to_outline, false);
    const CPoint2D v = FindNearestVertex(&viewport, w.x, w.y, exclude1, exclude2);
    if (!v.IsUnset() && viewport.IsNearScreenPoint(v, cursor)) {
      m_tracker.AddPoint(v.x, v.y);
      return true;
    }
  }
  CFlagScope outline(m_snap_to_outline, true);
  CPoint2D a = CPoint2D::Unset();
  CPoint2D b = CPoint2D::Unset();
  // Unlike the vertex search, this one skips highlighted entities.
  const CPoint2D o = FindSnapTarget(&viewport, w.x, w.y, false, kAnyType, kAnyGroup,
                                    kAnyDrawLevel, true, exclude1, &a, &b, exclude2);
  if (o.IsUnset() || !viewport.IsNearScreenPoint(o, cursor)) return false;
  m_tracker.AddEdge(a.x, a.y, b.x, b.y);
  return true;
}

void CVTRDatabase::TrackHover(CViewServices* view, int cursor_x, int cursor_y, bool invalidate) {
  if (!m_object_snap || !view) return;
  if (invalidate) {
    view->InvalidateRect({cursor_x - 20, cursor_y - 20, cursor_x + 20, cursor_y + 20}, true);
  }
  view->RequestHover();
}

void CVTRDatabase::DrawSnapPoint(CDrawingSurface& dc, const CViewTransform& viewport) {
  const CViewServices* view = viewport.GetView();
  if (!view) return;
  // A marker never shows in a view other than its own.
  if (m_snap_window && m_snap_window != view) ClearSnapPoint();
  if (m_snap_kind == kSnapNone) return;
  CSurfaceStateScope keep(dc);
  dc.SelectPen({kPenSolid, 1, 0x000000});
  dc.SelectBrush(CBrushDesc::Hollow());
  // The marker is stored in world coordinates and converted at each draw, so it stays on its point
  // when the view is moved or zoomed.
  const CPixelPoint p = viewport.WorldToScreen(m_snap_point);
  // The kind is tested bit by bit, so a kind with several bits set draws several shapes over one
  // another.
  if (m_snap_kind & kSnapFree) {
    dc.MoveTo(p.x, p.y - 15);
    dc.LineTo(p.x, p.y + 15);
    dc.MoveTo(p.x - 15, p.y);
    dc.LineTo(p.x + 15, p.y);
  }
  if (m_snap_kind & kSnapEdge) {
    dc.MoveTo(p.x - 10, p.y - 10);
    dc.LineTo(p.x + 10, p.y + 10);
    dc.MoveTo(p.x + 10, p.y - 10);
    dc.LineTo(p.x - 10, p.y + 10);
  }
  if (m_snap_kind & kSnapVertex) dc.Ellipse({p.x - 13, p.y - 13, p.x + 13, p.y + 13});
  if (m_snap_kind & kSnapGrid) dc.Ellipse({p.x - 8, p.y - 8, p.x + 8, p.y + 8});
  if (m_snap_kind & kSnapOrthoBit) {
    // A 4 pixel square below and to the right of the point. Its top and right sides get their own
    // colour; the left and bottom sides run 6 pixels past the square and form a right-angle sign.
    const CPixelRect box{p.x + 13, p.y + 13, p.x + 17, p.y + 17};
    dc.SelectPen({kPenSolid, 1, 0x0000FF});
    dc.MoveTo(box.left, box.top);
    dc.LineTo(box.right, box.top);
    dc.LineTo(box.right, box.bottom);
    dc.SelectPen({kPenSolid, 1, 0x000000});
    dc.MoveTo(box.left, box.bottom);
    dc.LineTo(box.left, box.top - 6);
    dc.MoveTo(box.left, box.bottom);
    dc.LineTo(box.right + 6, box.bottom);
  }
}
