/*
 * Puts flat buttons through mouse moves, clicks and setter calls, then checks them through their
 * getters or by reading pixels from a grabbed picture. Tests that hover first show a window and
 * wait until it is exposed, because the moves need a window on screen. Sampled positions are
 * relative to the button's own top left corner, and plain solid icons make one pixel enough to
 * tell which icon was drawn.
 */
#include <QApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/widgets/widget_pictures.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"

namespace {

// The argument order of SetIcon matters here: the first icon belongs to the hovered state and the
// second to the state at rest. The mouse goes out, in and out again, so both changes are covered.
TEST(FlatButton, SecondIconAtRestFirstUnderTheMouse) {
  QWidget window;
  window.resize(200, 60);
  auto* button = new CFlatButton("Zoom", &window);
  button->setGeometry(10, 10, 100, 30);
  button->SetIcon(SolidIcon(Qt::red), SolidIcon(Qt::blue));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The button covers x 10 to 109 and y 10 to 39 of the window. Parking the mouse at (150, 50)
  // keeps a pointer left over from earlier from lighting it.
  QTest::mouseMove(&window, QPoint(150, 50));
  // Icon at 3 pixels from the left, centred: (3, 7) .. (18, 22); its middle at (11, 15).
  const QImage rest = GrabPicture(*button, "flat_button_rest.png");
  EXPECT_EQ(QColor(rest.pixel(11, 15)), QColor(Qt::blue));
  EXPECT_FALSE(button->IsHovered());

  QTest::mouseMove(button, QPoint(50, 15));
  // The hover state changes while events are processed, so the test polls for it before grabbing;
  // an immediate grab could still show the old icon.
  ASSERT_TRUE(QTest::qWaitFor([&] { return button->IsHovered(); }));
  const QImage hovered = GrabPicture(*button, "flat_button_hovered.png");
  EXPECT_EQ(QColor(hovered.pixel(11, 15)), QColor(Qt::red));

  QTest::mouseMove(&window, QPoint(150, 50));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !button->IsHovered(); }));
  EXPECT_EQ(QColor(GrabPicture(*button, "flat_button_left.png").pixel(11, 15)), QColor(Qt::blue));
}

TEST(FlatButton, OneIconShowsInEveryState) {
  CFlatButton button("Go");
  button.resize(80, 30);
  button.SetIcon(SolidIcon(Qt::green));
  EXPECT_EQ(QColor(GrabPicture(button, "flat_button_one_icon.png").pixel(11, 15)), QColor(Qt::green));
  // The second icon is valid on purpose: it must not survive when the first is null.
  button.SetIcon(QIcon(), SolidIcon(Qt::blue));
  EXPECT_EQ(button.CurrentIcon(), nullptr) << "a null first icon removes both";
}

TEST(FlatButton, CaptionPlacementFollowsTheAlignment) {
  // Black caption "WWWW" on a white face: the first dark column tells where it starts.
  const struct {
    int align;
    bool icon;
    // Both bounds are inclusive. With an icon the range is 23 to 25; the two spare pixels allow
    // for the blank edge a glyph may have.
    int first_dark_min, first_dark_max;
  } rows[] = {
      {CFlatButton::kIconLeftTextLeft, true, 3 + 16 + 4, 3 + 16 + 4 + 2},  // 4 pixels right of the icon's area
      {CFlatButton::kIconLeftTextLeft, false, 4, 6},                       // 4 pixels from the left edge
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.align);
    CFlatButton button("WWWW");
    button.resize(160, 30);
    // The button may be drawn in any of these states, so each background is made white and only
    // the caption can count as dark.
    for (int i : {CFlatButton::kBackground, CFlatButton::kHoverBackground, CFlatButton::kFocusBackground}) {
      button.SetColor(i, Qt::white);
    }
    button.SetColor(CFlatButton::kText, Qt::black);
    // A border could put dark pixels in column 0, which the scan would take for the caption.
    button.SetFlatBorder(false, false);
    ASSERT_EQ(button.SetAlign(row.align), 0);
    // A white icon takes up its room without counting as dark.
    if (row.icon) button.SetIcon(SolidIcon(Qt::white));
    const QImage image = GrabPicture(button, "flat_button_align_" + std::to_string(row.icon) + ".png");
    // If no dark pixel is found this stays -1 and fails the lower bound. The scan goes column by
    // column, so the first hit is the leftmost one.
    int first_dark = -1;
    for (int x = 0; x < image.width() && first_dark < 0; ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 128) {
          first_dark = x;
          break;
        }
      }
    }
    EXPECT_GE(first_dark, row.first_dark_min);
    EXPECT_LE(first_dark, row.first_dark_max);
  }
}

// An accepted call returns 0. A refused one returns a nonzero code, 3 for a colour index and 4 for
// an alignment, and keeps the old value. Colour index 5 is accepted and 6 is already out of range.
TEST(FlatButton, SettersRefuseCodesOutOfRange) {
  CFlatButton button;
  const QColor before = button.GetColor(3);
  EXPECT_EQ(button.SetColor(6, Qt::red), 3);
  EXPECT_EQ(button.GetColor(3), before);
  EXPECT_EQ(button.SetColor(5, Qt::red), 0);
  EXPECT_EQ(button.GetColor(5), QColor(Qt::red));
  EXPECT_EQ(button.SetAlign(4), 4);
  EXPECT_EQ(button.GetAlign(), CFlatButton::kIconLeft);
  EXPECT_EQ(button.SetAlign(2), 0);
  EXPECT_EQ(button.GetAlign(), CFlatButton::kIconRight);
}

TEST(FlatButton, ACheckBoxButtonTogglesOnEachClick) {
  QWidget window;
  auto* button = new CFlatButton("Lock", &window);
  button->resize(80, 30);
  button->SetCheckMode(true);
  window.show();
  EXPECT_EQ(button->GetCheck(), 0);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(button->GetCheck(), 1);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(button->GetCheck(), 0);
  button->SetCheck(2);
  EXPECT_EQ(button->GetCheck(), 1) << "indeterminate counts as checked";
  // The check is 1 at this point, so the 0 that follows shows that an unknown value clears it and
  // is not merely ignored.
  button->SetCheck(7);
  EXPECT_EQ(button->GetCheck(), 0);

  CFlatButton plain("Plain");
  plain.SetCheck(1);
  EXPECT_EQ(plain.GetCheck(), 0) << "only a check-box button keeps a check";
}

TEST(FlatButton, ADialogsButtonsAreFoundByTheirControlIds) {
  QWidget dialog;
  auto* ok = new CFlatButton("OK", &dialog);
  SetControlId(ok, 1);
  auto* inner = new QWidget(&dialog);
  auto* apply = new CFlatButton("Apply", inner);
  SetControlId(apply, 12);
  // This one has a matching id but the wrong class, so the search has to test both.
  auto* plain = new QPushButton("Plain", &dialog);
  SetControlId(plain, 3);
  EXPECT_EQ(CFlatButton::FindSubclassedButton(&dialog, 1), ok);
  EXPECT_EQ(CFlatButton::FindSubclassedButton(&dialog, 12), apply) << "at any depth";
  EXPECT_EQ(CFlatButton::FindSubclassedButton(&dialog, 3), nullptr) << "not a flat button";
  EXPECT_EQ(CFlatButton::FindSubclassedButton(&dialog, 99), nullptr);
  EXPECT_EQ(CFlatButton::FindSubclassedButton(nullptr, 1), nullptr);
}

TEST(FlatButton, ADragFromAnotherButtonDoesNotLightThisOne) {
  QWidget window;
  window.resize(240, 60);
  auto* first = new CFlatButton("One", &window);
  first->setGeometry(10, 10, 100, 30);
  auto* second = new CFlatButton("Two", &window);
  second->setGeometry(120, 10, 100, 30);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
  QTest::mouseMove(second, QPoint(50, 15));
  // Polling cannot prove that something does not happen, so the test gives the events a fixed time
  // to arrive before it looks.
  QTest::qWait(20);
  EXPECT_FALSE(second->IsHovered());
  QTest::mouseRelease(second, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
}

}  // namespace
