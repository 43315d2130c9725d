/*
 * Cuts a page rectangle into a grid of cells and passes the drawing on to the pane that belongs in
 * each. Print and DrawBorder both go through ForEachPane, which takes its cells from GetPaneRects,
 * so contents and borders share the same cells for the same target.
 */
#include "widgets/splitter_print_item.h"

#include <algorithm>

#include "widgets/layout_sizes.h"

namespace {

constexpr std::size_t kMostPanes = 16;

std::vector<int> FirstPanes(std::vector<int> lengths) {
  if (lengths.size() > kMostPanes) lengths.resize(kMostPanes);
  return lengths;
}

}  // namespace

std::vector<std::vector<CPixelRect>> CSplitterPrintItem::GetPaneRects(const CPixelRect& target) const {
  const std::vector<int> heights = ScaleSplitterLengths(FirstPanes(GetRowHeights()), target.Height());
  const std::vector<int> widths = ScaleSplitterLengths(FirstPanes(GetColumnWidths()), target.Width());
  std::vector<std::vector<CPixelRect>> cells;
  int top = target.top;
  for (const int height : heights) {
    std::vector<CPixelRect>& row = cells.emplace_back();
    int left = target.left;
    for (const int width : widths) {
      // Right is one less than the next cell's left: a width of 100 from left 0 gives right 99,
      // and the next cell starts at 100.
      row.push_back({left, top, left + width - 1, top + height - 1});
      left += width;
    }
    top += height;
  }
  return cells;
}

void CSplitterPrintItem::ForEachPane(const CPixelRect& target,
                                     const std::function<void(CPrintItem&, const CPixelRect&)>& work) const {
  const auto cells = GetPaneRects(target);
  for (std::size_t r = 0; r < cells.size(); ++r) {
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      CPrintItem* pane = GetPaneItem(static_cast<int>(r), static_cast<int>(c));
      // A pane that is skipped still keeps its cell, so its neighbours do not move.
      if (pane != nullptr && !cells[r][c].IsEmpty()) work(*pane, cells[r][c]);
    }
  }
}

void CSplitterPrintItem::Print(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info, CPrintManager& manager) {
  ForEachPane(rect, [&](CPrintItem& pane, const CPixelRect& cell) { pane.Print(dc, cell, info, manager); });
}

void CSplitterPrintItem::DrawBorder(CPrintContext& dc, const CPixelRect& rect) {
  ForEachPane(rect, [&](CPrintItem& pane, const CPixelRect& cell) { pane.DrawBorder(dc, cell); });
}
