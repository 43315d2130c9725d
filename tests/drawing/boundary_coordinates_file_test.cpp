#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/boundary_coordinates_file.h"
#include "tests/platform/temp_folder.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

Points XY(const CGraphPointArray& rows) {
  Points points;
  for (const auto& row : rows) points.emplace_back(row.x, row.y);
  return points;
}

struct ReadCase {
  const char* name;
  std::string text;
  Points expected;
};

TEST(BoundaryCoordinatesFile, ReadsWithTheDelimiterOfTheFirstReadableLine) {
  const ReadCase cases[] = {
      // The heading is skipped, the comma decides, so "3 4" yields only one
      // number and is skipped like the empty line.
      {"comma file", "x,y\n1.5,2\n3 4\n\n5,6e1", {{1.5, 2.0}, {5.0, 60.0}}},
      {"blanks around the comma", " 1 , 2 \r\n-3,\t4\r\n", {{1.0, 2.0}, {-3.0, 4.0}}},
      // Blanks decided: a later comma line reads only its first number.
      {"blank file", "1.5 2\n3,4\n5\t6 trailing words\n", {{1.5, 2.0}, {5.0, 6.0}}},
      {"text after the second number", "1,2,3\n4,5 end", {{1.0, 2.0}, {4.0, 5.0}}},
      {"non-finite and overflowing numbers", "inf,1\n1,nan\n1e999,2\n7,8",
       {{7.0, 8.0}}},
      {"no readable line", "x,y\n\nend\n", {}},
      {"CR before LF", "1,2\r\n3,4\r\n", {{1.0, 2.0}, {3.0, 4.0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rows = ReadBoundaryCoordinates(c.text);
    EXPECT_EQ(XY(rows), c.expected);
    for (const auto& row : rows) EXPECT_EQ(row.picked + row.x_locked + row.y_locked, 0);
  }
}

TEST(BoundaryCoordinatesFile, WritesSixSignificantDigitsWithCrLf) {
  // printf's "%g" keeps six significant digits: 1.23456789 rounds to 1.23457,
  // and 1e-7 lies below 1e-4, so it takes the exponent form 1e-07.
  const CGraphPointArray rows = {{1.23456789, 1e-7}, {-250000.0, 0.5}};
  EXPECT_EQ(WriteBoundaryCoordinates(rows), "1.23457,1e-07\r\n-250000,0.5\r\n");
  EXPECT_EQ(WriteBoundaryCoordinates({}), "");
}

TEST(BoundaryCoordinatesFile, ImportKeepsThePathAsChosenAndExportReplacesTheFile) {
  teskra::platform::TempFolder folder;
  const auto path = folder.path() / "Section Outline.TXT";
  {
    std::ofstream file(path, std::ios::binary);
    file << "x,y\n1.5,2\n3 4\n\n5,6e1";
  }
  CGraphPointArray rows;
  ASSERT_EQ(ImportBoundaryCoordinates(path, rows), EBoundaryFileResult::kOk);
  EXPECT_EQ(XY(rows), (Points{{1.5, 2.0}, {5.0, 60.0}}));

  ASSERT_EQ(ExportBoundaryCoordinates(path, {{1.23456789, 1e-7}}), EBoundaryFileResult::kOk);
  std::ifstream back(path, std::ios::binary);
  std::stringstream written;
  written << back.rdbuf();
  EXPECT_EQ(written.str(), "1.23457,1e-07\r\n");
  // Reading the export back gives the rows to six significant digits.
  ASSERT_EQ(ImportBoundaryCoordinates(path, rows), EBoundaryFileResult::kOk);
  EXPECT_EQ(XY(rows), (Points{{1.23457, 1e-7}}));
}

TEST(BoundaryCoordinatesFile, FailuresLeaveTheRowsAndTheFolderAlone) {
  teskra::platform::TempFolder folder;
  CGraphPointArray rows = {{9.0, 9.0}};
  // The lower-cased name of an existing file is another file on Linux.
  {
    std::ofstream file(folder.path() / "Capitals.txt");
    file << "1,2\n";
  }
  EXPECT_EQ(ImportBoundaryCoordinates(folder.path() / "capitals.txt", rows),
            EBoundaryFileResult::kCannotOpen);
  EXPECT_EQ(XY(rows), (Points{{9.0, 9.0}}));
  EXPECT_EQ(ExportBoundaryCoordinates(folder.path() / "missing" / "out.txt", rows),
            EBoundaryFileResult::kCannotOpen);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

}  // namespace
