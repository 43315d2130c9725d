/*
 * Checks how numbers pass between doubles and widget text: written with up to fifteen significant
 * digits, put into a focused edit without disturbing caret or selection, and read back with strict
 * parsing and range limits. The readers report success as a bool and leave the caller's value
 * untouched on failure, which the last test checks by reusing one variable.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/widgets/active_window.h"
#include "widgets/window_numbers.h"

namespace {

TEST(WindowNumbers, ValuesAreShownWithFifteenDigits) {
  QLineEdit edit;
  const struct {
    double value;
    const char* text;
  } rows[] = {{0.1, "0.1"}, {1.0 / 3.0, "0.333333333333333"}, {-2.5e-12, "-2.5e-12"}, {360.0, "360"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_TRUE(SetWindowTextDouble(&edit, row.value));
    EXPECT_EQ(edit.text(), row.text);
    // Emptied so that the next call has a different text to replace.
    edit.clear();
    EXPECT_TRUE(SetEditDoubleIfChanged(&edit, row.value));
    EXPECT_EQ(edit.text(), row.text);
  }
  QLabel label;
  SetWindowTextFormattedIfChanged(&label, 2.567, "%.2f");
  EXPECT_EQ(label.text(), "2.57");
  SetWindowTextFormattedIfChanged(&label, 2.5, "%s");
  EXPECT_EQ(label.text(), "2.5") << "a format that is no double conversion never reaches printf";
}

TEST(WindowNumbers, AFocusedEditKeepsTheUsersSelection) {
  QWidget window;
  auto* edit = new QLineEdit("12.5", &window);
  ASSERT_TRUE(MakeActive(window));
  edit->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
  edit->setSelection(1, 2);  // "2."
  // The selection is kept by position, so characters 1 and 2 of the new text are now "3.".
  SetEditDoubleIfChanged(edit, 13.75);
  EXPECT_EQ(edit->text(), "13.75");
  EXPECT_EQ(edit->selectionStart(), 1);
  EXPECT_EQ(edit->selectedText(), "3.");

  edit->setCursorPosition(1);
  SetEditDoubleIfChanged(edit, 0.5);
  EXPECT_EQ(edit->cursorPosition(), 1) << "the caret stays where the user left it";
}

TEST(WindowNumbers, TextsAreReadStrictly) {
  QLineEdit edit;
  const struct {
    const char* text;
    bool passes;
    double value;
  } rows[] = {{" 12.5\t", true, 12.5}, {"0", true, 0.0}, {"12abc", false, 0}, {"", false, 0},
              {"-0", false, 0},        {"inf", false, 0}, {"1e3", true, 1000.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    edit.setText(row.text);
    // No row expects -1, so finding it afterwards shows that a failed read wrote nothing.
    double value = -1.0;
    EXPECT_EQ(GetWindowDouble(&edit, value), row.passes);
    EXPECT_EQ(value, row.passes ? row.value : -1.0);
  }
  double value = 7.0;
  EXPECT_FALSE(GetWindowDouble(nullptr, value));
  edit.setText("95");
  // The upper limit itself is accepted: 95 passes, 95.5 does not.
  EXPECT_TRUE(GetWindowDoubleInRange(&edit, value, 0.0, 95.0));
  EXPECT_EQ(value, 95.0);
  edit.setText("95.5");
  EXPECT_FALSE(GetWindowDoubleInRange(&edit, value, 0.0, 95.0));
  EXPECT_EQ(value, 95.0);
}

}  // namespace
