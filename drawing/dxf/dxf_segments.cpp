#include "drawing/dxf/dxf_segments.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "drawing/dxf/dxf_entity_plane.h"
#include "drawing/dxf/dxf_value_checks.h"
#include "foundation/geometry/arc_polyline.h"
#include "platform/number_text.h"

namespace {

using teskra::platform::ParseDouble;

// A point of an entity's path with the place in the file it comes from.
struct CSourcedPoint {
  CPoint2D point;
  CDxfPointSource source;
};
using CSourcedPath = std::vector<CSourcedPoint>;

struct CBulgedVertex {
  CSourcedPoint vertex;
  double bulge = 0.0;  // of the side from this vertex to the next
  CDxfPointSource bulge_source;  // for the points of that side's arc
};

std::optional<CSourcedPoint> GivenPoint(const CDxfGroup* x, const CDxfGroup* y, const char* entity, int entity_line) {
  const auto x_value = x ? ParseDouble(x->value) : std::nullopt;
  const auto y_value = y ? ParseDouble(y->value) : std::nullopt;
  if (!x_value || !y_value) return std::nullopt;
  return CSourcedPoint{{*x_value, *y_value}, {entity, entity_line, x->line, y->line, 0}};
}

std::optional<CSourcedPoint> GivenPoint(const CDxfRecord& record, const char* entity, int x_code, int y_code) {
  return GivenPoint(record.Find(x_code), record.Find(y_code), entity, record.line);
}

// Points the reader works out on a curve of the entity: no group gives them.
CSourcedPath OnCurve(const CPoint2DArray& points, const char* entity, int entity_line) {
  CSourcedPath path;
  path.reserve(points.size());
  for (const CPoint2D& p : points) path.push_back({p, {entity, entity_line, 0, 0, 0}});
  return path;
}

void AppendPath(const CSourcedPath& path, const std::string& layer, std::vector<CDxfSegment>& out) {
  for (std::size_t i = 1; i < path.size(); ++i)
    out.push_back({path[i - 1].point, path[i].point, layer, path[i - 1].source, path[i].source});
}

// Seen from above, an entity facing down shows its coordinates with x
// negated. 0 - x keeps a zero positive, so a mirrored vertex on the axis
// reads "0", not "-0".
void Mirror(CSourcedPath& path) {
  for (CSourcedPoint& p : path) p.point.x = 0.0 - p.point.x;
}

bool IsFinite(const CSourcedPath& path) {
  return std::all_of(path.begin(), path.end(), [](const CSourcedPoint& p) {
    return std::isfinite(p.point.x) && std::isfinite(p.point.y);
  });
}

// Appends `to` after the path's last point: straight, or for a nonzero bulge
// through the arc's inner chord points, so that vertices stay exact.
void AppendSide(CSourcedPath& path, const CSourcedPoint& to, const CBulgedVertex* from, int arc_chords) {
  if (from && from->bulge != 0.0 && !path.empty()) {
    CPoint2DArray arc;
    BulgeArcToPolyline(path.back().point, to.point, from->bulge, arc_chords, arc);
    for (int k = 1; k < arc_chords && k < static_cast<int>(arc.size()); ++k)
      path.push_back({arc[k], from->bulge_source});
  }
  path.push_back(to);
}

CSourcedPath BulgedPath(const std::vector<CBulgedVertex>& vertices, bool closed, int arc_chords) {
  CSourcedPath path;
  const CBulgedVertex* previous = nullptr;
  for (const CBulgedVertex& vertex : vertices) {
    AppendSide(path, vertex.vertex, previous, arc_chords);
    previous = &vertex;
  }
  if (closed && vertices.size() >= 2) AppendSide(path, vertices.front().vertex, previous, arc_chords);
  return path;
}

CSourcedPath ReadLine(const CDxfRecord& record) {
  const auto start = GivenPoint(record, "LINE", 10, 20);
  const auto end = GivenPoint(record, "LINE", 11, 21);
  if (!start || !end) return {};
  return {*start, *end};
}

CSourcedPath ReadPoint(const CDxfRecord& record) {
  const auto point = GivenPoint(record, "POINT", 10, 20);
  if (!point) return {};
  return {*point, *point};
}

CSourcedPath ReadArc(const CDxfRecord& record, int arc_chords) {
  const auto centre_x = record.Number(10);
  const auto centre_y = record.Number(20);
  const auto radius = record.Number(40);
  const auto start = record.Number(50);
  const auto end = record.Number(51);
  if (!centre_x || !centre_y || !radius || !start || !end) return {};
  CPoint2DArray arc;
  if (!ArcToPolyline({*centre_x, *centre_y}, *radius, *start, *end, arc_chords, arc)) return {};
  // The last chord ends at the end.
  arc.resize(std::min<std::size_t>(arc.size(), static_cast<std::size_t>(arc_chords) + 1));
  return OnCurve(arc, "ARC", record.line);
}

CSourcedPath ReadCircle(const CDxfRecord& record) {
  const auto centre_x = record.Number(10);
  const auto centre_y = record.Number(20);
  const auto radius = record.Number(40);
  if (!centre_x || !centre_y || !radius) return {};
  const CPoint2D centre(*centre_x, *centre_y);
  const CPoint2D east = centre + CPoint2D(*radius, 0.0);
  const CPoint2D west = centre - CPoint2D(*radius, 0.0);
  CPoint2DArray circle;
  ThreePointArcToPolyline(east, west, east, kDxfCircleChords, circle);
  return OnCurve(circle, "CIRCLE", record.line);
}

// Light-weight polyline: the groups in file order, a code 42 bending the side
// from the vertex before it to the next one. A flag that is not a whole
// number in range refuses the file (the message goes to `error`).
CSourcedPath ReadLwPolyline(const CDxfRecord& record, int arc_chords, std::string& error) {
  std::vector<CBulgedVertex> vertices;
  const CDxfGroup* pending_x = nullptr;  // a code 10 waiting for its 20
  bool closed = false;
  bool complete = true;
  for (const CDxfGroup& group : record.groups) {
    if (group.code == 70) {
      const CDxfInteger flags = ReadDxfInteger(group);
      if (!flags.value) {
        error = flags.error;
        return {};
      }
      closed = *flags.value & 1;
    } else if (group.code == 10) {
      if (pending_x) complete = false;  // an x without its y
      pending_x = &group;
    } else if (group.code == 20) {
      const auto vertex = GivenPoint(pending_x, &group, "LWPOLYLINE", record.line);
      pending_x = nullptr;
      if (!vertex) {
        complete = false;
        continue;
      }
      vertices.push_back({*vertex, 0.0, {}});
    } else if (group.code == 42 && !vertices.empty()) {
      if (const auto bulge = ParseDouble(group.value)) {
        vertices.back().bulge = *bulge;
        vertices.back().bulge_source = {"LWPOLYLINE", record.line, 0, 0, group.line};
      }
    }
  }
  if (pending_x || !complete) return {};
  return BulgedPath(vertices, closed, arc_chords);
}

// An old-style POLYLINE with its VERTEX records, from `first` to `last`.
CSourcedPath ReadPolyline(const std::vector<CDxfRecord>& records, std::size_t first, std::size_t last,
                          int arc_chords, std::string& error) {
  const CDxfInteger flags = records[first].Integer(70);
  if (!flags.error.empty()) {
    error = flags.error;
    return {};
  }
  const bool closed = flags.value.value_or(0) & 1;
  std::vector<CBulgedVertex> vertices;
  for (std::size_t i = first + 1; i <= last && records[i].name == "VERTEX"; ++i) {
    const CDxfRecord& record = records[i];
    const auto point = GivenPoint(record, "VERTEX", 10, 20);
    if (!point) continue;
    const CDxfGroup* bulge = record.Find(42);
    const double bulge_value = bulge ? teskra::platform::ParseDouble(bulge->value).value_or(0.0) : 0.0;
    vertices.push_back({*point, bulge_value,
                        {"VERTEX", record.line, 0, 0, bulge ? bulge->line : 0}});
  }
  if (vertices.size() < 2) return {};
  return BulgedPath(vertices, closed, arc_chords);
}

// The last record of the entity starting at `first`: a POLYLINE runs through
// its VERTEX records to SEQEND; a missing SEQEND ends it at the next entity,
// which is read as usual.
std::size_t EntityEnd(const std::vector<CDxfRecord>& records, std::size_t first) {
  if (records[first].name != "POLYLINE") return first;
  std::size_t i = first + 1;
  while (i < records.size() && records[i].name == "VERTEX") ++i;
  return (i < records.size() && records[i].name == "SEQEND") ? i : i - 1;
}

CSourcedPath EntityPath(const std::vector<CDxfRecord>& records, std::size_t first, std::size_t last,
                        int arc_chords, std::string& error) {
  const CDxfRecord& record = records[first];
  const std::string& name = record.name;
  if (name == "LINE") return ReadLine(record);
  if (name == "POINT") return ReadPoint(record);
  if (name == "ARC") return ReadArc(record, arc_chords);
  if (name == "CIRCLE") return ReadCircle(record);
  if (name == "LWPOLYLINE") return ReadLwPolyline(record, arc_chords, error);
  if (name == "POLYLINE") return ReadPolyline(records, first, last, arc_chords, error);
  return {};
}

// Kinds that draw line work the reader cannot take; an outline drawn with
// one of them would otherwise lose a side without a word.
bool DrawsUnreadLineWork(const std::string& name) {
  static const char* const kNames[] = {"ELLIPSE", "SPLINE", "INSERT", "MLINE",
                                       "HELIX",   "RAY",    "XLINE",  "REGION"};
  return std::any_of(std::begin(kNames), std::end(kNames), [&name](const char* kind) { return name == kind; });
}

// The POLYLINE flags of a surface rather than a line.
constexpr int kDxfPolygonMesh = 16;
constexpr int kDxfPolyfaceMesh = 64;

// A POLYLINE that is a polyface or polygon mesh, whatever its other flags:
// its VERTEX records are a 3D model's corners (and a polyface's face records
// stand at the origin), so read as a chain they would give an outline the
// drawing does not show. Empty for any other entity.
std::string MeshKind(const CDxfRecord& head) {
  if (head.name != "POLYLINE") return {};
  const int flags = head.Integer(70).value.value_or(0);
  if (flags & kDxfPolyfaceMesh) return "POLYLINE (polyface mesh)";
  if (flags & kDxfPolygonMesh) return "POLYLINE (polygon mesh)";
  return {};
}

// The name under which an entity drawing line work the reader does not
// take is listed; empty for every other entity.
std::string UnreadKind(const CDxfRecord& head) {
  return DrawsUnreadLineWork(head.name) ? head.name : MeshKind(head);
}

void ReadEntity(const std::vector<CDxfRecord>& records, std::size_t first, std::size_t last, int arc_chords,
                CDxfSegments& result) {
  const CDxfRecord& head = records[first];
  if (std::string unread = UnreadKind(head); !unread.empty()) {
    result.skipped.push_back({std::move(unread), head.line, head.Text(8)});
    return;
  }
  std::string reason = FindNonFiniteDxfValue(records, first, last);
  CDxfEntityPlane plane;
  if (reason.empty()) {
    plane = ReadDxfEntityPlane(head);
    reason = plane.refusal;
  }
  if (reason.empty()) {
    CSourcedPath path = EntityPath(records, first, last, arc_chords, result.error);
    if (plane.mirrored) Mirror(path);
    // Finite values can still overflow on the way to an arc's points.
    if (IsFinite(path)) {
      AppendPath(path, head.Text(8), result.segments);
      return;
    }
    reason = DescribeNonFiniteCurve(head);
  }
  result.dropped.push_back({std::move(reason), head.Text(8), result.segments.size()});
}

}  // namespace

CDxfSegments DxfRecordsToSegments(const std::vector<CDxfRecord>& records, int arc_chords) {
  arc_chords = std::max(arc_chords, 1);
  CDxfSegments result;
  for (std::size_t i = 0; i < records.size() && result.error.empty(); ++i) {
    if (result.segments.size() > kDxfMaxSegments) {
      result.error = kDxfTooManySegmentsMessage;
      break;
    }
    const std::size_t last = EntityEnd(records, i);
    ReadEntity(records, i, last, arc_chords, result);
    i = last;
  }
  if (!result.error.empty()) {
    result.segments.clear();
    result.dropped.clear();
    result.skipped.clear();
  }
  return result;
}
