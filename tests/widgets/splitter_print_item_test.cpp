#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_surface.h"
#include "widgets/print_context.h"
#include "widgets/print_info.h"
#include "widgets/print_manager.h"
#include "widgets/splitter_print_item.h"

namespace {

class CCellItem : public CPrintItem {
 public:
  void Print(CPrintContext&, const CPixelRect& rect, CPrintInfo&, CPrintManager&) override { printed.push_back(rect); }
  void DrawBorder(CPrintContext&, const CPixelRect& rect) override { framed.push_back(rect); }
  std::vector<CPixelRect> printed;
  std::vector<CPixelRect> framed;
};

// Two rows of 300 and 100 pixels and two columns of 200 and 600 pixels; the
// pane at row 0, column 1 has no item.
class CFakeSplitterItem : public CSplitterPrintItem {
 public:
  CPrintItem* GetPaneItem(int row, int column) const override {
    if (row == 0 && column == 1) return nullptr;
    return const_cast<CCellItem*>(&panes[static_cast<std::size_t>(row * 2 + column)]);
  }
  std::vector<int> GetRowHeights() const override { return rows; }
  std::vector<int> GetColumnWidths() const override { return {200, 600}; }
  std::vector<int> rows{300, 100};
  CCellItem panes[4];
};

TEST(SplitterPrintItem, PanesKeepTheSplittersProportionsOnThePage) {
  CFakeSplitterItem splitter;
  // Target 1000 x 999 from (10, 20): rows 999 x 300/400 = 749.25 -> 749 and
  // 249.75 -> 249, the left-over pixel to the first row (750, 249); columns
  // 1000 x 1/4 = 250 and 750 exactly. A cell's right and bottom are its last
  // pixel: left + width - 1.
  const auto cells = splitter.GetPaneRects({10, 20, 1010, 1019});
  ASSERT_EQ(cells.size(), 2u);
  ASSERT_EQ(cells[0].size(), 2u);
  EXPECT_EQ(cells[0][0], (CPixelRect{10, 20, 259, 769}));
  EXPECT_EQ(cells[0][1], (CPixelRect{260, 20, 1009, 769}));
  EXPECT_EQ(cells[1][0], (CPixelRect{10, 770, 259, 1018}));
  EXPECT_EQ(cells[1][1], (CPixelRect{260, 770, 1009, 1018}));

  CRecordingSurface surface({{2000, 2000}, 600, 600, true});
  CPrintContext dc{surface, nullptr, {}};
  CPrintInfo info;
  CPrintManager manager;
  splitter.Print(dc, {10, 20, 1010, 1019}, info, manager);
  splitter.DrawBorder(dc, {10, 20, 1010, 1019});
  EXPECT_EQ(splitter.panes[0].printed, std::vector<CPixelRect>{cells[0][0]});
  EXPECT_EQ(splitter.panes[3].printed, std::vector<CPixelRect>{cells[1][1]});
  EXPECT_EQ(splitter.panes[2].framed, std::vector<CPixelRect>{cells[1][0]});
  EXPECT_TRUE(splitter.panes[1].printed.empty()) << "a pane without an item prints nothing";

  // A maximised pane: the other row has no height and is not printed.
  splitter.rows = {400, 0};
  splitter.panes[2].printed.clear();
  splitter.Print(dc, {0, 0, 800, 800}, info, manager);
  EXPECT_TRUE(splitter.panes[2].printed.empty());
  EXPECT_EQ(splitter.panes[0].printed.back(), (CPixelRect{0, 0, 199, 799}));
}

}  // namespace
