#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/unique_name.h"

namespace {

// New properties are found by their names, so a new name must differ from
// every name in use; the number-first form numbers even the first one.
TEST(UniqueName, TableOfNamesInUse) {
  struct Case {
    const char* base;
    const char* pattern;
    bool number_first;
    std::vector<std::string> in_use;
    const char* expected;
  };
  const Case cases[] = {
      {"Bolt Property", "%s %d", true, {"Bolt Property 1", "Bolt Property 2"}, "Bolt Property 3"},
      {"X", "%s (%d)", false, {}, "X"},
      {"X", "%s (%d)", false, {"X"}, "X (1)"},
      {"X", "%s (%d)", false, {"X", "X (1)", "X (2)"}, "X (3)"},
      // A gap is filled: the first free number wins.
      {"Joint Properties", "%s %d", true, {"Joint Properties 1", "Joint Properties 3"}, "Joint Properties 2"},
      {"Joint Properties", "%s (copy %d)", true, {"Joint Properties 1"}, "Joint Properties (copy 1)"},
      // Case counts, as it does when joints look their property up.
      {"x", "%s (%d)", false, {"X"}, "x"},
      // A per cent sign in the name is text, not a conversion.
      {"Wet 50%d", "%s (%d)", false, {"Wet 50%d"}, "Wet 50%d (1)"},
      // The number may come first in the pattern.
      {"Layer", "%d. %s", true, {"1. Layer"}, "2. Layer"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(MakeUniqueName(row.base, row.in_use, row.pattern, row.number_first), row.expected);
  }
}

TEST(UniqueName, DefaultPatternIsNameBlankNumber) {
  EXPECT_EQ(MakeUniqueName("Joint Properties", {"Joint Properties"}), "Joint Properties 1");
  EXPECT_EQ(FillNamePattern("%s %d %s %d", "A", 7), "A 7 %s %d");
}

}  // namespace
