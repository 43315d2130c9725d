#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/grid_options_dialog.h"
#include "dialogs/section_editor_dialogs.h"
#include "drawing/vtr_database.h"
#include "foundation/registry/registry_key.h"
#include "platform_qt/qt_colour.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/document/document_fixture.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_popup.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

using teskra::platform::MessageAnswer;

struct Grid {
  COLORREF colour;
  int style;
  bool shown;
  double x;
  double y;
  bool operator==(const Grid&) const = default;
};

Grid GridOf(const CVTRDatabase& database) {
  Grid grid{database.GetGridColor(), database.GetGridStyle(), database.GetGridMode() == kGridShown, 0, 0};
  database.GetGridSpacing(grid.x, grid.y);
  return grid;
}

void SetGrid(CVTRDatabase& database, const Grid& grid) {
  database.SetGridColor(grid.colour);
  database.SetGridStyle(grid.style);
  database.SetGridMode(grid.shown ? kGridShown : kGridHidden, false);
  ASSERT_TRUE(database.SetGridSpacing(grid.x, grid.y));
}

// The icon's paper is the first white in reading order within a style
// button: its top row lies above the radio indicator.
QPoint FirstWhitePixel(const QImage& picture, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (picture.pixelColor(x, y) == Qt::white) return {x, y};
    }
  }
  ADD_FAILURE() << "no icon in the button";
  return area.topLeft();
}

CGridOptionsDialog& AsGridOptions(QDialog& dialog) { return dynamic_cast<CGridOptionsDialog&>(dialog); }

class GridOptionsDialog : public DocumentTest {
 protected:
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&host.prompts, runner.AsRunner()};
  // Dots in dark blue every 2.5 by 0.5, hidden.
  const Grid start{MakeColour(0, 0, 128), kGridDots, false, 2.5, 0.5};
};

// The dialog opens on the database's grid; what the user changes comes back
// into the database on OK, the show switch saved for the next document, and
// the views are told.
TEST_F(GridOptionsDialog, OpensOnTheDatabasesGridAndWritesTheChangesBack) {
  CTeskraDoc document(host);
  CVTRDatabase& database = document.GetDatabase();
  SetGrid(database, start);
  const COLORREF red = CColourPopup::Palette()[16].colour;
  const int updates_before = host.view_updates;
  runner.Then([&](QDialog& shown) {
    CGridOptionsDialog& dialog = AsGridOptions(shown);
    ASSERT_TRUE(MakeActive(dialog));
    EXPECT_EQ(dialog.windowTitle(), "Grid Options");
    EXPECT_TRUE(dialog.StyleButton(kGridDots)->isChecked()) << "style 9 checks the dots";
    EXPECT_FALSE(dialog.StyleButton(kGridLines)->isChecked());
    EXPECT_FALSE(dialog.StyleButton(kGridCrosses)->isChecked());
    EXPECT_EQ(dialog.HorizontalEdit()->text(), "2.5");
    EXPECT_EQ(dialog.VerticalEdit()->text(), "0.5");
    EXPECT_FALSE(dialog.ShowBox()->isChecked());
    EXPECT_EQ(dialog.ColourPicker()->GetColour(), start.colour);
    EXPECT_TRUE(dialog.ColourPicker()->text().isEmpty());

    ClickIndicator(dialog.StyleButton(kGridLines));
    TypeInto(dialog.HorizontalEdit(), "4");
    ClickIndicator(dialog.ShowBox());
    PickPaletteColour(dialog.ColourPicker(), 16);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_TRUE(RunGridOptions(document, nullptr));
  EXPECT_EQ(GridOf(database), (Grid{red, kGridLines, true, 4.0, 0.5}));
  EXPECT_GT(host.view_updates, updates_before);
  EXPECT_TRUE(host.prompts.records().empty());
  CRegistryKey key(&store);
  ASSERT_TRUE(key.OpenKey(kDatabaseOptionsKey, false));
  EXPECT_EQ(key.ReadBool("db_Grid", -1), 1);
  CTeskraDoc next(host);
  EXPECT_TRUE(next.GetDatabase().GetOption(kOptionGrid)) << "the shown grid is saved";
}

// A spacing of 0, a negative one, one above 100000 or a text that is no
// number is refused on OK with the range message; the dialog stays open
// with the focus in the field. The limits themselves are taken.
TEST_F(GridOptionsDialog, SpacingOutsideItsRangeIsRefusedAndTheDialogStaysOpen) {
  const struct {
    const char* typed;
    bool vertical;
    const char* message;
  } rows[] = {
      {"0", false, "Horizontal spacing is out of range. The valid value range is [0.001,100000]."},
      {"-1", true, "Vertical spacing is out of range. The valid value range is [0.001,100000]."},
      {"100000.5", false, "Horizontal spacing is out of range. The valid value range is [0.001,100000]."},
      {"0.0009", true, "Vertical spacing is out of range. The valid value range is [0.001,100000]."},
      {"abc", false, "Please enter a number."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    teskra::platform::RecordingPrompts prompts;
    prompts.AnswerMessage(MessageAnswer::Ok);
    CScopedDialogEnvironment with_prompts(&prompts);
    CTeskraDoc document(host);
    CVTRDatabase& database = document.GetDatabase();
    SetGrid(database, start);
    runner.Then([&](QDialog& shown) {
      CGridOptionsDialog& dialog = AsGridOptions(shown);
      ASSERT_TRUE(MakeActive(dialog));
      QLineEdit* edit = row.vertical ? dialog.VerticalEdit() : dialog.HorizontalEdit();
      TypeInto(edit, row.typed);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{row.message});
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(QApplication::focusWidget(), edit);
      TypeInto(dialog.HorizontalEdit(), "100000");
      TypeInto(dialog.VerticalEdit(), "0.001");
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(RunGridOptions(document, nullptr));
    EXPECT_EQ(GridOf(database), (Grid{start.colour, start.style, start.shown, 100000.0, 0.001}));
    EXPECT_EQ(prompts.unscripted_count(), 0);
  }
}

// Cancel after changing every control leaves the grid as it was, tells no
// view and saves nothing.
TEST_F(GridOptionsDialog, CancelLeavesTheGridAsItWas) {
  CTeskraDoc document(host);
  CVTRDatabase& database = document.GetDatabase();
  SetGrid(database, start);
  const int updates_before = host.view_updates;
  runner.Then([&](QDialog& shown) {
    CGridOptionsDialog& dialog = AsGridOptions(shown);
    ASSERT_TRUE(MakeActive(dialog));
    ClickIndicator(dialog.StyleButton(kGridCrosses));
    TypeInto(dialog.HorizontalEdit(), "7");
    ClickIndicator(dialog.ShowBox());
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EXPECT_FALSE(RunGridOptions(document, nullptr));
  EXPECT_EQ(GridOf(database), start);
  EXPECT_EQ(host.view_updates, updates_before);
  CRegistryKey key(&store);
  EXPECT_FALSE(key.OpenKey(kDatabaseOptionsKey, false));
}

// The picture: each style button shows the grid it stands for (at a node
// of the picture the ink, between nodes the paper), and the colour button
// its colour. The icon's nodes lie every 7 pixels from 5 pixels in (the
// second row at 12); a dot covers 2 x 2 pixels and a cross has arms of 2,
// so 3 pixels right of a node lies paper for dots and crosses but the
// horizontal line for lines, and 3 pixels right and down lies paper for all.
TEST_F(GridOptionsDialog, PictureShowsTheStylesAndTheColour) {
  CTeskraDoc document(host);
  SetGrid(document.GetDatabase(), {MakeColour(0, 160, 0), kGridCrosses, true, 1.0, 1.0});
  runner.Then([&](QDialog& shown) {
    CGridOptionsDialog& dialog = AsGridOptions(shown);
    ASSERT_TRUE(MakeActive(dialog));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage picture = GrabPicture(dialog, "grid_options_dialog.png");
    const struct {
      int style;
      QPoint offset;
      QColor expected;
    } rows[] = {
        {kGridLines, {0, 0}, Qt::black},  {kGridLines, {3, 0}, Qt::black}, {kGridLines, {3, 3}, Qt::white},
        {kGridDots, {0, 0}, Qt::black},   {kGridDots, {3, 0}, Qt::white},  {kGridDots, {3, 3}, Qt::white},
        {kGridCrosses, {0, 0}, Qt::black}, {kGridCrosses, {2, 0}, Qt::black},
        {kGridCrosses, {3, 0}, Qt::white},
    };
    for (const auto& row : rows) {
      QRadioButton* button = dialog.StyleButton(row.style);
      const QRect area(button->mapTo(&dialog, QPoint(0, 0)), button->size());
      const QPoint icon = FirstWhitePixel(picture, area);
      const QPoint node = icon + QPoint(5, 12) + row.offset;
      SCOPED_TRACE(testing::Message() << "style " << row.style << " at " << node.x() << "," << node.y());
      EXPECT_TRUE(NearColour(picture.pixelColor(node), row.expected)) << picture.pixelColor(node).name().toStdString();
    }
    const QPoint swatch = dialog.ColourPicker()->mapTo(&dialog, dialog.ColourPicker()->rect().center());
    EXPECT_TRUE(NearColour(picture.pixelColor(swatch), QColor(0, 160, 0)));
    EXPECT_TRUE(dialog.StyleButton(kGridCrosses)->isChecked());
    EXPECT_TRUE(dialog.ShowBox()->isChecked());
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  EXPECT_FALSE(RunGridOptions(document, nullptr));
}

}  // namespace
