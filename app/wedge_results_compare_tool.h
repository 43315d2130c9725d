#pragma once

#include "app/version_compare_tool.h"

// The program's comparison: a model's listing is the wedge information of
// its report, written as "<model>.tkr" beside it; a model file's first two
// lines (its header and the version that wrote it) do not count.
class CWedgeResultsCompareTool : public CVersionCompareTool {
 public:
  static constexpr const char* kModelExtension = "tkx";
  static constexpr const char* kResultsExtension = "tkr";

  using CVersionCompareTool::CVersionCompareTool;

  int LinesToSkip(const std::string& extension) const override;
  // Lists each pair of differing listing lines in columns D (old above new)
  // and E (the wedge each belongs to); "Error Opening Files" in D of the
  // model's row when a listing cannot be read.
  bool CompareResultFiles(const std::string& old_path, const std::string& new_path, CExcelWriter& writer,
                          CCellRange& cursor) override;
  // Opens the model without windows (which computes it) and writes its wedge
  // information, one item a line.
  void WriteResultsForFile(const std::string& model_path) override;
};
