#include <gtest/gtest.h>

#include "app/version_strings.h"

namespace {

// The version's parts: major, a point, then the other three run together.
TEST(VersionStrings, FourPartsWriteAsMajorPointAndTheRestTogether) {
  struct Row {
    std::array<unsigned, 4> parts;
    bool pre_release;
    // Beta is added only when this and pre_release are both true.
    bool beta_form;
    const char* text;
  };
  const Row rows[] = {
      {{3, 0, 0, 9}, false, false, "3.009"},
      {{3, 0, 0, 9}, false, true, "3.009"},
      {{3, 0, 0, 9}, true, false, "3.009"},  // the stored version never says Beta
      {{3, 0, 0, 9}, true, true, "3.009 Beta"},
      {{4, 1, 12, 3}, false, false, "4.1123"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatVersion(row.parts, row.pre_release, row.beta_form), row.text);
  }
}

// The same year is written once, two neighbouring years with a comma, and a wider span with a
// dash. Without a usable first or build year the text is empty.
TEST(VersionStrings, CopyrightYearsRunFromTheFirstYearToTheBuildYear) {
  struct Row {
    int first_year;
    const char* build_date;
    const char* years;
  };
  const Row rows[] = {
      {2005, "Sep  3 2005", "2005"},
      {2004, "Sep  3 2005", "2004, 2005"},
      {1993, "Sep  3 2005", "1993-2005"},
      {1500, "Sep  3 2005", ""},  // no first year
      {1993, "Sep  3 20x5", ""},  // no build year
      {1993, "05", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.first_year) + " " + row.build_date);
    EXPECT_EQ(CopyrightYears(row.first_year, row.build_date), row.years);
  }
}

// This build's texts: 3.0.0.9, a date written like the C compiler's, and
// the holder after the years.
TEST(VersionStrings, ThisBuildsTextsFollowItsVersionAndConfigurationDate) {
  EXPECT_EQ(GetVersionString(false), "3.009");
  EXPECT_EQ(GetVersionLabel(true, false), "Version: 3.009");
  EXPECT_EQ(GetVersionLabel(false, false), "Version 3.009");
  const std::string date = GetBuildDateString();
  // The prefix has 12 characters, so once this holds, substr(12) below cannot be out of range.
  ASSERT_EQ(date.rfind("Build date: ", 0), 0u);
  const std::string compiler_form = date.substr(12);
  // Eleven characters also make index 4, the day's first place, and index 7, the start of the
  // year, valid below.
  ASSERT_EQ(compiler_form.size(), std::string("Sep  3 2005").size()) << compiler_form;
  EXPECT_NE(compiler_form[4], '0') << "a one-digit day is padded with a blank";
  EXPECT_EQ(GetBuildDateTimeString().substr(0, date.size() + 1), date + " ");
  // The nine extra characters are the blank and eight more, the length of a time as hh:mm:ss.
  EXPECT_EQ(GetBuildDateTimeString().size(), date.size() + 9);
  const std::string copyright = GetProgramCopyright();
  EXPECT_EQ(copyright, "Copyright \u00a9 1993-" + compiler_form.substr(7) + " Stravik");
}

}  // namespace
