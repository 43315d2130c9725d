#include <vector>

#include <QWidget>

#include <gtest/gtest.h>

#include "widgets/wrapping_row_layout.h"

namespace {

// Five boxes of 100 x 20 with 10 between them and no margins: one row of
// 540 wide when there is room, rows of as many as fit otherwise.
class WrappingRow : public ::testing::Test {
 protected:
  void SetUp() override {
    layout = new CWrappingRowLayout(&bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (int i = 0; i < 5; ++i) {
      auto* box = new QWidget(&bar);
      box->setFixedSize(100, 20);
      boxes.push_back(box);
      layout->addWidget(box);
    }
  }
  // Each box's row (its top / 30) after laying out at the width.
  std::vector<int> RowsAt(int width) {
    layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width)));
    std::vector<int> rows;
    for (const QWidget* box : boxes) rows.push_back(box->y() / 30);
    return rows;
  }

  QWidget bar;
  CWrappingRowLayout* layout = nullptr;
  std::vector<QWidget*> boxes;
};

TEST_F(WrappingRow, AsksForTheWidestWidgetAndWrapsWhatDoesNotFit) {
  EXPECT_EQ(layout->sizeHint(), QSize(540, 20));
  EXPECT_EQ(layout->minimumSize(), QSize(100, 20)) << "never more than its widest widget";
  EXPECT_EQ(RowsAt(540), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(layout->heightForWidth(540), 20);
  // 320 holds three (100 + 10 + 100 + 10 + 100); 319 only two.
  EXPECT_EQ(RowsAt(320), (std::vector<int>{0, 0, 0, 1, 1}));
  EXPECT_EQ(RowsAt(319), (std::vector<int>{0, 0, 1, 1, 2}));
  EXPECT_EQ(layout->heightForWidth(319), 20 + 10 + 20 + 10 + 20);
  EXPECT_EQ(RowsAt(50), (std::vector<int>{0, 1, 2, 3, 4})) << "a box wider than the row has a row of its own";
  EXPECT_EQ(boxes[3]->geometry(), QRect(0, 90, 100, 20));
  boxes[1]->hide();
  const std::vector<int> rows = RowsAt(320);
  EXPECT_EQ(rows[3], 0) << "a hidden widget takes no room";
  EXPECT_EQ(rows[4], 1);
}

}  // namespace
