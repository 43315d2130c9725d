/*
 * Builds registry values as raw bytes and reads them back. The factories set type and byte layout
 * together; Text and AsUint32 look at the data alone, so a caller to whom the type matters must
 * check it first.
 */
#include "platform/registry_value.h"

#include <algorithm>

namespace teskra::platform {

namespace {

RegistryValue TextValue(RegistryValueType type, std::string_view text) {
  RegistryValue value{type, std::vector<std::uint8_t>(text.begin(), text.end())};
  // "abc" becomes 4 bytes, and an empty text becomes a single zero byte.
  value.data.push_back(0);
  return value;
}

}  // namespace

RegistryValue RegistryValue::String(std::string_view text) { return TextValue(RegistryValueType::String, text); }

RegistryValue RegistryValue::ExpandString(std::string_view text) {
  return TextValue(RegistryValueType::ExpandString, text);
}

RegistryValue RegistryValue::Dword(std::uint32_t number) {
  // Shifting fixes the order whatever the machine's own: 0x12345678 is stored as 78 56 34 12.
  return {RegistryValueType::Dword,
          {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
           static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)}};
}

RegistryValue RegistryValue::Binary(std::vector<std::uint8_t> bytes) {
  return {RegistryValueType::Binary, std::move(bytes)};
}

std::string RegistryValue::Text() const {
  const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
  return std::string(data.begin(), end);
}

std::optional<std::uint32_t> RegistryValue::AsUint32() const {
  if (data.size() != 4) return std::nullopt;
  // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would run
  // into the sign bit.
  return static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
         static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

}  // namespace teskra::platform
