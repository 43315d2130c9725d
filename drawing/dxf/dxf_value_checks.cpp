#include "drawing/dxf/dxf_value_checks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/dxf/dxf_file.h"
#include "foundation/text/text_encoding.h"
#include "platform/number_text.h"

namespace {

// The number groups each entity's reading uses.
std::vector<int> NumberCodes(const std::string& entity) {
  if (entity == "LINE") return {10, 20, 11, 21};
  if (entity == "POINT") return {10, 20};
  if (entity == "ARC") return {10, 20, 40, 50, 51};
  if (entity == "CIRCLE") return {10, 20, 40};
  if (entity == "LWPOLYLINE" || entity == "VERTEX") return {10, 20, 42};
  return {};
}

bool IsCoordinate(int code) { return code == 10 || code == 20 || code == 11 || code == 21; }

std::string Axis(int code) { return code == 10 || code == 11 ? "x" : "y"; }

std::string Entity(const CDxfRecord& record) {
  return record.name + " at line " + std::to_string(record.line);
}

// A damaged value line can be long; the message quotes its start.
std::string Quote(const std::string& value) {
  constexpr std::size_t kMaxQuoted = 40;
  const bool cut = value.size() > kMaxQuoted;
  return "\"" + EscapeControlCharacters(value.substr(0, kMaxQuoted)) + (cut ? "...\"" : "\"");
}

std::string Range(double limit) {
  return "[" + FormatDxfNumber(-limit) + ", " + FormatDxfNumber(limit) + "]";
}

std::string CheckGroups(const CDxfRecord& record, double limit) {
  const std::vector<int> codes = NumberCodes(record.name);
  for (const CDxfGroup& group : record.groups) {
    if (std::find(codes.begin(), codes.end(), group.code) == codes.end()) continue;
    const std::optional<double> value = teskra::platform::ParseDouble(group.value);
    if (!value)
      return Entity(record) + ": the value " + Quote(group.value) + " of group code " +
             std::to_string(group.code) + " on line " + std::to_string(group.line) +
             " is not a finite number";
    if (IsCoordinate(group.code) && std::fabs(*value) > limit)
      return Entity(record) + ": " + Axis(group.code) + " = " + FormatDxfNumber(*value) +
             " on line " + std::to_string(group.line) + " lies outside " + Range(limit);
  }
  return {};
}

// A circle or arc reaches its radius beyond its centre.
std::string CheckRadius(const CDxfRecord& record, double limit) {
  if (record.name != "ARC" && record.name != "CIRCLE") return {};
  const auto x = record.Number(10);
  const auto y = record.Number(20);
  const auto radius = record.Number(40);
  if (!x || !y || !radius) return {};
  const double reach = std::fabs(*radius);
  if (std::fabs(*x) + reach <= limit && std::fabs(*y) + reach <= limit) return {};
  return Entity(record) + ": the radius " + FormatDxfNumber(*radius) + " around (" +
         FormatDxfNumber(*x) + ", " + FormatDxfNumber(*y) + ") reaches outside " + Range(limit);
}

}  // namespace

std::string FindUnusableDxfValue(const std::vector<CDxfRecord>& records, double limit) {
  bool in_polyline = false;
  for (const CDxfRecord& record : records) {
    // A VERTEX counts only inside a POLYLINE, as the reader takes it.
    const bool vertex = record.name == "VERTEX";
    if (!vertex) in_polyline = record.name == "POLYLINE";
    if (vertex && !in_polyline) continue;
    std::string reason = CheckGroups(record, limit);
    if (reason.empty()) reason = CheckRadius(record, limit);
    if (!reason.empty()) return reason;
  }
  return {};
}
