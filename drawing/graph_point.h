#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CEntityArchive;

// One row of an x-y table: the point tables of the dialogs and the graph
// control keep their rows as these. The flags belong to the graph control
// (picked while dragged, x locked, y locked); tables leave them clear.
struct CGraphPoint {
  // The archive form: x and y as doubles, the three flags, five bytes of
  // padding written as zero and ignored when read.
  static constexpr std::size_t kArchiveSize = 24;

  double x = 0.0;
  double y = 0.0;
  std::uint8_t picked = 0;
  std::uint8_t x_locked = 0;
  std::uint8_t y_locked = 0;

  void Exchange(CEntityArchive& archive);
  bool operator==(const CGraphPoint&) const = default;
};

using CGraphPointArray = std::vector<CGraphPoint>;

// The row count in the archive's count form, then the rows in order.
// Loading replaces the rows; a damaged archive leaves them empty.
void ExchangeGraphPoints(CEntityArchive& archive, CGraphPointArray& points);
