#pragma once

#include <string_view>

namespace teskra::platform {

// The text without the given characters at either end (blanks and tabs
// unless told otherwise).
constexpr std::string_view TrimText(std::string_view text, std::string_view blanks = " \t") {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace teskra::platform
