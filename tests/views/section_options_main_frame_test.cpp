// The drawing options of the section editor chosen from the real main
// window's View menu, offscreen: the grid set in Grid Options shows in the
// section view at the world places of its lines, and the switches set in
// Snap Options show as the menu's check marks and start the next document.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "app/main_frame.h"
#include "dialogs/grid_options_dialog.h"
#include "dialogs/snap_options_dialog.h"
#include "drawing/vtr_database.h"
#include "platform_qt/qt_colour.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/views/section_main_frame_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "views/section_command_ids.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_popup.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

class SectionOptionsInMainFrame : public SectionMainFrameTest {
 protected:
  // The item of the menu bar's View menu with that text, as the user sees it.
  QAction* ViewMenuItem(const QString& text) const {
    for (QAction* top : main->menuBar()->actions()) {
      if (top->menu() == nullptr || top->text() != "&View") continue;
      for (QAction* item : top->menu()->actions()) {
        if (item->text() == text) return item;
      }
    }
    return nullptr;
  }

  // Chooses the item as the user does.
  void Choose(const QString& text) {
    // Enabled by the idle pass, as before any click of the user's.
    main->GetRouter().RunUpdatePass();
    QAction* item = ViewMenuItem(text);
    ASSERT_NE(item, nullptr) << text.toStdString();
    ASSERT_TRUE(item->isEnabled()) << text.toStdString();
    item->trigger();
  }
};

// A new document hides the grid. Shown as lines every 2 by 1 in red, it is
// drawn where the world's grid lines are: x = 2, 4 and y = 1, 3 on screen
// carry the red, the middle of a cell (x = 3, y = 1.5) stays white.
TEST_F(SectionOptionsInMainFrame, GridOptionsShowTheGridAtItsWorldPlaces) {
  view->GetInput().GetViewport().SetWorldRect(-1, -1, 7, 7);
  const COLORREF red = CColourPopup::Palette()[16].colour;
  CScriptedModalRunner runner;
  runner.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CGridOptionsDialog&>(shown);
    EXPECT_FALSE(dialog.ShowBox()->isChecked());
    ClickIndicator(dialog.ShowBox());
    ClickIndicator(dialog.StyleButton(kGridLines));
    dialog.HorizontalEdit()->setText("2");
    dialog.VerticalEdit()->setText("1");
    PickPaletteColour(dialog.ColourPicker(), 16);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  {
    CScopedDialogEnvironment environment(&prompts, runner.AsRunner());
    Choose("&Grid Options...");
  }
  ASSERT_TRUE(runner.AllStepsUsed());
  EXPECT_EQ(runner.titles(), QStringList{"Grid Options"});
  QCoreApplication::processEvents();
  const QImage picture = GrabPicture(*view, "section_view_grid_options.png");
  const QColor grid = ToQColor(red);
  // A line on a whole-pixel boundary may fall to either side of it.
  const auto line_at = [&](QPoint at, QPoint across) {
    for (const QPoint p : {at, at - across, at + across}) {
      if (NearColour(picture.pixelColor(p), grid, 0)) return true;
    }
    return false;
  };
  EXPECT_TRUE(line_at(PixelOf(2, 1.5), {1, 0}));
  EXPECT_TRUE(line_at(PixelOf(4, 2.5), {1, 0}));
  EXPECT_TRUE(line_at(PixelOf(3, 1), {0, 1}));
  EXPECT_TRUE(line_at(PixelOf(5, 3), {0, 1}));
  EXPECT_EQ(picture.pixelColor(PixelOf(3, 1.5)), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(PixelOf(5, 2.5)), QColor(Qt::white));
}

// Snap Options turns Snap off and object snap on: the View menu's check
// marks follow at the next idle pass, and a model made afterwards starts so.
TEST_F(SectionOptionsInMainFrame, SnapOptionsShowInTheMenuAndStartTheNextModel) {
  main->GetRouter().RunUpdatePass();
  EXPECT_TRUE(ViewMenuItem("&Snap")->isChecked());
  EXPECT_FALSE(ViewMenuItem("OS&nap")->isChecked());
  CScriptedModalRunner runner;
  runner.Then([](QDialog& shown) {
    auto& dialog = dynamic_cast<CSnapOptionsDialog&>(shown);
    ClickIndicator(dialog.SnapBox());
    ClickIndicator(dialog.ObjectSnapBox());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  {
    CScopedDialogEnvironment environment(&prompts, runner.AsRunner());
    Choose("&Snap Options...");
  }
  ASSERT_TRUE(runner.AllStepsUsed());
  main->GetRouter().RunUpdatePass();
  EXPECT_FALSE(ViewMenuItem("&Snap")->isChecked());
  EXPECT_TRUE(ViewMenuItem("&Ortho")->isChecked());
  EXPECT_TRUE(ViewMenuItem("OS&nap")->isChecked());

  CTeskraDoc& next = app_host.AddDocument();
  ASSERT_TRUE(next.OnNewDocument());
  EXPECT_FALSE(next.GetDatabase().GetOption(kOptionSnap));
  EXPECT_TRUE(next.GetDatabase().GetOption(kOptionOrtho));
  EXPECT_TRUE(next.GetDatabase().GetOption(kOptionObjectSnap));
}

}  // namespace
