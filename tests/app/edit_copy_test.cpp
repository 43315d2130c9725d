// Edit > Copy and the keys of the views in the program's main window: each
// view that copies puts its picture or its text on the clipboard; Ctrl+Insert
// copies as Ctrl+C does; the zoom keys act on the active pane of a 3D
// layout, and with Shift on every pane.

#include <QClipboard>
#include <QGuiApplication>

#include "app/app_commands.h"
#include "app/view_selection.h"
#include "model/view_kinds.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "view3d/opengl_view.h"
#include "widgets/master_view.h"

namespace {

class EditCopyTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }
  QWidget* ActiveViewWidget() const { return ActiveFrame()->GetActiveView()->GetWidget(); }
};

// Edit > Copy, enabled in each of these views, puts the view's picture
// (or the report's text) on the clipboard.
TEST_F(EditCopyTest, EditCopyPutsEachViewsPictureOrTextOnTheClipboard) {
  const struct {
    int view_command;
    int kind;
    const char* name;
    bool text;
  } rows[] = {
      {kIdView3DWedgeView, kView3DWedges, "3d_view", false},
      {kIdViewOpeningSection, kViewOpeningSection, "section", false},
      {kIdViewInfoViewer, kViewInfoViewer, "report", true},
      {kIdViewStereonet, kViewStereonet, "stereonet", false},
  };
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ClickButton(1, row.view_command);
    ASSERT_EQ(ActiveFrame()->GetViewKind(), row.kind);
    clipboard->clear();
    QMenu* edit = OpenMenuBarMenu(*main, "&Edit");
    ASSERT_NE(edit, nullptr);
    QAction* copy = MenuItem(*edit, "&Copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    ASSERT_TRUE(copy->isEnabled());
    ASSERT_TRUE(ClickMenuItem(*edit, "&Copy"));
    QCoreApplication::processEvents();
    if (row.text) {
      EXPECT_TRUE(clipboard->text().contains("tunnel_square_three_joints")) << clipboard->text().left(200).toStdString();
    } else {
      const QImage picture = clipboard->image();
      ASSERT_FALSE(picture.isNull());
      EXPECT_GT(picture.width(), 300);
      EXPECT_GT(picture.height(), 200);
      picture.save(QString("edit_copy_%1.png").arg(row.name));
    }
  }
}

// Ctrl+Insert, the second key of Copy, pressed in the section editor.
TEST_F(EditCopyTest, CtrlInsertCopiesAsCtrlCDoes) {
  ClickButton(1, kIdViewOpeningSection);
  QGuiApplication::clipboard()->clear();
  QWidget* view = ActiveViewWidget();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Insert, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), view->size());
}

// In the four panes of the 3D wedge view F5, F4 and F2 zoom the active pane
// alone; with Shift they zoom every pane, each once.
TEST_F(EditCopyTest, ZoomKeysActOnTheActivePaneAndWithShiftOnEveryPane) {
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kView3DWedges);
  const std::vector<CMasterView*> panes = ActiveFrame()->GetStore().GetViews(kView3DWedges);
  ASSERT_EQ(panes.size(), 4u);
  auto* active = dynamic_cast<COpenGLView*>(ActiveFrame()->GetActiveView());
  ASSERT_NE(active, nullptr);
  const auto zooms = [&] {
    std::vector<double> values;
    for (CMasterView* pane : panes) values.push_back(static_cast<COpenGLView*>(pane)->GetRenderer().GetCamera().GetZoom());
    return values;
  };
  const std::vector<double> start = zooms();
  active->setFocus();
  QCoreApplication::processEvents();
  // The step of a zoom is 0.1: in by F5, out by F4.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    double active_change;
    double others_change;
  } rows[] = {
      {Qt::Key_F5, Qt::NoModifier, -0.1, 0.0},  {Qt::Key_F5, Qt::ShiftModifier, -0.2, -0.1},
      {Qt::Key_F4, Qt::NoModifier, -0.1, -0.1}, {Qt::Key_F4, Qt::ShiftModifier, 0.0, 0.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(QKeySequence(row.key | row.modifiers).toString().toStdString());
    QTest::keyClick(active, row.key, row.modifiers);
    const std::vector<double> now = zooms();
    for (std::size_t i = 0; i < panes.size(); ++i) {
      const double change = panes[i] == active ? row.active_change : row.others_change;
      EXPECT_NEAR(now[i], start[i] + change, 1e-9) << "pane " << i;
    }
  }
  // F2 brings the active pane back to its extents, Shift+F2 every pane.
  QTest::keyClick(active, Qt::Key_F5, Qt::ShiftModifier);
  QTest::keyClick(active, Qt::Key_F2);
  std::vector<double> now = zooms();
  for (std::size_t i = 0; i < panes.size(); ++i) {
    EXPECT_NEAR(now[i], panes[i] == active ? start[i] : start[i] - 0.1, 1e-9) << "pane " << i;
  }
  QTest::keyClick(active, Qt::Key_F2, Qt::ShiftModifier);
  now = zooms();
  for (std::size_t i = 0; i < panes.size(); ++i) EXPECT_NEAR(now[i], start[i], 1e-9) << "pane " << i;
}

}  // namespace
