/*
 * Builds names that differ from those in use by trying numbered candidates until one is free. Both
 * makers share a counter in which 0 stands for the plain base name and higher numbers go through
 * FillNamePattern. The single maker scans the list for each candidate, while the batch maker
 * searches a hash set and carries its counter from name to name.
 */
#include "foundation/text/unique_name.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool InUse(const std::vector<std::string>& names, const std::string& candidate) {
  return std::find(names.begin(), names.end(), candidate) != names.end();
}

}  // namespace

std::string FillNamePattern(const std::string& pattern, const std::string& base_name, int number) {
  std::string text;
  bool base_done = false;
  bool number_done = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only the pattern is scanned, never the inserted text: base name "a%d" with "%s %d" and 2
    // gives "a%d 2".
    const bool conversion = pattern[i] == '%' && i + 1 < pattern.size();
    if (conversion && pattern[i + 1] == 's' && !base_done) {
      text += base_name;
      base_done = true;
      ++i;
    } else if (conversion && pattern[i + 1] == 'd' && !number_done) {
      text += std::to_string(number);
      number_done = true;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

// The names in use are finite, so at most one more number than there are
// names is ever tried.
std::string MakeUniqueName(const std::string& base_name, const std::vector<std::string>& names_in_use,
                           const std::string& pattern, bool number_first) {
  int number = number_first ? 1 : 0;
  std::string candidate = number_first ? FillNamePattern(pattern, base_name, number) : base_name;
  while (InUse(names_in_use, candidate)) candidate = FillNamePattern(pattern, base_name, ++number);
  return candidate;
}

std::vector<std::string> MakeUniqueNames(const std::string& base_name, const std::vector<std::string>& names_in_use,
                                         const std::string& pattern, bool number_first, int count) {
  std::unordered_set<std::string> in_use(names_in_use.begin(), names_in_use.end());
  std::vector<std::string> names;
  int number = number_first ? 1 : 0;
  for (int i = 0; i < count; ++i) {
    // With "A" and "A 1" in use, pattern "%s %d" and a count of 2, the results are "A 2" and "A
    // 3".
    std::string candidate = number == 0 ? base_name : FillNamePattern(pattern, base_name, number);
    while (in_use.count(candidate) != 0) candidate = FillNamePattern(pattern, base_name, ++number);
    // Must come before the move below, which leaves the candidate's content unspecified.
    in_use.insert(candidate);
    names.push_back(std::move(candidate));
    ++number;
  }
  return names;
}
