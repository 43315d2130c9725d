#include "drawing/dxf/dxf_records.h"

#include "drawing/dxf/dxf_text_stream.h"
#include "platform/number_text.h"

namespace {

enum class PairStatus { Ok, End, Garbled, Truncated };

PairStatus ReadGroup(CDxfTextStream& stream, CDxfGroup& group) {
  std::string line;
  if (!stream.ReadLine(line)) return PairStatus::End;
  const auto code = teskra::platform::ParseInt(line);
  if (!code) return PairStatus::Garbled;
  group.code = *code;
  return stream.ReadLine(group.value) ? PairStatus::Ok : PairStatus::Truncated;
}

std::string GarbledMessage(const CDxfTextStream& stream) {
  return "Line " + std::to_string(stream.LineNumber()) +
         " of the DXF file should hold a group code; the file is damaged or not a DXF text file.";
}

const char kTruncated[] = "The DXF file ends before its ENTITIES section does; it may have been cut short.";
const char kNoEntities[] = "The DXF file has no ENTITIES section.";

// Reads groups up to the pair 0 "SECTION", 2 "ENTITIES"; error set when the
// file ends or turns garbled first.
bool FindEntitiesSection(CDxfTextStream& stream, std::string& error) {
  CDxfGroup group;
  bool section_start = false;
  for (;;) {
    switch (ReadGroup(stream, group)) {
      case PairStatus::Garbled: error = GarbledMessage(stream); return false;
      case PairStatus::End:
      case PairStatus::Truncated: error = kNoEntities; return false;
      case PairStatus::Ok: break;
    }
    if (section_start && group.code == 2 && group.value == "ENTITIES") return true;
    section_start = group.code == 0 && group.value == "SECTION";
  }
}

bool EndsSection(const CDxfGroup& group) {
  return group.code == 0 && (group.value == "ENDSEC" || group.value == "EOF");
}

}  // namespace

std::optional<double> CDxfRecord::Number(int code) const {
  for (const CDxfGroup& group : groups) {
    if (group.code == code) return teskra::platform::ParseDouble(group.value);
  }
  return std::nullopt;
}

std::string CDxfRecord::Text(int code) const {
  for (const CDxfGroup& group : groups) {
    if (group.code == code) return group.value;
  }
  return {};
}

CDxfEntities ReadDxfEntities(CDxfTextStream& stream) {
  CDxfEntities entities;
  stream.Rewind();
  if (!FindEntitiesSection(stream, entities.error)) return entities;
  CDxfGroup group;
  for (;;) {
    const PairStatus status = ReadGroup(stream, group);
    if (status == PairStatus::Garbled) entities.error = GarbledMessage(stream);
    if (status == PairStatus::End || status == PairStatus::Truncated) entities.error = kTruncated;
    if (status != PairStatus::Ok) break;
    if (EndsSection(group)) return entities;
    if (group.code == 0) {
      entities.records.push_back({group.value, {}});
    } else if (!entities.records.empty()) {
      entities.records.back().groups.push_back(std::move(group));
    }
  }
  entities.records.clear();
  return entities;
}
