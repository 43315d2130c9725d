/*
 * Stores and loads graph points as fixed 24-byte records after a count, using one routine for both
 * directions.
 */
#include "drawing/graph_point.h"

#include "drawing/entity_archive.h"

namespace {

constexpr std::size_t kPaddingSize = 5;

}  // namespace

void CGraphPoint::Exchange(CEntityArchive& archive) {
  archive.Double(x);
  archive.Double(y);
  // Two doubles, three flags and five padding bytes make up kArchiveSize, which Count relies on to
  // bound the rows.
  std::uint8_t flags[3] = {picked, x_locked, y_locked};
  archive.Raw(flags, sizeof flags);
  std::uint8_t padding[kPaddingSize] = {};
  archive.Raw(padding, sizeof padding);
  if (archive.IsLoading() && !archive.Failed()) {
    picked = flags[0];
    x_locked = flags[1];
    y_locked = flags[2];
  }
}

void ExchangeGraphPoints(CEntityArchive& archive, CGraphPointArray& points) {
  auto count = static_cast<std::uint32_t>(points.size());
  archive.Count(count, CGraphPoint::kArchiveSize);
  if (archive.IsLoading()) {
    // After a failed Count, count still holds the old size, hence the explicit zero.
    points.assign(archive.Failed() ? 0 : count, CGraphPoint{});
  }
  for (CGraphPoint& point : points) point.Exchange(archive);
  if (archive.IsLoading() && archive.Failed()) points.clear();
}
