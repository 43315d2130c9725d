// Combo boxes and list rows that would cut their texts: in a dialog a combo
// box filled after it was made is as wide as its longest item; where a text
// still does not fit, hovering shows all of it.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "tests/widgets/widget_pictures.h"
#include "widgets/whole_text_guard.h"

namespace {

// Sends the tooltip request a hovering mouse makes at `at` of `widget`.
void Hover(QWidget& widget, QPoint at) {
  QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &help);
}

class WholeTextGuardTest : public ::testing::Test {
 protected:
  void TearDown() override { QToolTip::hideText(); }
  QObject owner;
  CWholeTextGuard guard{&owner};
};

// The Preferences' "Chart Copy Format:" list is filled as the dialog
// initialises, after the combo box was laid out; its longest item,
// "Enhanced MetaFile", used to show as "Enhanced MetaF".
TEST_F(WholeTextGuardTest, AComboBoxInADialogIsAsWideAsItsLongestItem) {
  QDialog dialog;
  auto* combo = new QComboBox(&dialog);
  auto* form = new QFormLayout(&dialog);
  form->addRow("Chart Copy Format:", combo);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  for (const char* text : {"Bitmap", "MetaFile", "Enhanced MetaFile"}) combo->addItem(text);
  dialog.adjustSize();
  QApplication::processEvents();
  combo->setCurrentIndex(2);
  EXPECT_FALSE(CWholeTextGuard::IsCut(*combo)) << combo->width() << " px";
  EXPECT_GT(combo->width(), combo->fontMetrics().horizontalAdvance("Enhanced MetaFile"));
  GrabPicture(dialog, "whole_text_combo_dialog.png");
}

// Where the window gives a combo box less room than its text (the side
// bar's "Bubble Size" list, "Constant Size (no scaling)"), hovering shows the
// whole text; a text that fits and a combo box with a tip of its own are
// left to Qt.
TEST_F(WholeTextGuardTest, ACutComboBoxShowsItsTextOnHover) {
  QWidget panel;
  auto* combo = new QComboBox(&panel);
  combo->addItem("Factor of Safety");
  combo->addItem("Constant Size (no scaling)");
  combo->setGeometry(0, 0, 120, 24);
  panel.resize(120, 24);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

  combo->setCurrentIndex(1);
  ASSERT_TRUE(CWholeTextGuard::IsCut(*combo));
  Hover(*combo, {40, 12});
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Constant Size (no scaling)");
  QToolTip::hideText();

  combo->setCurrentIndex(0);
  combo->setFixedWidth(combo->sizeHint().width() + 40);
  EXPECT_FALSE(CWholeTextGuard::IsCut(*combo));

  combo->setCurrentIndex(1);
  combo->setFixedWidth(120);
  combo->setToolTip("Bubble size");
  Hover(*combo, {40, 12});
  EXPECT_EQ(QToolTip::text(), "Bubble size") << "the combo box's own tip";
}

// A list row whose cell is narrower than its text (the Combination
// Analyzer's first row) shows the cell's whole text on hover; a row that
// fits shows none.
TEST_F(WholeTextGuardTest, ACutListRowShowsItsTextOnHover) {
  QTreeWidget list;
  list.setRootIsDecorated(false);
  list.setHeaderLabels({"Combination", "Factor of Safety"});
  const QString long_text = "Press Compute to analyse every combination of three joints";
  new QTreeWidgetItem(&list, QStringList{long_text, "1.2"});
  new QTreeWidgetItem(&list, QStringList{"Joints 1, 2, 4", "1.5"});
  list.resize(400, 200);
  list.setColumnWidth(0, 160);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

  const QModelIndex cut = list.model()->index(0, 0);
  const QModelIndex whole = list.model()->index(1, 0);
  ASSERT_TRUE(CWholeTextGuard::IsCut(list, cut));
  ASSERT_FALSE(CWholeTextGuard::IsCut(list, whole));
  Hover(*list.viewport(), list.visualRect(cut).center());
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), long_text);
  QToolTip::hideText();
  Hover(*list.viewport(), list.visualRect(whole).center());
  EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text() == "Joints 1, 2, 4");
}

}  // namespace
