/*
 * Clicks the arrows of a spin control, or presses arrow keys in its buddy edit box, and checks the
 * text that results. A step starts from the number in the buddy, adds or subtracts the step size,
 * wraps or clamps at the range's ends, and writes the result back as formatted text. Further tests
 * cover the focus, the arrows' integer position within the range, and a control without a buddy.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "tests/widgets/active_window.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

// Steps from a buddy text through the arrows, as the user clicks them.
struct StepRow {
  const char* name;
  double minimum, maximum, step;
  bool wrap;
  const char* format;  // nullptr: the default text
  // -1 in the rows that ask for no rounding. With 2, 2.566 + 0.001 = 2.567 becomes "2.57", while
  // 1e-07 keeps its exponent form instead of rounding to 0.
  int precision;
  const char* start;
  std::vector<int> clicks;  // +1 up, -1 down
  // Runs parallel to clicks and is indexed by the same counter, so it needs an entry for each
  // click.
  std::vector<const char*> texts;  // after each click
};

// Wrapping goes to the opposite end: 358 steps to 359, then 360 is past the maximum and gives 0,
// and one down from there gives 359. Without wrap the result is clamped: 99.5 + 1 = 100.5 becomes
// 100, and -20 - 1 = -21 becomes 0. In the "%.1f" row 45.25 is exact in binary, and the tie goes
// to the even digit, "45.2".
const StepRow kRows[] = {
    {"trend wraps past 359", 0, 359, 1, true, nullptr, -1, "358", {1, 1, -1}, {"359", "0", "359"}},
    {"down from 0 wraps to the top", 0, 359, 1, true, nullptr, -1, "0", {-1}, {"359"}},
    {"without wrap the top holds", 0, 100, 1, false, nullptr, -1, "100", {1}, {"100"}},
    {"99.5 up is clamped", 0, 100, 1, false, nullptr, -1, "99.5", {1}, {"100"}},
    {"below the range down is clamped", 0, 100, 1, false, nullptr, -1, "-20", {-1}, {"0"}},
    // 0.2 + 0.1 = 0.30000000000000004 overshoots 0.3 by 5.6e-17, far less than
    // the tolerance of 0.3 * 1e-9, so the computed value is written.
    {"overshoot within tolerance", 0, 0.3, 0.1, false, "%.17g", -1, "0.2", {1}, {"0.30000000000000004"}},
    {"precision 2 rounds", 0, 10, 0.001, false, nullptr, 2, "2.566", {1}, {"2.57"}},
    {"precision 2 trims zeros", 0, 10, 0.5, false, nullptr, 2, "1.5", {1}, {"2"}},
    {"precision 2 keeps one digit", 0, 10, 0.5, false, nullptr, 2, "2", {1}, {"2.5"}},
    {"exponent form keeps its exponent", 0, 1, 1e-7, false, nullptr, 2, "0", {1}, {"1e-07"}},
    {"a format of our own", 0, 90, 0.25, false, "%.1f", -1, "45", {1, 1}, {"45.2", "45.5"}},
    {"a text that is no number starts at 0", 0, 10, 1, false, nullptr, -1, "abc", {1}, {"1"}},
};

TEST(NumericSpin, ArrowsStepTheValueInTheBuddy) {
  for (const StepRow& row : kRows) {
    SCOPED_TRACE(row.name);
    QWidget form;
    auto* edit = new QLineEdit(row.start, &form);
    auto* spin = new CNumericSpinCtrl(&form);
    spin->Setup(row.minimum, row.maximum, row.step, edit, row.format);
    spin->SetPrecision(row.precision);
    spin->SetWrap(row.wrap);
    EXPECT_EQ(edit->text(), row.start) << "setting up leaves the text alone";
    QSignalSpy steps(spin, &CNumericSpinCtrl::deltaPos);
    for (std::size_t i = 0; i < row.clicks.size(); ++i) {
      QTest::mouseClick(row.clicks[i] > 0 ? spin->UpButton() : spin->DownButton(), Qt::LeftButton);
      EXPECT_EQ(edit->text(), row.texts[i]) << "after click " << i;
    }
    // A step that changes nothing still counts: the click at 100 without wrap leaves the text as
    // it was, yet signals.
    EXPECT_EQ(steps.count(), static_cast<int>(row.clicks.size())) << "the owner hears every step";
  }
}

// A press on either arrow gives the buddy the focus, as a click into it
// would, before the step: the owner sees one edit of the box, whether its
// keys or its arrows change it.
TEST(NumericSpin, APressOnTheArrowsGivesTheBuddyTheFocus) {
  for (const bool up : {true, false}) {
    SCOPED_TRACE(up ? "up" : "down");
    QWidget form;
    auto* other = new QLineEdit(&form);
    auto* edit = new QLineEdit("5", &form);
    edit->move(0, 30);
    auto* spin = new CNumericSpinCtrl(&form);
    spin->move(0, 60);
    spin->Setup(0, 10, 1, edit);
    // A widget has the focus only while its window is active, so without this the focus checks
    // below could not hold.
    ASSERT_TRUE(MakeActive(form));
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    bool focused_at_step = false;
    // Sampled inside the signal, because a check after the click could not tell whether the focus
    // came before or after the step.
    QObject::connect(spin, &CNumericSpinCtrl::deltaPos, &form, [&] { focused_at_step = edit->hasFocus(); });
    QTest::mouseClick(up ? spin->UpButton() : spin->DownButton(), Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_TRUE(focused_at_step);
    EXPECT_EQ(edit->text(), up ? "6" : "4");
  }
}

TEST(NumericSpin, ArrowKeysInTheBuddyStepToo) {
  QWidget form;
  auto* edit = new QLineEdit("10", &form);
  auto* spin = new CNumericSpinCtrl(&form);
  spin->Setup(0, 90, 5, edit);
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(edit->text(), "15");
  QTest::keyClick(edit, Qt::Key_Down);
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(edit->text(), "5");
}

TEST(NumericSpin, PositionsFollowTheRangeAndTheValue) {
  QWidget form;
  auto* edit = new QLineEdit("25", &form);
  // Declared after form, so it is destroyed first and leaves the parent's child list before form
  // deletes its remaining children.
  CNumericSpinCtrl spin(&form);
  spin.Setup(0, 1000000, 0.01, edit);
  EXPECT_EQ(spin.GetPositions(), CNumericSpinCtrl::kMaxPositions) << "1e8 steps are capped";
  // 25 of 1e6 at 32767 positions: 25e-6 * 32767 + 0.5 = 1.32 -> 1.
  EXPECT_EQ(spin.GetSpinPosition(), 1);

  spin.SetRange(0, 90, 1);
  EXPECT_EQ(spin.GetPositions(), 90);
  // With 90 positions over 0 to 90, a value maps to itself plus 0.5, truncated: 25.5 gives 25.
  // Values outside the range, as below, stop at positions 0 and 90.
  EXPECT_EQ(spin.GetSpinPosition(), 25);
  spin.SetPos(45.5);
  EXPECT_EQ(edit->text(), "45.5");
  EXPECT_EQ(spin.GetSpinPosition(), 46) << "45.5 + 0.5, truncated";
  spin.SetPos(-10);
  EXPECT_EQ(spin.GetSpinPosition(), 0);
  spin.SetPos(1000);
  EXPECT_EQ(spin.GetSpinPosition(), 90);

  // A zero step stores the values and leaves the arrows alone.
  spin.SetRange(-5, 5, 0);
  EXPECT_EQ(spin.GetMinimum(), -5);
  // The count is the range divided by the step, here 10 / 0, so the earlier 90 positions and the
  // arrows' place stay.
  EXPECT_EQ(spin.GetPositions(), 90);
  EXPECT_EQ(spin.GetSpinPosition(), 90);
}

// The value lives in the buddy's text, so GetPos has nothing to read and gives 0 even after
// SetPos(3). The arrows' position is the control's own and does move: 3 / 10 * 10 + 0.5 = 3.5,
// truncated to 3.
TEST(NumericSpin, WithoutABuddyNothingIsWritten) {
  CNumericSpinCtrl spin;
  spin.SetRange(0, 10, 1);
  EXPECT_EQ(spin.GetPos(), 0.0);
  spin.Step(1);
  spin.SetPos(3);
  EXPECT_EQ(spin.GetPos(), 0.0);
  EXPECT_EQ(spin.GetSpinPosition(), 3);
}

}  // namespace
