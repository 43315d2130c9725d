/*
 * Checks small helpers that work on plain Qt widgets: combo boxes looked up by item data, dialog
 * items changed singly or in groups, sliders read and set as a fraction, and toolbar buttons with
 * a drop-down arrow. The tests build their widgets on the spot, call a helper and read the result
 * back through Qt's own getters. No widget is shown, so the checks rest on stored state and
 * signals. Several tests also pass null or an unknown item, which the helpers have to tolerate.
 */
#include <cmath>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "widgets/combo_items.h"
#include "widgets/dialog_items.h"
#include "widgets/item_text.h"
#include "widgets/toolbar_drop_down.h"
#include "widgets/trackbar_fraction.h"

namespace {

TEST(ComboItems, ItemsAreFoundAndSelectedByTheirData) {
  QComboBox list;
  EXPECT_EQ(ComboAddItem(&list, "Stereonet", 111), 0);
  EXPECT_EQ(ComboAddItem(&list, "Opening Section", 115), 1);
  EXPECT_EQ(ComboAddItem(&list, "3D Wedge View", 120), 2);
  // Qt selects the first item added to an empty combo box, so the selection must be cleared to
  // reach the "nothing selected" case.
  list.setCurrentIndex(-1);
  EXPECT_EQ(ComboGetSelectedItemData(&list), -1) << "nothing selected";
  EXPECT_EQ(ComboFindItemData(&list, 115), 1);
  EXPECT_EQ(ComboFindItemData(&list, 999), -1);

  // The spy starts after the setup, so its count covers just the selections made below.
  QSignalSpy changes(&list, &QComboBox::currentIndexChanged);
  EXPECT_EQ(ComboSelectItemData(&list, 120), 2);
  EXPECT_EQ(ComboGetSelectedItemData(&list), 120);
  EXPECT_EQ(ComboSelectItemData(&list, 120), 2);
  EXPECT_EQ(changes.count(), 1) << "selecting the selected item again sends nothing";
  EXPECT_EQ(ComboSelectItemData(&list, 999), -1);
  EXPECT_EQ(ComboGetSelectedItemData(&list), 120) << "an unknown code leaves the selection";

  EXPECT_EQ(ComboAddItem(nullptr, "x", 1), -1);
  EXPECT_EQ(ComboSelectItemData(nullptr, 1), -1);
  EXPECT_EQ(ComboGetSelectedItemData(nullptr), -1);
}

TEST(ComboItems, IntegersAreFilledInStepsAndTheChosenOneSelected) {
  const struct {
    const char* name;
    int first, last, selected, step;
    QStringList texts;
    int selected_index;
  } rows[] = {
      {"fives", 5, 20, 15, 5, {"5", "10", "15", "20"}, 2},
      // A Qt list shows its first item until another is chosen.
      {"selected not on a step", 0, 4, 3, 2, {"0", "2", "4"}, 0},
      {"last below first", 4, 3, 4, 1, {}, -1},
      {"zero step would never end", 0, 10, 0, 0, {}, -1},
      {"negative step", 0, 10, 0, -2, {}, -1},
      {"last near the top of int", 2147483646, 2147483647, 2147483647, 1, {"2147483646", "2147483647"}, 1},
  };
  // The row "selected not on a step" fills 0, 2, 4; 3 is not among them, so index 0 stays current.
  // In the row near the top of int, one more step after 2147483647 would overflow, so the fill has
  // to stop without relying on a value above the last.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QComboBox list;
    FillComboWithIntegers(&list, row.first, row.last, row.selected, row.step);
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts << list.itemText(i);
    EXPECT_EQ(texts, row.texts);
    EXPECT_EQ(list.currentIndex(), row.selected_index);
    if (row.selected_index >= 0) {
      EXPECT_EQ(ComboGetSelectedItemData(&list), list.itemText(row.selected_index).toInt());
    }
  }
}

TEST(DialogItems, MarkersInLabelsAreReplacedOnce) {
  const struct {
    const char* label;
    const char* marker;
    const char* replacement;
    const char* result;
  } rows[] = {
      {"Ground surface elevation (%u) :", "%u", "m", "Ground surface elevation (m) :"},
      {"Spacing (%u)", "%u", "ft", "Spacing (ft)"},
      {"Length %u, Width %u", "%u", "m", "Length m, Width %u"},
      {"No marker here", "%u", "m", "No marker here"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    QLabel label(row.label);
    ReplaceInDlgItemText(&label, row.marker, row.replacement);
    EXPECT_EQ(label.text(), row.result);
  }
  // There is nothing to compare here: the check is that a null item returns without a crash.
  ReplaceInDlgItemText(nullptr, "%u", "m");
}

TEST(DialogItems, TextIsSetOnlyWhenItDiffers) {
  QLineEdit edit("12.5");
  // Setting a line edit's text moves the caret to the end, so a caret still at 2 shows that the
  // equal text was not written again.
  edit.setCursorPosition(2);
  QSignalSpy edits(&edit, &QLineEdit::textChanged);
  SetDlgItemTextIfChanged(&edit, "12.5");
  EXPECT_EQ(edits.count(), 0);
  EXPECT_EQ(edit.cursorPosition(), 2) << "an unchanged edit keeps its caret";
  SetDlgItemTextIfChanged(&edit, "13");
  EXPECT_EQ(edits.count(), 1);
  EXPECT_EQ(GetItemText(&edit), "13");

  QPushButton button("Apply");
  SetDlgItemTextIfChanged(&button, "Close");
  EXPECT_EQ(button.text(), "Close");
}

TEST(DialogItems, GroupsOfItemsAreEnabledShownAndWriteProtected) {
  QWidget dialog;
  auto* edit = new QLineEdit(&dialog);
  auto* button = new QPushButton("Go", &dialog);
  // The null sits between two real widgets, so a helper that stopped at it would leave the button
  // enabled.
  const QList<QWidget*> items{edit, nullptr, button};
  EnableDlgItems(items, false);
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_FALSE(button->isEnabled());
  ShowDlgItems(items, false);
  // The dialog is never shown, so isVisible() would be false for its children in any case;
  // isHidden() reports the explicit hide.
  EXPECT_TRUE(edit->isHidden());
  SetDlgItemsReadOnly(items, true);
  EXPECT_TRUE(edit->isReadOnly());
  SetDlgItemsReadOnly(items, false);
  EXPECT_FALSE(edit->isReadOnly());

  // Two radio buttons of one group: either may be the checked one.
  auto* a = new QRadioButton("Metric", &dialog);
  auto* b = new QRadioButton("Imperial", &dialog);
  // Qt refuses to uncheck the checked button of an exclusive group directly; the other one has to
  // be checked instead. Running both directions covers each button as the one that loses its
  // check.
  SetRadioPair(a, b, false);
  EXPECT_FALSE(a->isChecked());
  EXPECT_TRUE(b->isChecked());
  SetRadioPair(a, b, true);
  EXPECT_TRUE(a->isChecked());
  EXPECT_FALSE(b->isChecked());
}

TEST(Trackbar, FractionsAreClampedAndTruncated) {
  QSlider slider(Qt::Horizontal);
  SetTrackbarRangeCentred(&slider, 1001);
  EXPECT_EQ(slider.minimum(), 0);
  EXPECT_EQ(slider.maximum(), 1001);
  // Integer halving: 1001 / 2 gives 500.
  EXPECT_EQ(slider.value(), 500);

  const struct {
    double fraction;
    int position;
  } rows[] = {{0.25, 250}, {0.9999, 1000}, {1.5, 1001}, {-3.0, 0}, {std::nan(""), 1001}};
  // Positions are cut, not rounded: 0.9999 * 1001 is about 1000.9 and gives 1000. Fractions
  // outside 0 to 1 end at the nearer limit, and NaN, which compares false with everything, is
  // expected at the maximum.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fraction);
    SetTrackbarFraction(&slider, row.fraction);
    EXPECT_EQ(slider.value(), row.position);
  }
  // Reading back gives 250 / 1001, about 0.24975, not the 0.25 that was set above: the truncation
  // loses the rest.
  slider.setValue(250);
  EXPECT_NEAR(GetTrackbarFraction(&slider), 250.0 / 1001.0, 1e-15);

  // With minimum equal to maximum the fraction would be 0 / 0, so this range needs its own answer.
  QSlider empty(Qt::Horizontal);
  empty.setRange(0, 0);
  SetTrackbarFraction(&empty, 0.5);
  EXPECT_EQ(empty.value(), 0);
  EXPECT_EQ(GetTrackbarFraction(&empty), 0.0) << "a slider without a range reads 0";
  EXPECT_EQ(GetTrackbarFraction(nullptr), 0.0);
}

TEST(Toolbar, ACommandsButtonGetsItsDropDownArrow) {
  QToolBar toolbar;
  QAction* zoom = toolbar.addAction("Zoom");
  QAction* pan = toolbar.addAction("Pan");
  QAction elsewhere("Not on the toolbar");
  SetToolbarDropDown(&toolbar, zoom);
  // The toolbar has no button for this action, so the call must change nothing; neither may the
  // null toolbar below.
  SetToolbarDropDown(&toolbar, &elsewhere);
  SetToolbarDropDown(nullptr, zoom);
  EXPECT_EQ(qobject_cast<QToolButton*>(toolbar.widgetForAction(zoom))->popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(qobject_cast<QToolButton*>(toolbar.widgetForAction(pan))->popupMode(), QToolButton::DelayedPopup);
}

}  // namespace
