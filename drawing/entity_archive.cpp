/*
 * Turns values into bytes appended to one buffer, or reads them back from it at a moving offset,
 * with the same calls in both directions. Int32, Double, Bool and the length prefixes pass through
 * Unsigned, while Colour goes through Raw. Each load asks Available first, and the first refusal
 * is permanent, so a caller can run a whole sequence and test Failed once at the end.
 */
#include "drawing/entity_archive.h"

#include <cstring>

bool CEntityArchive::Available(std::size_t size) {
  // The subtraction cannot wrap, because the offset advances only after this test has passed.
  if (!m_failed && m_bytes.size() - m_offset >= size) return true;
  m_failed = true;
  return false;
}

// Stores `size` little-endian bytes of value, or loads them; the loaded
// value comes back (the stored one when storing).
std::uint64_t CEntityArchive::Unsigned(std::uint64_t value, int size) {
  if (m_storing) {
    for (int i = 0; i < size; ++i) m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return value;
  }
  // On failure the caller's own value comes back, so Int32, Double and Bool write back what they
  // already held.
  if (!Available(static_cast<std::size_t>(size))) return value;
  std::uint64_t loaded = 0;
  for (int i = 0; i < size; ++i) loaded |= std::uint64_t{m_bytes[m_offset++]} << (8 * i);
  return loaded;
}

void CEntityArchive::Int32(std::int32_t& value) {
  value = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(Unsigned(static_cast<std::uint32_t>(value), 4)));
}

void CEntityArchive::Double(double& value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  bits = Unsigned(bits, 8);
  std::memcpy(&value, &bits, sizeof bits);
}

void CEntityArchive::Bool(bool& value) { value = Unsigned(value ? 1 : 0, 1) != 0; }

void CEntityArchive::Colour(COLORREF& value) {
  std::uint8_t rgb[3] = {static_cast<std::uint8_t>(RedOf(value)),
                         static_cast<std::uint8_t>(GreenOf(value)),
                         static_cast<std::uint8_t>(BlueOf(value))};
  Raw(rgb, 3);
  if (IsLoading() && !m_failed) value = MakeColour(rgb[0], rgb[1], rgb[2]);
}

void CEntityArchive::String(std::string& value) {
  std::uint32_t length = static_cast<std::uint32_t>(value.size());
  // One byte under 255, else 0xFF and 16 bits under 0xFFFE, else 0xFF, 0xFFFF
  // and 32 bits.
  std::uint64_t prefix = Unsigned(length < 0xFF ? length : 0xFF, 1);
  if (prefix == 0xFF) {
    // A length of 300 is stored as FF 2C 01; 0xFFFE and above take the 32-bit form.
    prefix = Unsigned(length < 0xFFFE ? length : 0xFFFF, 2);
    if (prefix == 0xFFFF) prefix = Unsigned(length, 4);
  }
  if (m_storing) {
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
    return;
  }
  if (!Available(prefix)) return;
  value.assign(reinterpret_cast<const char*>(m_bytes.data() + m_offset), prefix);
  m_offset += prefix;
}

void CEntityArchive::Count(std::uint32_t& count, std::size_t element_size) {
  std::uint64_t loaded = Unsigned(count < 0xFFFF ? count : 0xFFFF, 2);
  if (loaded == 0xFFFF) loaded = Unsigned(count, 4);
  if (m_storing || m_failed) return;
  // Dividing avoids the overflow a multiplication could have: 100 bytes left at 24 each allow a
  // count of 4. An element size of zero skips the test.
  if (element_size != 0 && loaded > (m_bytes.size() - m_offset) / element_size) {
    m_failed = true;
    return;
  }
  count = static_cast<std::uint32_t>(loaded);
}

void CEntityArchive::Raw(std::uint8_t* data, std::size_t size) {
  if (m_storing) {
    m_bytes.insert(m_bytes.end(), data, data + size);
    return;
  }
  if (!Available(size)) return;
  std::memcpy(data, m_bytes.data() + m_offset, size);
  m_offset += size;
}
