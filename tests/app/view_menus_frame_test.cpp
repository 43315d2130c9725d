// The menus that follow the active view in the program's main window: the
// switch commands under "&Support" and "&Opening", the 3D view's context
// menu with "Define Field Stress...", Input Data ticked while its roll-up
// is open, and the window's title naming the active window alone.

#include <QApplication>
#include <QTimer>

#include "app/app_commands.h"
#include "app/view_selection.h"
#include "dialogs/settings_command_ids.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "view3d/opengl_view.h"
#include "view3d/pane_commands.h"
#include "views/section_command_ids.h"

namespace {

using ViewMenusFrameTest = StartedProgramTest;

const QString kToPerimeterDesigner = "Switch to &Perimeter Support Designer";
const QString kToEndDesigner = "Switch to &End Support Designer";
const QString kToSection = "&Switch to Opening Section View";

// In the 3D wedge view "&Support" offers the two designers and "&Opening"
// the section editor; choosing one shows it in the window, whose menu then
// holds the editor's own commands.
TEST_F(ViewMenusFrameTest, SupportAndOpeningSwitchToTheEditors) {
  const struct {
    const char* menu;
    QString item;
    int kind;
    const char* editor_popup;
  } rows[] = {
      {"&Support", kToPerimeterDesigner, kViewPerimeterDesigner, "6035"},
      {"&Support", kToEndDesigner, kViewEndSupportDesigner, "6032"},
      {"&Opening", kToSection, kViewOpeningSection, "6038"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.item.toStdString());
    ClickButton(1, kIdView3DWedgeView);
    QMenu* menu = OpenMenuBarMenu(*main, row.menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuItemTexts(*menu), row.menu == QString("&Support") ? (QStringList{kToPerimeterDesigner, kToEndDesigner})
                                                                     : QStringList{kToSection});
    ASSERT_NE(MenuItem(*menu, row.item), nullptr);
    EXPECT_TRUE(MenuItem(*menu, row.item)->isEnabled());
    ASSERT_TRUE(ClickMenuItem(*menu, row.item));
    Settle();
    EXPECT_EQ(ActiveFrame()->GetViewKind(), row.kind);
    menu = OpenMenuBarMenu(*main, row.menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), row.editor_popup);
    menu->close();
  }
}

// Without an opening section the designers cannot be shown: their switch
// commands are grey, while the section editor's stays offered.
TEST_F(ViewMenusFrameTest, TheSwitchCommandsAreEnabledAsTheViewsAre) {
  ClickButton(1, kIdViewStereonet);
  ActiveFrame()->GetDocument().DeleteOpeningSection();
  Settle();
  QMenu* support = OpenMenuBarMenu(*main, "&Support");
  ASSERT_NE(support, nullptr);
  EXPECT_FALSE(MenuItem(*support, kToPerimeterDesigner)->isEnabled());
  EXPECT_FALSE(MenuItem(*support, kToEndDesigner)->isEnabled());
  support->close();
  QMenu* opening = OpenMenuBarMenu(*main, "&Opening");
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(MenuItem(*opening, kToSection)->isEnabled());
  opening->close();
}

// A right click on a wedge in the 3D wedge view offers "Define Field
// Stress...", which warns and opens the Field Stress dialog; the popup of
// the one-wedge layouts offers it too.
TEST_F(ViewMenusFrameTest, TheWedgeMenuOfThe3DViewDefinesTheFieldStress) {
  auto* pane = dynamic_cast<COpenGLView*>(ActiveFrame()->GetActiveView());
  ASSERT_NE(pane, nullptr);
  std::optional<QPoint> on_wedge;
  for (int y = 10; y < pane->height() && !on_wedge; y += 8) {
    for (int x = 10; x < pane->width() && !on_wedge; x += 8) {
      if (pane->ChooseContextPopup({x, y}) == "Wedge") on_wedge = QPoint(x, y);
      pane->ClearContextPick();
    }
  }
  ASSERT_TRUE(on_wedge.has_value()) << "no wedge under any point of the pane";
  dialogs.Then([](QDialog&) {});  // the warning, dismissed
  dialogs.Then([](QDialog&) {});  // the dialog, cancelled
  QStringList offered;
  bool enabled = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    offered = MenuItemTexts(*menu);
    const QAction* item = MenuItem(*menu, "Define Field Stress...");
    enabled = item != nullptr && item->isEnabled();
    ClickMenuItem(*menu, "Define Field Stress...");
  });
  QTest::mousePress(pane, Qt::RightButton, {}, *on_wedge);
  QTest::mouseRelease(pane, Qt::RightButton, {}, *on_wedge);
  EXPECT_TRUE(offered.contains("Define Field Stress...")) << offered.join(" | ").toStdString();
  EXPECT_TRUE(enabled);
  EXPECT_EQ(dialogs.titles(), (QStringList{"Warning", "Field Stress"}));

  bool in_multi_wedge = false;
  for (const CMenuTable::Item& item : app.GetRegistry().Menus().Items(PanePopup("MultiWedge"))) {
    in_multi_wedge = in_multi_wedge || (item.command_id == kIdFieldStress && item.title == "Define Field Stress...");
  }
  EXPECT_TRUE(in_multi_wedge);
}

// Analysis > Input Data is ticked while its roll-up is open.
TEST_F(ViewMenusFrameTest, InputDataIsTickedWhileItsRollUpIsOpen) {
  QMenu* analysis = OpenMenuBarMenu(*main, "&Analysis");
  ASSERT_NE(analysis, nullptr);
  ASSERT_NE(MenuItem(*analysis, "&Input Data..."), nullptr);
  EXPECT_FALSE(MenuItem(*analysis, "&Input Data...")->isChecked());
  ASSERT_TRUE(ClickMenuItem(*analysis, "&Input Data..."));
  Settle();
  auto* rollup = dynamic_cast<QWidget*>(main->GetRollup(CMainFrame::kInputDataRollup));
  ASSERT_NE(rollup, nullptr);
  analysis = OpenMenuBarMenu(*main, "&Analysis");
  ASSERT_NE(analysis, nullptr);
  EXPECT_TRUE(MenuItem(*analysis, "&Input Data...")->isChecked());
  EXPECT_TRUE(MenuItem(*analysis, "&Input Data...")->isEnabled());
  analysis->close();
  rollup->close();
  Settle();
  analysis = OpenMenuBarMenu(*main, "&Analysis");
  ASSERT_NE(analysis, nullptr);
  EXPECT_FALSE(MenuItem(*analysis, "&Input Data...")->isChecked());
  analysis->close();
}

// The title names the active window only, however many views it showed
// and models were closed before; "Teskra" alone once none is open.
TEST_F(ViewMenusFrameTest, TheTitleNamesTheActiveWindowAlone) {
  const QString model = "tunnel_square_three_joints.tkx";
  EXPECT_EQ(main->windowTitle(), "Teskra - [" + model + " - 3D Wedge View]");
  for (const int view : {kIdViewStereonet, kIdViewInfoViewer, kIdViewOpeningSection}) {
    ClickButton(1, view);
    EXPECT_EQ(main->windowTitle(), "Teskra - [" + ActiveFrame()->windowTitle() + "]");
  }
  ClickButton(0, kIdFileNew);
  ASSERT_EQ(main->GetMdiArea()->subWindowList().size(), 2);
  EXPECT_EQ(main->windowTitle(), "Teskra - [" + ActiveFrame()->windowTitle() + "]");
  QMenu* file = OpenMenuBarMenu(*main, "&File");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(ClickMenuItem(*file, "&Close"));
  Settle();
  ASSERT_EQ(main->GetMdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(main->windowTitle(), "Teskra - [" + model + " - Opening Section]");
  main->grab().save("main_frame_title.png");

  file = OpenMenuBarMenu(*main, "&File");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(ClickMenuItem(*file, "&Close"));
  Settle();
  EXPECT_EQ(main->windowTitle(), "Teskra");
}

}  // namespace
