#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

// The horseshoe example with an unused cable bolt property "Spare" put before
// its grouted dowel, so the perimeter pattern and the end pattern use
// property 1 (index) and property 0 is free: the case where deleting a
// property must move the supports' indices.
inline std::string HorseshoeWithSpareProperty(std::string text) {
  // The example is kept with CR LF; the reader takes either.
  std::erase(text, '\r');
  const auto replace_all = [&text](const std::string& from, const std::string& to, int expected) {
    int count = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
      ++count;
    }
    EXPECT_EQ(count, expected) << from;
  };
  replace_all("\n  bolt property 1:\n", "\n  bolt property 2:\n", 1);
  replace_all("\n  end bolt property 1:\n", "\n  end bolt property 2:\n", 1);
  // The perimeter pattern's line, then the end pattern's.
  replace_all("\n    bolt property: 0\n", "\n    bolt property: 1\n", 1);
  replace_all("\n  bolt property: 0\n", "\n  bolt property: 1\n", 1);
  replace_all("start bolt properties:\n  num: 1\n",
              "start bolt properties:\n  num: 2\n\n  bolt property 1:\n    name: Spare\n    type: cable bolt\n"
              "  end bolt property 1:\n",
              1);
  return text;
}
