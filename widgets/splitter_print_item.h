#pragma once

#include <functional>
#include <vector>

#include "widgets/print_item.h"

// The printable part of a splitter of panes (the 3D layouts): the page's
// box is divided between the panes in the proportions the splitter shows,
// and each pane prints its own item into its cell.
class CSplitterPrintItem : public CPrintItem {
 public:
  CSplitterPrintItem() { SetItemId(kPrintItemView); }

  // The item of the pane there; null in the base and where there is none.
  virtual CPrintItem* GetPaneItem(int /*row*/, int /*column*/) const { return nullptr; }
  // The splitter's current row heights and column widths (up to 16 each).
  virtual std::vector<int> GetRowHeights() const { return {}; }
  virtual std::vector<int> GetColumnWidths() const { return {}; }

  // The cell of every pane, row by row: the target divided in the
  // splitter's proportions, left-over pixels to the first rows and columns.
  std::vector<std::vector<CPixelRect>> GetPaneRects(const CPixelRect& target) const;

  void Print(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& info, CPrintManager& manager) override;
  void DrawBorder(CPrintContext& dc, const CPixelRect& rect) override;

 private:
  // Every pane with an item and a cell that is not empty, row by row.
  void ForEachPane(const CPixelRect& target, const std::function<void(CPrintItem&, const CPixelRect&)>& work) const;
};
