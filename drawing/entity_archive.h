#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/colour_ref.h"

// The binary form entities store themselves in: little-endian 32-bit
// integers, IEEE 64-bit doubles, one byte per bool, colours as three bytes
// (red, green, blue), strings and counts with a short length prefix. One
// Exchange routine per class serves both directions, so the two can never
// drift apart.
//
// Loading never reads past the data: a short or damaged archive sets the
// failed flag, after which every exchange leaves its value alone.
class CEntityArchive {
 public:
  static CEntityArchive ForStoring() { return CEntityArchive(true, {}); }
  static CEntityArchive ForLoading(std::vector<std::uint8_t> bytes) {
    return CEntityArchive(false, std::move(bytes));
  }

  bool IsStoring() const { return m_storing; }
  bool IsLoading() const { return !m_storing; }
  bool Failed() const { return m_failed; }
  // Loading: every byte was used and nothing failed.
  bool AtEnd() const { return !m_failed && m_offset == m_bytes.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

  void Int32(std::int32_t& value);
  void Double(double& value);
  void Bool(bool& value);
  void Colour(COLORREF& value);
  void String(std::string& value);
  // An element count; loading refuses counts that the remaining bytes
  // cannot hold at `element_size` bytes each.
  void Count(std::uint32_t& count, std::size_t element_size);
  void Raw(std::uint8_t* data, std::size_t size);

 private:
  CEntityArchive(bool storing, std::vector<std::uint8_t> bytes)
      : m_storing(storing), m_bytes(std::move(bytes)) {}
  std::uint64_t Unsigned(std::uint64_t value, int size);
  bool Available(std::size_t size);

  bool m_storing;
  std::vector<std::uint8_t> m_bytes;
  std::size_t m_offset = 0;
  bool m_failed = false;
};
