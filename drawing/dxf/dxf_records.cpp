/*
 * Splits DXF text into groups, each a code line and a value line, and gathers those of the
 * ENTITIES section into one record per entity. ReadDxfEntities rewinds the stream, lets
 * FindEntitiesSection run up to the section and collects groups until it ends. A failure comes
 * back as a text in `error`, with no records. The CDxfRecord lookups then find values by group
 * code.
 */
#include "drawing/dxf/dxf_records.h"

#include <cstdint>
#include <limits>

#include "drawing/dxf/dxf_text_stream.h"
#include "platform/number_text.h"

namespace {

// End means no further code line, Truncated a code without its value line, and Garbled a code line
// that is not a whole number.
enum class PairStatus { Ok, End, Garbled, Truncated };

PairStatus ReadGroup(CDxfTextStream& stream, CDxfGroup& group) {
  std::string line;
  if (!stream.ReadLine(line)) return PairStatus::End;
  const auto code = teskra::platform::ParseInt(line);
  if (!code) return PairStatus::Garbled;
  group.code = *code;
  if (!stream.ReadLine(group.value)) return PairStatus::Truncated;
  group.line = stream.LineNumber();
  return PairStatus::Ok;
}

std::string GarbledMessage(const CDxfTextStream& stream) {
  return "Line " + std::to_string(stream.LineNumber()) +
         " of the DXF file should hold a group code; the file is damaged or not a DXF text file.";
}

const char kTruncated[] = "The DXF file ends before its ENTITIES section does; it may have been cut short.";
const char kNoEntities[] = "The DXF file has no ENTITIES section.";

// Reads groups up to the pair 0 "SECTION", 2 "ENTITIES", keeping the value
// (code 70) of the header variable $INSUNITS; error set when the file ends or
// turns garbled first.
bool FindEntitiesSection(CDxfTextStream& stream, CDxfEntities& entities) {
  CDxfGroup group;
  bool section_start = false;
  bool units_next = false;
  for (;;) {
    switch (ReadGroup(stream, group)) {
      case PairStatus::Garbled: entities.error = GarbledMessage(stream); return false;
      case PairStatus::End:
      case PairStatus::Truncated: entities.error = kNoEntities; return false;
      case PairStatus::Ok: break;
    }
    // The flag covers only the group right after 0 "SECTION", so a 2 "ENTITIES" elsewhere is
    // passed over. It must be tested before the next line resets it.
    if (section_start && group.code == 2 && group.value == "ENTITIES") return true;
    section_start = group.code == 0 && group.value == "SECTION";
    if (units_next && group.code == 70) {
      // A value that cannot be read leaves the units unset and does not fail the read.
      entities.units = ReadDxfInteger(group).value;
      units_next = false;
    } else if (group.code == 9 || group.code == 0) {
      // The next variable name or code 0 cancels the wait, so a group 70 of another variable is
      // not taken for the units.
      units_next = group.code == 9 && group.value == "$INSUNITS";
    }
  }
}

bool EndsSection(const CDxfGroup& group) {
  return group.code == 0 && (group.value == "ENDSEC" || group.value == "EOF");
}

bool IsIn(int code, int low, int high) { return code >= low && code <= high; }

struct IntegerRange {
  std::int64_t low;
  std::int64_t high;
};

IntegerRange DxfIntegerRange(int code) {
  if (IsIn(code, 90, 99) || IsIn(code, 420, 429) || IsIn(code, 440, 459) || code == 1071) {
    return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
  }
  // Other codes hold 16 bits: 40000 is refused for code 70 but accepted for code 90.
  return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
}

}  // namespace

CDxfInteger ReadDxfInteger(const CDxfGroup& group) {
  const IntegerRange range = DxfIntegerRange(group.code);
  // Parsed in 64 bits so that a number too large for an int is compared with the range, not cut to
  // fit it.
  const auto value = teskra::platform::ParseInt64(group.value);
  if (value && *value >= range.low && *value <= range.high) return {static_cast<int>(*value), {}};
  return {std::nullopt, "Line " + std::to_string(group.line) +
                            " of the DXF file should hold a whole number from " +
                            std::to_string(range.low) + " to " + std::to_string(range.high) +
                            " for group code " + std::to_string(group.code) +
                            "; the file is damaged."};
}

const CDxfGroup* CDxfRecord::Find(int code) const {
  // The first match wins; codes that repeat, such as the 10 of each LWPOLYLINE vertex, must be
  // read from `groups` in order.
  for (const CDxfGroup& group : groups) {
    if (group.code == code) return &group;
  }
  return nullptr;
}

std::optional<double> CDxfRecord::Number(int code) const {
  const CDxfGroup* group = Find(code);
  // A missing group and an unreadable number both give nullopt; Integer tells them apart by its
  // message.
  return group ? teskra::platform::ParseDouble(group->value) : std::nullopt;
}

CDxfInteger CDxfRecord::Integer(int code) const {
  const CDxfGroup* group = Find(code);
  return group ? ReadDxfInteger(*group) : CDxfInteger{};
}

std::string CDxfRecord::Text(int code) const {
  const CDxfGroup* group = Find(code);
  return group ? group->value : std::string();
}

CDxfEntities ReadDxfEntities(CDxfTextStream& stream) {
  CDxfEntities entities;
  stream.Rewind();
  if (!FindEntitiesSection(stream, entities)) return entities;
  CDxfGroup group;
  for (;;) {
    const PairStatus status = ReadGroup(stream, group);
    if (status == PairStatus::Garbled) entities.error = GarbledMessage(stream);
    if (status == PairStatus::End || status == PairStatus::Truncated) entities.error = kTruncated;
    if (status != PairStatus::Ok) break;
    // EOF ends the section too, so a missing ENDSEC is accepted.
    if (EndsSection(group)) return entities;
    if (group.code == 0) {
      // Every code 0 starts a record, so the VERTEX and SEQEND entries of a POLYLINE become
      // records that follow it.
      entities.records.push_back({group.value, {}, group.line});
    } else if (!entities.records.empty()) {
      // The moved-from group can be reused because ReadGroup fills it again before the next use.
      entities.records.back().groups.push_back(std::move(group));
    }
  }
  // Reached only after an error: entities read so far are dropped, so a damaged file never passes
  // for a shorter drawing.
  entities.records.clear();
  return entities;
}
