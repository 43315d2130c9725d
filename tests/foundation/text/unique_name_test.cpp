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

// Names made in one go are those of one call after another, each name
// joining the names in use before the next.
TEST(UniqueName, ManyAtOnceMatchOneAfterAnother) {
  struct Case {
    const char* base;
    const char* pattern;
    bool number_first;
    std::vector<std::string> in_use;
  };
  const Case cases[] = {
      {"Joint Properties", "%s %d", true, {"Joint Properties 1", "Joint Properties 3", "Joint Properties 6"}},
      {"Joint Properties", "%s (copy %d)", true, {"Joint Properties (copy 2)"}},
      {"X", "%s (%d)", false, {}},
      {"X", "%s (%d)", false, {"X", "X (2)"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.pattern);
    std::vector<std::string> in_use = row.in_use;
    std::vector<std::string> one_by_one;
    for (int i = 0; i < 6; ++i) {
      one_by_one.push_back(MakeUniqueName(row.base, in_use, row.pattern, row.number_first));
      in_use.push_back(one_by_one.back());
    }
    EXPECT_EQ(MakeUniqueNames(row.base, row.in_use, row.pattern, row.number_first, 6), one_by_one);
  }
}

// The largest count the Add Property dialog takes, over as many names in
// use: one call after another would try numbers from 1 for every name.
TEST(UniqueName, ThirtyTwoThousandNamesAfterAsManyInUse) {
  std::vector<std::string> in_use;
  for (int i = 1; i <= 32767; ++i) in_use.push_back("Joint Properties " + std::to_string(i));
  const std::vector<std::string> names = MakeUniqueNames("Joint Properties", in_use, "%s %d", true, 32767);
  ASSERT_EQ(names.size(), 32767u);
  EXPECT_EQ(names.front(), "Joint Properties 32768");
  EXPECT_EQ(names.back(), "Joint Properties 65534");
}

}  // namespace
