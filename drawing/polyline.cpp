/*
 * Edits a list of vertices and keeps the entity's extents in step: an added vertex may simply
 * widen the box, while removals, moves and transforms measure it afresh. The methods that thin out
 * the list check the minimum count and then call the virtual DeleteVertex, which checks only the
 * index. A snapshot is a full copy of the list, flags included, and RestoreAndMoveSelected starts
 * from it on each call.
 */
#include "drawing/polyline.h"

#include <algorithm>
#include <cfloat>

#include "foundation/geometry/tolerance.h"

CPolyLine::CPolyLine() {
  m_type_id = kTypePolyLine;
  m_line_style = kPenSolid;
  m_hilite_style = kPenDot;
  m_line_width = 1;
  m_line_color = 0xFF0000;
  m_fill_color = 0x000000;
}

// The entity block, the vertices (24 bytes each: x, y, three flag bytes,
// five spare bytes), the minimum count and the closed flag.
void CPolyLine::Serialize(CEntityArchive& archive) {
  CEntity::Serialize(archive);
  std::uint32_t count = static_cast<std::uint32_t>(m_vertices.size());
  archive.Count(count, 24);
  // The count is known only after the call above, so the list is sized here and the loop below can
  // serve loading and saving alike. After a failed read the list keeps its size.
  if (archive.IsLoading() && !archive.Failed()) m_vertices.assign(count, CPolyVertex{});
  for (CPolyVertex& vertex : m_vertices) {
    archive.Double(vertex.x);
    archive.Double(vertex.y);
    archive.Bool(vertex.selected);
    archive.Bool(vertex.segment_selected);
    archive.Bool(vertex.segment_drawn);
    // Zeroed so that saving writes fixed bytes; whatever loading puts here is dropped.
    std::uint8_t spare[5] = {0, 0, 0, 0, 0};
    archive.Raw(spare, sizeof spare);
  }
  int min_vertices = m_min_vertices;
  archive.Int32(min_vertices);
  // Going through the setter raises a loaded value below 1 to 1.
  SetMinVertices(min_vertices);
  archive.Bool(m_closed);
}

// -- Vertex list

CPolyVertex CPolyLine::GetVertex(CPolyVertex& out, int i) const {
  out = IsValidIndex(i) ? m_vertices[i] : CPolyVertex::At(DBL_MAX, DBL_MAX);
  return out;
}

CPoint2D CPolyLine::GetVertexPoint(int i) const {
  return IsValidIndex(i) ? m_vertices[i].Point() : CPoint2D::Unset();
}

void CPolyLine::GetPoints(CPoint2DArray& points) const {
  points.clear();
  for (const CPolyVertex& vertex : m_vertices) points.push_back(vertex.Point());
}

void CPolyLine::SetPoints(const CPoint2DArray& points) {
  RemoveAllVertices();
  // Appending applies the vertex limit, so points beyond kMaxVertices are dropped without notice.
  for (const CPoint2D& p : points) AppendPoint(p.x, p.y);
}

bool CPolyLine::AppendVertex(const CPolyVertex& vertex) {
  if (GetVertexCount() >= kMaxVertices) return false;
  m_vertices.push_back(vertex);
  ExtendExtents(vertex);
  return true;
}

bool CPolyLine::SetVertexAt(int i, const CPolyVertex& vertex) {
  if (i < 0 || i >= kMaxVertices) return false;
  if (i >= GetVertexCount()) m_vertices.resize(i + 1);
  m_vertices[i] = vertex;
  RecalcExtents();
  return true;
}

bool CPolyLine::MoveVertexTo(int i, double x, double y) {
  return SetVertexAt(i, CPolyVertex::At(x, y));
}

bool CPolyLine::RemoveAllVertices() {
  m_vertices.clear();
  // clear alone keeps the capacity; this asks for the memory back.
  m_vertices.shrink_to_fit();
  ResetExtents();
  return true;
}

void CPolyLine::SetVertexSelection(int i, bool selected, bool segment_selected) {
  if (!IsValidIndex(i)) return;
  m_vertices[i].selected = selected;
  m_vertices[i].segment_selected = segment_selected;
}

bool CPolyLine::IsVertexSelected(int i) const { return IsValidIndex(i) && m_vertices[i].selected; }

bool CPolyLine::IsSegmentSelected(int i) const {
  return IsValidIndex(i) && m_vertices[i].segment_selected;
}

void CPolyLine::SetSegmentDrawn(int i, bool drawn) {
  if (IsValidIndex(i)) m_vertices[i].segment_drawn = drawn;
}

int CPolyLine::GetNeighbourIndices(int i, int& previous, int& next) const {
  const int last = GetLastIndex();
  // Wraps around as in a ring, whatever the closed flag says. With four vertices, index 0 gets 3
  // and 1, and index 3 gets 2 and 0.
  previous = i - 1 < 0 ? last : i - 1;
  next = i + 1 > last ? 0 : i + 1;
  return last;
}

// The set of points stays the same, so the extents need no update.
void CPolyLine::ReverseVertices() { std::reverse(m_vertices.begin(), m_vertices.end()); }

bool CPolyLine::RemoveCoincidentVertices(bool* refused, double tolerance) {
  if (!refused) return false;
  bool deleted = false;
  // The index stays put after a deletion, so the survivor is compared with its new neighbour. A
  // run A A A B shrinks to A B this way, with the earlier record of each pair going first.
  for (int i = 0; i + 1 < GetVertexCount();) {
    if (!ArePointsEqual2D(m_vertices[i].Point(), m_vertices[i + 1].Point(), tolerance)) {
      ++i;
      continue;
    }
    // The minimum wins over the clean-up. Duplicates deleted before this point stay deleted.
    if (GetVertexCount() <= m_min_vertices) {
      *refused = true;
      return true;
    }
    DeleteVertex(i);
    deleted = true;
  }
  // A chain that is not open has one more pair to compare, its last vertex with its first. An open
  // line may end where it began, so it is left alone.
  if (!IsOpenPolyline() && GetVertexCount() > m_min_vertices &&
      ArePointsEqual2D(m_vertices.back().Point(), m_vertices.front().Point(), tolerance)) {
    if (GetVertexCount() == 3) {
      *refused = true;
      return true;
    }
    DeleteVertex(0);
    deleted = true;
  }
  *refused = false;
  return deleted;
}

bool CPolyLine::DeleteVertex(int i) {
  if (!IsValidIndex(i)) return false;
  m_vertices.erase(m_vertices.begin() + i);
  RecalcExtents();
  return true;
}

bool CPolyLine::InsertVertex(int i, const CPolyVertex& vertex) {
  if (i < 0 || i >= kMaxVertices || GetVertexCount() >= kMaxVertices) return false;
  if (i < GetVertexCount()) {
    m_vertices.insert(m_vertices.begin() + i, vertex);
    ExtendExtents(vertex);
    return true;
  }
  // The default records between the old end and i take part in the extents.
  const bool grew_past_end = i > GetVertexCount();
  // Inserting at 5 into three vertices gives six records, with 3 and 4 at (0, 0). Inserting at 3
  // adds just the one, and the cheaper extension of the box is enough.
  m_vertices.resize(i + 1);
  m_vertices[i] = vertex;
  if (grew_past_end) {
    RecalcExtents();
  } else {
    ExtendExtents(vertex);
  }
  return true;
}

void CPolyLine::DeleteLastVertex(bool& refused) {
  refused = GetVertexCount() <= m_min_vertices;
  if (!refused) DeleteVertex(GetLastIndex());
}

bool CPolyLine::DeleteNearestVertex(double x, double y, bool& refused) {
  refused = GetVertexCount() <= m_min_vertices;
  if (refused) return false;
  int nearest = 0;
  double best = DBL_MAX;
  for (int i = 0; i < GetVertexCount(); ++i) {
    const double dx = m_vertices[i].x - x;
    const double dy = m_vertices[i].y - y;
    // Squared distances sort like real ones and save the root. The strict comparison keeps the
    // lowest index on a tie.
    if (dx * dx + dy * dy < best) {
      best = dx * dx + dy * dy;
      nearest = i;
    }
  }
  return DeleteVertex(nearest);
}

void CPolyLine::ExtendExtents(const CPolyVertex& vertex) {
  // With one or two vertices, or no extents yet, there may be no sound box to widen, so it is
  // measured from the list.
  if (GetVertexCount() < 3 || !HasExtents()) {
    RecalcExtents();
    return;
  }
  SetExtents(std::min(m_left, vertex.x), std::max(m_top, vertex.y), std::max(m_right, vertex.x),
             std::min(m_bottom, vertex.y));
}

void CPolyLine::RecalcExtents() {
  if (m_vertices.empty()) {
    ResetExtents();
    return;
  }
  double left = m_vertices[0].x, right = left;
  double bottom = m_vertices[0].y, top = bottom;
  for (const CPolyVertex& v : m_vertices) {
    left = std::min(left, v.x);
    right = std::max(right, v.x);
    bottom = std::min(bottom, v.y);
    top = std::max(top, v.y);
  }
  SetExtents(left, top, right, bottom);
}

// -- Transforms and snapshots

bool CPolyLine::Translate(double dx, double dy) {
  if (dx == 0.0 && dy == 0.0) return false;
  for (CPolyVertex& v : m_vertices) {
    v.x += dx;
    v.y += dy;
  }
  RecalcExtents();
  return true;
}

bool CPolyLine::Rotate(double cx, double cy, double degrees) {
  if (degrees == 0.0) return false;
  for (CPolyVertex& v : m_vertices) RotatePointAbout(cx, cy, degrees, v.x, v.y);
  // Turning the old box would not give the box of the turned vertices, so it is measured again.
  RecalcExtents();
  return true;
}

bool CPolyLine::Scale(double cx, double cy, double sx, double sy) {
  if (sx == 1.0 && sy == 1.0) return false;
  for (CPolyVertex& v : m_vertices) ScalePointAbout(cx, cy, sx, sy, v.x, v.y);
  // Negative factors swap the sides of the box; measuring afresh puts them in order.
  RecalcExtents();
  return true;
}

bool CPolyLine::MoveSelectedVertices(double dx, double dy) {
  // An empty list answers true even for a zero move, which is why this test comes before the one
  // on the offset.
  if (m_vertices.empty()) {
    RecalcExtents();
    return true;
  }
  if (dx == 0.0 && dy == 0.0) return false;
  for (CPolyVertex& v : m_vertices) {
    if (!v.selected) continue;
    v.x += dx;
    v.y += dy;
  }
  RecalcExtents();
  return true;
}

bool CPolyLine::SaveSnapshot() {
  // An empty list leaves the earlier copy in place, yet the snapshot still counts as valid.
  if (!m_vertices.empty()) m_snapshot = m_vertices;
  m_snapshot_valid = true;
  return true;
}

bool CPolyLine::RestoreSnapshot() {
  if (!m_snapshot_valid) return false;
  m_vertices = m_snapshot;
  RecalcExtents();
  return true;
}

bool CPolyLine::HasChangedSinceSnapshot() const {
  if (!m_snapshot_valid) return false;
  if (m_vertices.size() != m_snapshot.size()) return true;
  for (std::size_t i = 0; i < m_vertices.size(); ++i) {
    // Only positions are compared, so a changed selection does not count as a change.
    if (!IsSamePoint2D(m_vertices[i].Point(), m_snapshot[i].Point())) return true;
  }
  return false;
}

bool CPolyLine::RestoreAndMoveSelected(double dx, double dy) {
  // The offset is measured from the snapshot, not from the last call: moves of 3 and then 5 leave
  // a selected vertex 5 away, not 8. The selection comes from the snapshot too, so it must be made
  // before SaveSnapshot.
  RestoreSnapshot();
  MoveSelectedVertices(dx, dy);
  return true;
}

void CPolyLine::CopyFrom(const CEntity& other) {
  CEntity::CopyFrom(other);
  const auto* polyline = dynamic_cast<const CPolyLine*>(&other);
  if (!polyline) return;
  m_min_vertices = polyline->m_min_vertices;
  m_draw_lone_vertex = polyline->m_draw_lone_vertex;
  m_show_vertices = polyline->m_show_vertices;
  m_closed = polyline->m_closed;
  m_outline_hidden_when_hilited = polyline->m_outline_hidden_when_hilited;
  m_grip = polyline->m_grip;
  m_vertices = polyline->m_vertices;
  // The snapshot goes along, so the copy can be restored to the same earlier shape.
  m_snapshot = polyline->m_snapshot;
  m_snapshot_valid = polyline->m_snapshot_valid;
  m_show_markers = polyline->m_show_markers;
  m_marker_color = polyline->m_marker_color;
}
