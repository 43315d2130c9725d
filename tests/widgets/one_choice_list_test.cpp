#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "widgets/one_choice_list.h"

namespace {

// The owner sets the choice without being told about it; a refill starts
// with none; an index outside the list chooses none.
TEST(OneChoiceList, OwnerChoosesQuietly) {
  COneChoiceList list;
  list.SetColumns({"Size"}, Qt::AlignLeft);
  list.SetRows({{"a"}, {"b"}, {"c"}});
  QSignalSpy told(&list, &COneChoiceList::choiceChanged);
  list.SetChoice(1);
  EXPECT_EQ(list.GetChoice(), 1);
  EXPECT_TRUE(list.IsChecked(1));
  EXPECT_TRUE(list.topLevelItem(1)->isSelected());
  list.SetChoice(2);
  EXPECT_FALSE(list.IsChecked(1));
  EXPECT_FALSE(list.topLevelItem(1)->isSelected());
  EXPECT_TRUE(list.IsChecked(2));
  list.SetChoice(7);
  EXPECT_EQ(list.GetChoice(), -1);
  EXPECT_FALSE(list.IsChecked(2));
  EXPECT_TRUE(list.selectedItems().isEmpty());
  list.SetChoice(0);
  list.SetRows({{"d"}, {"e"}});
  EXPECT_EQ(list.GetChoice(), -1);
  EXPECT_FALSE(list.IsChecked(0));
  EXPECT_EQ(told.count(), 0);
}

// Every column shows its whole header; the room left over is shared
// equally, the last column taking what does not divide, and the list asks
// for at least the columns' widths.
TEST(OneChoiceList, ColumnsShareTheSpareWidth) {
  COneChoiceList list;
  const QStringList headers{"Flange width (mm)", "Section depth (mm)", "Weight (kg/m)"};
  list.SetColumns(headers, Qt::AlignRight | Qt::AlignVCenter);
  list.SetRows({{"305", "305", "97"}});
  EXPECT_EQ(list.topLevelItem(0)->textAlignment(2), int(Qt::AlignRight | Qt::AlignVCenter));
  const QFontMetrics metrics(list.header()->font());
  int texts = 0;
  for (const QString& header : headers) texts += metrics.horizontalAdvance(header);
  EXPECT_GT(list.minimumWidth(), texts);

  for (int width : {list.minimumWidth(), list.minimumWidth() + 100, list.minimumWidth() + 301}) {
    SCOPED_TRACE(width);
    list.resize(width, 200);
    list.show();
    int sum = 0;
    for (int column = 0; column < 3; ++column) {
      EXPECT_GE(list.columnWidth(column), metrics.horizontalAdvance(headers[column])) << column;
      sum += list.columnWidth(column);
    }
    EXPECT_EQ(sum, list.viewport()->width());
  }
  // 301 more pixels than the narrowest list go to the columns equally
  // (100 each, give or take the pixel that does not divide), the last one
  // taking the rest.
  list.resize(list.minimumWidth(), 200);
  const int narrow[] = {list.columnWidth(0), list.columnWidth(1), list.columnWidth(2)};
  list.resize(list.minimumWidth() + 301, 200);
  const int grown[] = {list.columnWidth(0) - narrow[0], list.columnWidth(1) - narrow[1],
                       list.columnWidth(2) - narrow[2]};
  EXPECT_EQ(grown[0], grown[1]);
  EXPECT_NEAR(grown[0], 100, 1);
  EXPECT_EQ(grown[0] + grown[1] + grown[2], 301);
}

}  // namespace
