/*
 * Finds values and points that cannot be used and words the message for them, an empty string
 * meaning that none was found. Raw group values are tested before an entity becomes segments,
 * finished chains against a coordinate limit. Each search stops at its first failure. For chains,
 * the source kept with each point tells a coordinate given in the file from one worked out on a
 * curve.
 */
#include "drawing/dxf/dxf_value_checks.h"

#include <algorithm>
#include <cmath>

#include "drawing/dxf/dxf_file.h"
#include "foundation/text/text_encoding.h"
#include "platform/number_text.h"

namespace {

// The number groups each entity's reading uses; 210 to 230 are the
// extrusion direction of an entity drawn in a plane of its own.
std::vector<int> NumberCodes(const std::string& entity) {
  if (entity == "LINE") return {10, 20, 11, 21};
  if (entity == "POINT") return {10, 20};
  if (entity == "ARC") return {10, 20, 40, 50, 51, 210, 220, 230};
  if (entity == "CIRCLE") return {10, 20, 40, 210, 220, 230};
  if (entity == "LWPOLYLINE") return {10, 20, 42, 210, 220, 230};
  // The corners are in the VERTEX records, so the head's own 10 and 20 are not checked.
  if (entity == "POLYLINE") return {210, 220, 230};
  if (entity == "VERTEX") return {10, 20, 42};
  return {};
}

std::string Entity(const std::string& name, int line) { return name + " at line " + std::to_string(line); }

// A damaged value line can be long; the message quotes its start.
std::string Quote(const std::string& value) {
  constexpr std::size_t kMaxQuoted = 40;
  // Cutting comes before escaping, so the limit counts the file's own bytes and no escape is
  // split.
  const bool cut = value.size() > kMaxQuoted;
  return "\"" + EscapeControlCharacters(value.substr(0, kMaxQuoted)) + (cut ? "...\"" : "\"");
}

// A code that is absent passes; only values present are tested, in file order.
std::string CheckGroups(const CDxfRecord& record) {
  const std::vector<int> codes = NumberCodes(record.name);
  for (const CDxfGroup& group : record.groups) {
    if (std::find(codes.begin(), codes.end(), group.code) == codes.end()) continue;
    if (!teskra::platform::ParseDouble(group.value))
      return Entity(record.name, record.line) + ": the value " + Quote(group.value) + " of group code " +
             std::to_string(group.code) + " on line " + std::to_string(group.line) +
             " is not a finite number";
  }
  return {};
}

std::string Range(double limit) {
  return "[" + FormatDxfNumber(-limit) + ", " + FormatDxfNumber(limit) + "]";
}

std::string DescribeBeyond(const CDxfPointSource& source, const char* axis, double value, int line,
                           double limit) {
  const std::string where = Entity(source.entity, source.entity_line) + ": ";
  const std::string axis_value = std::string(axis) + " = " + FormatDxfNumber(value);
  if (line > 0) return where + axis_value + " on line " + std::to_string(line) + " lies outside " + Range(limit);
  const std::string curve = source.bulge_line > 0
                                ? "the arc of the bulge on line " + std::to_string(source.bulge_line)
                                : std::string(source.entity) == "CIRCLE" ? "the circle" : "the arc";
  return where + curve + " reaches " + axis_value + ", outside " + Range(limit);
}

// The limit itself is inside; NaN compares false and so counts as outside.
bool Within(double value, double limit) { return std::fabs(value) <= limit; }

}  // namespace

std::string FindNonFiniteDxfValue(const std::vector<CDxfRecord>& records, std::size_t first,
                                  std::size_t last) {
  // A VERTEX counts only inside a POLYLINE, as the reader takes it.
  if (records[first].name == "VERTEX") return {};
  // Both ends are included, so a POLYLINE is checked through its VERTEX records and one bad corner
  // gives a reason against the whole entity.
  for (std::size_t i = first; i <= last; ++i) {
    std::string reason = CheckGroups(records[i]);
    if (!reason.empty()) return reason;
  }
  return {};
}

std::string DescribeNonFiniteCurve(const CDxfRecord& entity) {
  return Entity(entity.name, entity.line) + ": the points of its curve are not finite numbers";
}

std::string FindDxfPointBeyond(const CDxfChain& chain, double limit) {
  // Needs a source for each point, at the same index.
  for (std::size_t k = 0; k < chain.points.size(); ++k) {
    const CPoint2D& p = chain.points[k];
    const CDxfPointSource& source = chain.sources[k];
    if (!Within(p.x, limit)) return DescribeBeyond(source, "x", p.x, source.x_line, limit);
    if (!Within(p.y, limit)) return DescribeBeyond(source, "y", p.y, source.y_line, limit);
  }
  return {};
}
