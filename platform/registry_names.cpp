/*
 * Compares, splits and checks registry names byte by byte, folding only A to Z, so the result does
 * not depend on the locale and "É" differs from "é".
 */
#include "platform/registry_names.h"

#include <algorithm>

namespace teskra::platform {

namespace {

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool HasControlCharacter(std::string_view name) {
  // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and pass for
  // control characters.
  return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

bool SameRegistryName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

bool RegistryNameLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(FoldCase(x)) < static_cast<unsigned char>(FoldCase(y));
  });
}

std::vector<std::string_view> SplitKeyPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const auto slash = path.find('\\');
    const auto part = path.substr(0, slash);
    // "\A\\B\" gives "A" and "B".
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

bool IsValidKeyName(std::string_view name) {
  // The length is in bytes: 128 two-byte letters make 256 and are refused.
  return !name.empty() && name.size() <= 255 && !HasControlCharacter(name) &&
         name.find('\\') == std::string_view::npos;
}

bool IsValidValueName(std::string_view name) { return name.size() <= 16383 && !HasControlCharacter(name); }

}  // namespace teskra::platform
