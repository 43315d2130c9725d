/*
 * Sends real mouse and key events to a shown four-item list and compares the check states and the
 * recorded change signals. The rule under test is that a check box acts on the whole selection if
 * its item is selected, otherwise on its item alone, and that one user action gives at most one
 * signal.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "widgets/multi_check_list_box.h"

namespace {

struct Filters {
  CMultiCheckListBox list;
  // Declared after list, since members are constructed in declaration order and the spy connects
  // to a list that must already exist.
  QSignalSpy changes{&list, &CMultiCheckListBox::checkChanged};

  Filters() {
    list.resize(200, 160);
    for (const char* text : {"Joint Properties", "Bolt Properties", "Shotcrete", "Wedge Data"}) list.AddItem(text);
    list.show();
  }

  QPoint CheckBoxOf(int index) const { return list.CheckBoxRect(index).center(); }
  // Thirty pixels right of the row's middle, to land clear of the check box. Both helpers give
  // viewport coordinates, so clicks are sent to the viewport.
  QPoint TextOf(int index) const { return list.visualItemRect(list.item(index)).center() + QPoint(30, 0); }
  std::vector<int> Checks() const {
    std::vector<int> checks;
    for (int i = 0; i < list.count(); ++i) checks.push_back(list.GetCheck(i));
    return checks;
  }
};

TEST(MultiCheckListBox, ACheckBoxOfASelectedItemTogglesEverySelectedItemWithOneSignal) {
  Filters filters;
  for (int i : {1, 2, 3}) filters.list.item(i)->setSelected(true);
  // Item 2 is clicked, but the signal must carry index 1, the first of the changed items 1 to 3,
  // and then the new state.
  QTest::mouseClick(filters.list.viewport(), Qt::LeftButton, Qt::NoModifier, filters.CheckBoxOf(2));
  EXPECT_EQ(filters.Checks(), (std::vector<int>{0, 1, 1, 1}));
  ASSERT_EQ(filters.changes.count(), 1);
  EXPECT_EQ(filters.changes[0][0].toInt(), 1) << "the lowest item that changed";
  EXPECT_EQ(filters.changes[0][1].toInt(), 1);
}

TEST(MultiCheckListBox, AnUnselectedItemTogglesAlone) {
  Filters filters;
  // A selection elsewhere must not be drawn in: item 1 stays unchecked when the box of item 3 is
  // clicked.
  filters.list.item(1)->setSelected(true);
  QTest::mouseClick(filters.list.viewport(), Qt::LeftButton, Qt::NoModifier, filters.CheckBoxOf(3));
  EXPECT_EQ(filters.Checks(), (std::vector<int>{0, 0, 0, 1}));
  ASSERT_EQ(filters.changes.count(), 1);
  EXPECT_EQ(filters.changes[0][0].toInt(), 3);
}

TEST(MultiCheckListBox, ClickingTheTextSelectsWithoutASignal) {
  Filters filters;
  QTest::mouseClick(filters.list.viewport(), Qt::LeftButton, Qt::NoModifier, filters.TextOf(2));
  EXPECT_TRUE(filters.list.item(2)->isSelected());
  EXPECT_EQ(filters.Checks(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(filters.changes.count(), 0);
}

TEST(MultiCheckListBox, TwoQuickClicksToggleTwiceAndTellTwice) {
  Filters filters;
  // A double click as Qt delivers it: press, release, double click, release.
  QWidget* viewport = filters.list.viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, filters.CheckBoxOf(0));
  QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, filters.CheckBoxOf(0));
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, filters.CheckBoxOf(0));
  EXPECT_EQ(filters.list.GetCheck(0), 0);
  // The final state 0 would also result if both clicks were lost, so the two signals, first 1 and
  // then 0, prove the way there.
  ASSERT_EQ(filters.changes.count(), 2);
  EXPECT_EQ(filters.changes[0][1].toInt(), 1);
  EXPECT_EQ(filters.changes[1][1].toInt(), 0);
}

TEST(MultiCheckListBox, TheSpaceBarTogglesTheCurrentItemAndTheSelection) {
  Filters filters;
  // Setting a check from code raises no signal: the count after the key press is still 1, though
  // item 0 was changed here first.
  filters.list.SetCheck(0, 2);
  filters.list.setCurrentRow(0);
  filters.list.item(2)->setSelected(true);
  QTest::keyClick(&filters.list, Qt::Key_Space);
  EXPECT_EQ(filters.Checks(), (std::vector<int>{1, 0, 1, 0})) << "indeterminate becomes checked";
  ASSERT_EQ(filters.changes.count(), 1);
  EXPECT_EQ(filters.changes[0][0].toInt(), 0);
  QTest::keyClick(&filters.list, Qt::Key_Down);
  EXPECT_EQ(filters.changes.count(), 1) << "other keys only move";
}

}  // namespace
