#pragma once

#include <vector>

#include <QImage>
#include <QTabBar>
#include <QTest>

#include "dialogs/support_sheet.h"
#include "dialogs/support_sheet_pictures.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/one_choice_list.h"

// What a user does in the support pressure estimator, and what a test reads
// back from its picture.

// Clicks a row of a choice list away from its check box.
inline void ClickRow(COneChoiceList* list, int row) {
  const QRect rect = list->visualItemRect(list->topLevelItem(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 10, rect.center().y()));
}

// Clicks the check box of a row of a choice list.
inline void ClickCheckBox(COneChoiceList* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CheckBoxRect(row).center());
}

// The rows whose check box is ticked.
inline std::vector<int> CheckedRows(const COneChoiceList* list) {
  std::vector<int> rows;
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    if (list->IsChecked(row)) rows.push_back(row);
  }
  return rows;
}

// Whether the tab shows the tick of an added support in the sheet's picture.
inline bool TabShowsTick(const QImage& picture, const CSupportSheet& sheet, int tab) {
  const QRect rect = sheet.Tabs()->tabRect(tab).translated(sheet.Tabs()->mapTo(&sheet, QPoint(0, 0)));
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (NearColour(picture.pixelColor(x, y), kSupportAddedTickColour, 24)) return true;
    }
  }
  return false;
}
