#pragma once

#include <optional>
#include <string>
#include <vector>

class CDxfTextStream;

// One group: a code line and the value line after it.
struct CDxfGroup {
  int code = 0;
  std::string value;
  int line = 0;  // of the value line, counted from 1
};

// A group of integer type read as such: its value, or why it was refused.
struct CDxfInteger {
  std::optional<int> value;  // nullopt when the group is missing or refused
  std::string error;         // the message when refused; empty otherwise
};

// One entity of the ENTITIES section: its name (the value of the code 0 that
// starts it) and every group up to the next code 0, in file order.
struct CDxfRecord {
  std::string name;
  std::vector<CDxfGroup> groups;
  int line = 0;  // of its name, counted from 1

  // The first group with the code; null when missing.
  const CDxfGroup* Find(int code) const;
  // The value of the first group with the code, parsed as a number in the
  // "C" way whatever the locale; nullopt when missing or not a number.
  std::optional<double> Number(int code) const;
  // The value of the first group with the code; empty when missing.
  std::string Text(int code) const;
  // The first group with the code read as an integer (ReadDxfInteger);
  // neither value nor error when missing.
  CDxfInteger Integer(int code) const;
};

// A whole number in the value line of an integer group, within the range
// DXF gives its code (32 bits for codes 90-99, 420-429, 440-459 and 1071;
// 16 bits for 60-79 and the other integer codes); otherwise the message
// naming the line and the range.
CDxfInteger ReadDxfInteger(const CDxfGroup& group);

// What reading the ENTITIES section gave: its records, or the reason the file
// could not be read (a garbled group code, the file ending inside the
// section, no such section at all).
struct CDxfEntities {
  std::vector<CDxfRecord> records;
  std::string error;
  // The drawing's unit, the header's $INSUNITS, when it gives one that is a
  // whole number in range.
  std::optional<int> units;
};

// Reads from the start of the stream to the end of the ENTITIES section,
// taking the drawing's unit from the header on the way.
CDxfEntities ReadDxfEntities(CDxfTextStream& stream);
