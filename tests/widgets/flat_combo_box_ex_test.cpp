/*
 * Checks the combo box's item marks, its colours and drawing, and how it reacts to wheel and
 * mouse. Drawing is tested by painting items straight into an image, which avoids opening the
 * list; the wheel and hover tests need an exposed window and a real cursor position. Sampled
 * coordinates follow from the item height and the fixed image and text offsets, and palette
 * colours are set beforehand so that the expected pixels can be worked out.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "platform_qt/qt_colour.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/colour_swatch.h"
#include "widgets/flat_combo_box_ex.h"

namespace {

// The parent owns the returned box and deletes it, so callers keep only a plain pointer.
CFlatComboBoxEx* MakeList(QWidget* parent, const QStringList& texts) {
  auto* combo = new CFlatComboBoxEx(parent);
  combo->addItems(texts);
  return combo;
}

TEST(FlatComboBoxEx, MarksGoWithTheirItems) {
  CFlatComboBoxEx combo;
  combo.addItems({"Wedge 1", "Wedge 2", "Wedge 3"});
  combo.DisableItem(5);
  combo.DisableItem(-1);
  EXPECT_FALSE(combo.IsItemDisabled(5)) << "no such item";
  // The marks start at 2 (disabled) and 1 (separator). Removing item 0 shifts them to 1 and 0, and
  // the later insertion at 0 moves them back to 2 and 1.
  combo.DisableItem(2);
  combo.SetSeparator(1);
  combo.removeItem(0);
  EXPECT_TRUE(combo.IsItemDisabled(1)) << "the former item 2";
  EXPECT_FALSE(combo.IsItemDisabled(2));
  EXPECT_TRUE(combo.HasSeparator(0)) << "the former item 1";
  combo.insertItem(0, "All Wedges");
  EXPECT_TRUE(combo.IsItemDisabled(2)) << "an item put in front moves the marks along";
  EXPECT_FALSE(combo.IsItemDisabled(0));
  combo.clear();
  // Three items are added again so that index 2 exists; otherwise the answer would be false merely
  // because there is no such item.
  combo.addItems({"a", "b", "c"});
  EXPECT_FALSE(combo.IsItemDisabled(2)) << "a cleared list forgets its marks";
}

TEST(FlatComboBoxEx, SelectionColourIsTheHighlightBlendedTowardsTheWindow) {
  CFlatComboBoxEx combo;
  QPalette palette = combo.palette();
  palette.setColor(QPalette::Highlight, QColor(0, 0, 0));
  palette.setColor(QPalette::Base, QColor(255, 255, 255));
  combo.setPalette(palette);
  // 0 + (255 - 0) * 90 / 100 = 229 (229.5 truncated) in each channel.
  EXPECT_EQ(combo.GetSelectionColour(), QColor(229, 229, 229));
}

TEST(FlatComboBoxEx, ItemsShowImagesGreyTextAndSeparators) {
  // Three items drawn one under the other as the open list draws them: a red
  // swatch each; item 1 disabled and selected, a separator under item 0.
  CFlatComboBoxEx combo;
  QPalette palette = combo.palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
  palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
  combo.setPalette(palette);
  combo.addItems({"Wedge 1", "Wedge 2", "Wedge 3"});
  QList<QIcon> images;
  for (int i = 0; i < 3; ++i) AddSmallColourSwatch(&images, MakeColour(255, 0, 0), i == 0);
  combo.SetImageList(&images, true);
  combo.DisableItem(1);
  combo.SetSeparator(0);
  const int h = combo.GetItemHeight();
  ASSERT_GE(h, 22);

  QImage list(120, 3 * h, QImage::Format_RGB32);
  // No item is drawn in magenta, so a pixel left unpainted cannot pass for the white background.
  list.fill(Qt::magenta);
  {
    // The inner block ends the painter before the image is saved and read.
    QPainter painter(&list);
    for (int i = 0; i < 3; ++i) combo.DrawItem(painter, QRect(0, i * h, 120, h), i, i == 1, false);
  }
  list.save(QString(TESKRA_BINARY_DIR) + "/pictures/widgets/flat_combo_items.png");
  // The swatch: a 10 x 10 black frame centred in the 16 x 16 box at x 2, the fill red.
  const int mid = h / 2;
  // The image box spans x 2 to 17 and the 10-pixel swatch starts 3 pixels into it. So x 5 is the
  // black frame's left edge and x 10 lies within the red fill.
  EXPECT_EQ(QColor(list.pixel(2 + 8, mid)), QColor(Qt::red));
  EXPECT_EQ(QColor(list.pixel(2 + 3, mid)), QColor(Qt::black));
  EXPECT_EQ(QColor(list.pixel(60, h - 1)), QColor(192, 192, 192)) << "separator under item 0";
  EXPECT_EQ(QColor(list.pixel(60, 2 * h - 1)), QColor(0, 0, 255)) << "item 1's highlight frame, no separator";
  // Red and green are 0 + 255 * 90 / 100 = 229, while blue is 255 in both colours and stays there.
  // The sample at x 110 is meant to lie right of the text.
  EXPECT_EQ(QColor(list.pixel(110, h + mid)), QColor(229, 229, 255)) << "the pale selection";
  EXPECT_EQ(QColor(list.pixel(110, 2 * h + mid)), QColor(Qt::white));
  // Text starts 22 pixels in: its darkest pixel tells black or grey.
  const auto darkest = [&](int row) {
    int level = 255;
    for (int x = 22; x < 110; ++x) {
      // Two rows are left out at the top and bottom of each item. The blue highlight frame has a
      // grey level of 39, which would otherwise make item 1's grey text look darker than 90.
      for (int y = row * h + 2; y < row * h + h - 2; ++y) level = std::min(level, qGray(list.pixel(x, y)));
    }
    return level;
  };
  EXPECT_LT(darkest(0), 60);
  EXPECT_GT(darkest(1), 90) << "a disabled item's text is grey";
  EXPECT_LT(darkest(2), 60);

  // The closed box shows the selected item on the window colour, without separator.
  QImage edit(120, h, QImage::Format_RGB32);
  {
    QPainter painter(&edit);
    // Item 0 has a separator and is passed as selected, yet the last argument asks for the closed
    // box, where neither may show.
    combo.DrawItem(painter, QRect(0, 0, 120, h), 0, true, true);
  }
  EXPECT_EQ(QColor(edit.pixel(110, h / 2)), QColor(Qt::white));
  EXPECT_EQ(QColor(edit.pixel(60, h - 1)), QColor(Qt::white));
}

TEST(FlatComboBoxEx, TheWheelGuardKeepsTheSelectionWhenTheMouseIsFar) {
  QWidget window;
  window.resize(400, 300);
  auto* combo = MakeList(&window, {"a", "b", "c", "d"});
  combo->setGeometry(10, 10, 120, 24);
  combo->setCurrentIndex(1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The event always claims a place over the box; only the cursor is moved between turns. The
  // guard therefore has to go by the real cursor position, not by the event. One turn of -120 is a
  // single notch and selects the next item.
  const auto turn = [&] {
    QWheelEvent wheel(QPointF(20, 12), combo->mapToGlobal(QPointF(20, 12)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
  };
  combo->m_wheel_guard = true;
  QCursor::setPos(window.mapToGlobal(QPoint(350, 250)));
  turn();
  EXPECT_EQ(combo->currentIndex(), 1) << "far from the control";
  QCursor::setPos(combo->mapToGlobal(QPoint(60, 12)));
  turn();
  EXPECT_EQ(combo->currentIndex(), 2) << "over the control";
  // With the cursor far away again, only the guard differs from the first turn. The selection is
  // at 2 of 0 to 3, so one more step is still possible.
  combo->m_wheel_guard = false;
  QCursor::setPos(window.mapToGlobal(QPoint(350, 250)));
  turn();
  EXPECT_EQ(combo->currentIndex(), 3) << "no guard";
}

TEST(FlatComboBoxEx, TheClosedBoxLightsUnderTheMouse) {
  QWidget window;
  window.resize(200, 60);
  auto* combo = MakeList(&window, {"All Wedges", "No Wedges"});
  combo->setGeometry(10, 10, 150, 24);
  combo->setFocusPolicy(Qt::NoFocus);  // a focused box is lit too
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The mouse is parked outside the box, which ends at x 159 and y 33, so that the first picture
  // shows it unlit.
  QTest::mouseMove(&window, QPoint(190, 50));
  // Row 0 is the top edge of the box, where the lit state shows as the highlight colour.
  const QColor rest(GrabPicture(*combo, "flat_combo_rest.png").pixel(40, 0));
  QTest::mouseMove(combo, QPoint(40, 12));
  ASSERT_TRUE(QTest::qWaitFor([&] { return combo->IsLit(); }));
  const QColor lit(GrabPicture(*combo, "flat_combo_lit.png").pixel(40, 0));
  EXPECT_EQ(lit, combo->palette().color(QPalette::Highlight));
  EXPECT_NE(rest, lit);
}

}  // namespace
