#pragma once
// One typed registry value: its type code and its raw data, as the registry keeps them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teskra::platform {

// The registry's own type codes; other codes read from a file are kept as they are.
enum class RegistryValueType : std::uint32_t {
  None = 0,
  String = 1,        // REG_SZ
  ExpandString = 2,  // REG_EXPAND_SZ, kept unexpanded
  Binary = 3,        // REG_BINARY
  Dword = 4,         // REG_DWORD, 4 bytes little-endian
};

struct RegistryValue {
  RegistryValueType type = RegistryValueType::Binary;
  // The raw data. A string holds its UTF-8 bytes and a terminating zero, so its
  // size is the length + 1, as the registry counts it.
  std::vector<std::uint8_t> data;

  static RegistryValue String(std::string_view text);
  static RegistryValue ExpandString(std::string_view text);
  static RegistryValue Dword(std::uint32_t number);
  static RegistryValue Binary(std::vector<std::uint8_t> bytes);

  bool IsText() const { return type == RegistryValueType::String || type == RegistryValueType::ExpandString; }
  // The data up to its first zero byte (all of it when there is none).
  std::string Text() const;
  // The data as a little-endian 32-bit number when it holds exactly 4 bytes.
  std::optional<std::uint32_t> AsUint32() const;

  friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

struct NamedRegistryValue {
  std::string name;  // as written; compared without regard to case
  RegistryValue value;

  friend bool operator==(const NamedRegistryValue&, const NamedRegistryValue&) = default;
};

}  // namespace teskra::platform
