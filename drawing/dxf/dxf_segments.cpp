#include "drawing/dxf/dxf_segments.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "foundation/geometry/arc_polyline.h"
#include "platform/number_text.h"

namespace {

struct CBulgedVertex {
  CPoint2D point;
  double bulge = 0.0;  // of the side from this vertex to the next
};

std::optional<CPoint2D> PointOf(const CDxfRecord& record, int x_code, int y_code) {
  const auto x = record.Number(x_code);
  const auto y = record.Number(y_code);
  if (!x || !y) return std::nullopt;
  return CPoint2D(*x, *y);
}

void AppendPath(const CPoint2DArray& points, const std::string& layer,
                std::vector<CDxfSegment>& out) {
  for (std::size_t i = 1; i < points.size(); ++i) out.push_back({points[i - 1], points[i], layer});
}

// Appends `to` after the path's last point: straight, or for a nonzero bulge
// through the arc's inner chord points, so that vertices stay exact.
void AppendSide(CPoint2DArray& path, const CPoint2D& to, double bulge, int arc_chords) {
  if (bulge != 0.0 && !path.empty()) {
    CPoint2DArray arc;
    BulgeArcToPolyline(path.back(), to, bulge, arc_chords, arc);
    for (int k = 1; k < arc_chords && k < static_cast<int>(arc.size()); ++k) path.push_back(arc[k]);
  }
  path.push_back(to);
}

CPoint2DArray BulgedPath(const std::vector<CBulgedVertex>& vertices, bool closed, int arc_chords) {
  CPoint2DArray path;
  double bulge = 0.0;
  for (const CBulgedVertex& vertex : vertices) {
    AppendSide(path, vertex.point, bulge, arc_chords);
    bulge = vertex.bulge;
  }
  if (closed && vertices.size() >= 2) AppendSide(path, vertices.front().point, bulge, arc_chords);
  return path;
}

void ReadLine(const CDxfRecord& record, std::vector<CDxfSegment>& out) {
  const auto start = PointOf(record, 10, 20);
  const auto end = PointOf(record, 11, 21);
  if (start && end) out.push_back({*start, *end, record.Text(8)});
}

void ReadPoint(const CDxfRecord& record, std::vector<CDxfSegment>& out) {
  if (const auto point = PointOf(record, 10, 20)) out.push_back({*point, *point, record.Text(8)});
}

void ReadArc(const CDxfRecord& record, int arc_chords, std::vector<CDxfSegment>& out) {
  const auto centre = PointOf(record, 10, 20);
  const auto radius = record.Number(40);
  const auto start = record.Number(50);
  const auto end = record.Number(51);
  if (!centre || !radius || !start || !end) return;
  CPoint2DArray arc;
  if (!ArcToPolyline(*centre, *radius, *start, *end, arc_chords, arc)) return;
  // The last chord ends at the end.
  arc.resize(std::min<std::size_t>(arc.size(), static_cast<std::size_t>(arc_chords) + 1));
  AppendPath(arc, record.Text(8), out);
}

void ReadCircle(const CDxfRecord& record, std::vector<CDxfSegment>& out) {
  const auto centre = PointOf(record, 10, 20);
  const auto radius = record.Number(40);
  if (!centre || !radius) return;
  const CPoint2D east = *centre + CPoint2D(*radius, 0.0);
  const CPoint2D west = *centre - CPoint2D(*radius, 0.0);
  CPoint2DArray circle;
  ThreePointArcToPolyline(east, west, east, kDxfCircleChords, circle);
  AppendPath(circle, record.Text(8), out);
}

// Light-weight polyline: the groups in file order, a code 42 bending the side
// from the vertex before it to the next one. A flag that is not a whole
// number in range refuses the file (the message goes to `error`).
void ReadLwPolyline(const CDxfRecord& record, int arc_chords, std::vector<CDxfSegment>& out, std::string& error) {
  using teskra::platform::ParseDouble;
  std::vector<CBulgedVertex> vertices;
  const CDxfGroup* pending_x = nullptr;  // a code 10 waiting for its 20
  bool closed = false;
  bool complete = true;
  for (const CDxfGroup& group : record.groups) {
    if (group.code == 70) {
      const CDxfInteger flags = ReadDxfInteger(group);
      if (!flags.value) {
        error = flags.error;
        return;
      }
      closed = *flags.value & 1;
    } else if (group.code == 10) {
      if (pending_x) complete = false;  // an x without its y
      pending_x = &group;
    } else if (group.code == 20) {
      const auto x = pending_x ? ParseDouble(pending_x->value) : std::nullopt;
      const auto y = ParseDouble(group.value);
      pending_x = nullptr;
      if (!x || !y) {
        complete = false;
        continue;
      }
      vertices.push_back({{*x, *y}, 0.0});
    } else if (group.code == 42 && !vertices.empty()) {
      if (const auto bulge = ParseDouble(group.value)) vertices.back().bulge = *bulge;
    }
  }
  if (pending_x || !complete) return;
  AppendPath(BulgedPath(vertices, closed, arc_chords), record.Text(8), out);
}

// An old-style POLYLINE: its VERTEX records follow it up to SEQEND. Returns
// the index of the last record it used.
std::size_t ReadPolyline(const std::vector<CDxfRecord>& records, std::size_t index, int arc_chords,
                         std::vector<CDxfSegment>& out, std::string& error) {
  const CDxfRecord& head = records[index];
  const CDxfInteger flags = head.Integer(70);
  if (!flags.error.empty()) {
    error = flags.error;
    return index;
  }
  const bool closed = flags.value.value_or(0) & 1;
  std::vector<CBulgedVertex> vertices;
  std::size_t i = index + 1;
  for (; i < records.size() && records[i].name == "VERTEX"; ++i) {
    if (const auto point = PointOf(records[i], 10, 20)) {
      vertices.push_back({*point, records[i].Number(42).value_or(0.0)});
    }
  }
  // A missing SEQEND ends the polyline at the next entity, which is read as usual.
  const std::size_t last = (i < records.size() && records[i].name == "SEQEND") ? i : i - 1;
  if (vertices.size() >= 2) AppendPath(BulgedPath(vertices, closed, arc_chords), head.Text(8), out);
  return last;
}

}  // namespace

CDxfSegments DxfRecordsToSegments(const std::vector<CDxfRecord>& records, int arc_chords) {
  arc_chords = std::max(arc_chords, 1);
  CDxfSegments result;
  std::vector<CDxfSegment>& segments = result.segments;
  for (std::size_t i = 0; i < records.size() && result.error.empty(); ++i) {
    if (segments.size() > kDxfMaxSegments) {
      result.error = kDxfTooManySegmentsMessage;
      break;
    }
    const std::string& name = records[i].name;
    if (name == "LINE") ReadLine(records[i], segments);
    else if (name == "POINT") ReadPoint(records[i], segments);
    else if (name == "ARC") ReadArc(records[i], arc_chords, segments);
    else if (name == "CIRCLE") ReadCircle(records[i], segments);
    else if (name == "LWPOLYLINE") ReadLwPolyline(records[i], arc_chords, segments, result.error);
    else if (name == "POLYLINE") i = ReadPolyline(records, i, arc_chords, segments, result.error);
  }
  if (!result.error.empty()) segments.clear();
  return result;
}
