/*
 * Drives the colour picker and its popup palette with simulated clicks and keys, then checks the
 * colour the picker holds and the signals it sends. A fixture shows a picker set to dark blue in a
 * small window and opens the palette by clicking it; the tests then choose an entry, cancel, or go
 * on to the colour dialog. That dialog is answered by steps queued on a scripted runner, which
 * must be in place before the click that opens it. The last test builds the popup directly,
 * without a picker.
 */
#include <QApplication>
#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/recording_prompts.h"
#include "platform_qt/qt_colour.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/colour_picker.h"
#include "widgets/dialog_environment.h"
#include "widgets/scripted_modal_runner.h"

namespace {

// A picker in a window, its palette opened by a click as the user opens it.
struct ShownPicker {
  ShownPicker() : environment(nullptr, runner.AsRunner()) {
    window.resize(200, 120);
    // The window owns the picker as its Qt child, so the raw pointer is valid as long as the
    // window is.
    picker = new CColourPicker(&window);
    picker->setGeometry(10, 10, 60, 24);
    // The colour differs from the default below, so choosing Default is a real change and sends
    // the signal.
    picker->SetColour(MakeColour(0, 0, 128));
    picker->SetDefaultColour(MakeColour(0, 0, 0));
    MakeActive(window);
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor. The same holds for Open, which returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // The click comes once the window is active again and the events of a
  // closed popup or dialog have run, as a user's next click would: a new
  // popup shown before that activation arrives is closed by it.
  CColourPopup* Open() {
    MakeActive(window);
    QCoreApplication::processEvents();
    QTest::mouseClick(picker, Qt::LeftButton);
    // May be null if the click opened nothing, so callers check the result before using it.
    CColourPopup* popup = picker->Popup();
    if (popup != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(popup));
    }
    return popup;
  }

  // The order of these members matters: the environment is built from the runner, so the runner
  // comes first. Destruction runs in reverse, so the window and its picker go before the
  // environment and runner they may use.
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment;
  QWidget window;
  CColourPicker* picker = nullptr;
};

TEST(ColourPicker, EachEntryOfThePaletteGivesItsColour) {
  const COLORREF red = MakeColour(255, 0, 0);
  struct Row {
    const char* name;
    // A function rather than a point, because the rectangles are asked of a popup that exists only
    // once the palette is open.
    std::function<QPoint(CColourPopup&)> where;
    bool changes;
    COLORREF colour;
  };
  const Row rows[] = {
      {"a palette colour as it is", [](CColourPopup& p) { return p.BoxRect(16).center(); }, true, red},
      {"Default gives the default colour", [](CColourPopup& p) { return p.DefaultRect().center(); }, true,
       MakeColour(0, 0, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh picker for each row, so both start from dark blue and the spy counts one choice
    // alone.
    ShownPicker shown;
    QSignalSpy changes(shown.picker, &CColourPicker::colourChanged);
    CColourPopup* popup = shown.Open();
    ASSERT_NE(popup, nullptr);
    const QPoint point = row.where(*popup);
    QTest::mouseMove(popup, point);
    QTest::mouseClick(popup, Qt::LeftButton, {}, point);
    EXPECT_FALSE(popup->isVisible());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<COLORREF>(), row.colour);
    EXPECT_EQ(shown.picker->GetColour(), row.colour);
  }
}

TEST(ColourPicker, EscapeKeepsTheColour) {
  ShownPicker shown;
  QSignalSpy changes(shown.picker, &CColourPicker::colourChanged);
  CColourPopup* popup = shown.Open();
  ASSERT_NE(popup, nullptr);
  // Moves the highlight first, so that Escape has a pending choice to discard.
  QTest::keyClick(popup, Qt::Key_Right);
  QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(shown.picker->GetColour(), MakeColour(0, 0, 128));
}

TEST(ColourPicker, ArrowsMoveTheHighlightWhichThePopupPreviews) {
  ShownPicker shown;
  CColourPopup* popup = shown.Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Highlight(), 5) << "the current colour (dark blue) starts highlighted";
  QSignalSpy previews(popup, &CColourPopup::highlighted);
  QTest::keyClick(popup, Qt::Key_Down);
  QTest::keyClick(popup, Qt::Key_Left);
  ASSERT_EQ(previews.count(), 2);
  EXPECT_EQ(previews[0][0].value<COLORREF>(), MakeColour(0, 0, 255)) << "blue, under dark blue";
  EXPECT_EQ(previews[1][0].value<COLORREF>(), MakeColour(0, 128, 128)) << "teal, left of it";
  // This spy starts after the arrow keys, so the single change it counts is the one made by
  // Return.
  QSignalSpy changes(shown.picker, &CColourPicker::colourChanged);
  QTest::keyClick(popup, Qt::Key_Return);
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(shown.picker->GetColour(), MakeColour(0, 128, 128));
}

TEST(ColourPicker, MoreColorsGivesPlainRgb) {
  ShownPicker shown;
  // Queued before the palette is clicked, since the dialog opens and closes within that click; the
  // change is already counted on the line after it.
  shown.runner.Then([](QDialog& dialog) {
    // The cast to a reference throws if another kind of dialog opens, so the test fails instead of
    // going on with the wrong object.
    auto& colours = dynamic_cast<QColorDialog&>(dialog);
    EXPECT_EQ(colours.currentColor(), QColor(0, 0, 128)) << "the dialog opens on the picker's colour";
    colours.setCurrentColor(QColor(12, 200, 77));
    colours.accept();
  });
  QSignalSpy changes(shown.picker, &CColourPicker::colourChanged);
  CColourPopup* popup = shown.Open();
  ASSERT_NE(popup, nullptr);
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->CustomRect().center());
  ASSERT_EQ(changes.count(), 1);
  // 12 + 200 * 256 + 77 * 65536: red, green and blue, nothing above them.
  EXPECT_EQ(shown.picker->GetColour(), 12u + 200u * 256u + 77u * 65536u);
  EXPECT_EQ(shown.runner.unscripted_count(), 0);

  shown.runner.Then([](QDialog& dialog) { dialog.reject(); });
  popup = shown.Open();
  ASSERT_NE(popup, nullptr);
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->CustomRect().center());
  // The spy still holds the change from the first dialog, so a count of 1 means that Cancel added
  // none.
  EXPECT_EQ(changes.count(), 1) << "Cancel keeps the colour";
  EXPECT_EQ(shown.picker->GetColour(), MakeColour(12, 200, 77));
}

TEST(ColourPicker, PictureShowsTheSwatchAndThePalette) {
  ShownPicker shown;
  const QImage button = GrabPicture(*shown.picker, "colour_picker_button.png");
  // The picker is 60 by 24, so (30, 12) is its middle.
  EXPECT_EQ(QColor(button.pixel(30, 12)), QColor(0, 0, 128)) << "the button shows its colour";
  CColourPopup* popup = shown.Open();
  ASSERT_NE(popup, nullptr);
  const QImage palette = GrabPicture(*popup, "colour_popup.png");
  for (int index : {0, 13, 16, 26, 39}) {
    SCOPED_TRACE(index);
    // The popup's own coordinates are used directly as picture pixels, which needs a picture with
    // one pixel per widget unit.
    const QPoint centre = popup->BoxRect(index).center();
    EXPECT_EQ(QColor(palette.pixel(centre)), ToQColor(CColourPopup::Palette()[static_cast<std::size_t>(index)].colour));
  }
  // Nothing was chosen here that would close the popup, so the test closes it before the picker
  // goes away.
  popup->close();
}

TEST(ColourPicker, APopupWithoutDefaultStartsWithThePalette) {
  CColourPopup popup(MakeColour(1, 2, 3), "", "More Colors...");
  EXPECT_TRUE(popup.DefaultRect().isNull());
  EXPECT_EQ(popup.BoxRect(0).topLeft(), QPoint(CColourPopup::kMargin, CColourPopup::kMargin));
  EXPECT_EQ(popup.Highlight(), -2) << "a colour off the palette highlights nothing";
  // Five rows of boxes, one text row and a margin above and below: no height is kept for a Default
  // row.
  EXPECT_EQ(popup.height(), 5 * CColourPopup::kBoxSize + CColourPopup::kTextRowHeight + 2 * CColourPopup::kMargin);
}

}  // namespace
