#pragma once

#include <map>
#include <string>

// A workbook as python3-openpyxl reads it, in a child process: the cells of
// the first sheet by A1 name with their value (a formula as its text) and
// solid fill as "RRGGBB" (empty without one), and the column widths.
struct WorkbookCells {
  struct Cell {
    std::string value;
    std::string fill;
  };
  bool read = false;
  std::string error;
  int sheets = 0;
  std::map<std::string, Cell> cells;
  std::map<std::string, double> widths;

  std::string Value(const std::string& name) const;
  std::string Fill(const std::string& name) const;
};

WorkbookCells ReadWorkbook(const std::string& path);
