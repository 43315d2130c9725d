#include <gtest/gtest.h>

#include <QColor>
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QImage>
#include <QMdiArea>
#include <QPalette>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/app_document_host.h"
#include "app/dock_form.h"
#include "dialogs/scale_wedges_dialog.h"
#include "dialogs/settings_dialog_commands.h"
#include "app/main_frame.h"
#include "app/universal_frame.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform/recording_prompts.h"
#include "render3d/gl_matrix.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/qt_support/gl_required.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/wedge_image_combo.h"
#include "view3d/opengl_view.h"
#include "view3d/pane_commands.h"
#include "view3d/view3d_registration.h"
#include "widgets/app_registry.h"

namespace {

constexpr int kRoofWedge = 7;

// The square example in child windows of the main window, its 3D kinds the
// real layouts of OpenGL panes.
class WedgeViewFrame : public testing::Test, public MainFrameFixture {
 protected:
  WedgeViewFrame() {
    RegisterView3D(registry);
    RegisterSettingsDialogCommands(registry);
  }

  void SetUp() override {
    TESKRA_REQUIRE_GL();
    ASSERT_TRUE(opened);
    main->show();
  }

  static COpenGLView* Pane(CUniversalFrame* frame, int kind, std::size_t index) {
    return dynamic_cast<COpenGLView*>(frame->GetStore().GetViews(kind).at(index));
  }

  static QImage Grab(COpenGLView* pane, const std::string& name) {
    const QImage picture = pane->grabFramebuffer();
    picture.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/tests/app/" + name + ".png"));
    return picture;
  }
};

// The pixel of the pane's last picture under a model point.
std::optional<QPoint> PixelOf(const COpenGLView& pane, const CPoint3D& point) {
  const CGLMatrixSnapshot& pass = pane.GetRenderer().GetPassSnapshot();
  const std::optional<CPoint3D> window = ProjectPoint(point, pass.modelview, pass.projection, pass.viewport);
  if (!window) return std::nullopt;
  return QPoint(static_cast<int>(window->x), pass.viewport.height - 1 - static_cast<int>(window->y));
}

// A point inside the wedge's body: the mean of its faces' corners.
CPoint3D BodyCentre(const CWedgeDisplay& wedge) {
  CPoint3D sum;
  int count = 0;
  for (const CWedgeFace& face : wedge.GetFaces(0)) {
    for (const CPoint3D& p : face.GetPoints()) {
      sum += p;
      ++count;
    }
  }
  return sum * (1.0 / count);
}

int HueDistance(int a, int b) {
  const int d = std::abs(a - b) % 360;
  return std::min(d, 360 - d);
}

int InkIn(const QImage& picture, const QRect& area) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      ink += c.red() + c.green() + c.blue() < 3 * 128 ? 1 : 0;
    }
  }
  return ink;
}

// "4 Views" in the child window: the front pane shows the selected roof
// wedge in its olive colour and, with no wedge selected, the white
// background there; the perspective pane, the active one, writes its title
// in the bottom left corner.
TEST_F(WedgeViewFrame, FourViewsShowTheSelectedWedgeAndTheTitles) {
  CUniversalFrame* frame = OpenFrame(kView3DWedges);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetStore().GetViews(kView3DWedges).size(), 4u);
  COpenGLView* front = Pane(frame, kView3DWedges, 2);
  COpenGLView* perspective = Pane(frame, kView3DWedges, 1);
  ASSERT_TRUE(front && perspective);
  CEnt_Wedges& wedges = *document->GetWedges();
  ASSERT_EQ(wedges.GetWedgeNameLabel(kRoofWedge), "Roof wedge [8]");

  wedges.SetWedgeSelection(kRoofWedge);
  const QImage shown = Grab(front, "frame_front_roof_wedge");
  const std::optional<QPoint> centre = PixelOf(*front, BodyCentre(*wedges.GetWedge(kRoofWedge)));
  ASSERT_TRUE(centre && shown.rect().contains(*centre));
  const QColor wedge = shown.pixelColor(*centre);
  EXPECT_LE(HueDistance(wedge.hsvHue(), QColor(128, 128, 0).hsvHue()), 10) << wedge.name().toStdString();
  EXPECT_LT(wedge.red() + wedge.green() + wedge.blue(), 3 * 255);
  EXPECT_EQ(shown.pixelColor(shown.width() - 1 - 10, 10), QColor(Qt::white));

  wedges.SetWedgeSelection(kSelectNoWedges);
  const QImage hidden = Grab(front, "frame_front_no_wedges");
  EXPECT_EQ(hidden.pixelColor(*centre), QColor(Qt::white));

  // The title's line sits 5 pixels above the bottom, 5 pixels in from the left.
  const QImage titled = Grab(perspective, "frame_perspective");
  EXPECT_GT(InkIn(titled, QRect(5, titled.height() - 30, 120, 26)), 20);
  EXPECT_EQ(InkIn(titled, QRect(titled.width() - 130, titled.height() - 30, 20, 26)), 0);
}

// Choosing "Roof wedge [8]" with a click in the side bar's "Wedge
// Visibility:" list turns the active perspective pane to the roof wedge, to
// the angles Reset Rotation gives a single shown wedge; with "Rotate to
// Selected Wedge" off the pane keeps the angles it had.
TEST_F(WedgeViewFrame, ChoosingAWedgeInTheSideBarTurnsThePerspectivePane) {
  CUniversalFrame* frame = OpenFrame(kView3DWedges);
  ASSERT_NE(frame, nullptr);
  COpenGLView* perspective = Pane(frame, kView3DWedges, 1);
  ASSERT_EQ(frame->GetActiveView(), perspective);
  CEnt_Wedges& wedges = *document->GetWedges();
  CCamera3D& camera = perspective->GetRenderer().GetCamera();
  auto* list = static_cast<QComboBox*>(main->GetDockForm()->GetControl(CDockForm::kWedgeVisibilityList));
  ASSERT_NE(list, nullptr);
  const struct {
    const char* name;
    int auto_rotate;
  } rows[] = {{"Rotate to Selected Wedge on", 1}, {"Rotate to Selected Wedge off", 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    document->GetDisplayOptions().m_auto_rotate = row.auto_rotate;
    wedges.SetWedgeSelection(kSelectAllWedges);
    main->GetDockForm()->Refresh();
    const std::array<double, 3> before{5.0, 6.0, 0.0};
    camera.SetViewAngles(before);
    ASSERT_EQ(list->itemText(kRoofWedge).toStdString(), wedges.GetWedgeListLabel(kRoofWedge));

    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* popup = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    // The list takes no click as quickly as a double click would follow the one that opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect roof = popup->visualRect(list->model()->index(kRoofWedge, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, roof.center());
    ASSERT_EQ(wedges.GetWedgeSelection(), kRoofWedge);
    QTRY_VERIFY_WITH_TIMEOUT(!perspective->GetInteraction().GetRotationAnimation().IsRunning(), 5000);

    const std::array<double, 3> expected = row.auto_rotate != 0 ? wedges.GetWedgeViewAngles(kRoofWedge) : before;
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(camera.GetViewAngles()[k], expected[k], 1e-9) << k;
  }
  Grab(perspective, "frame_perspective_turned_to_roof");
}

// Switched to "8 Views", the window shows the four perimeter wedges of the
// square tunnel in the first row and leaves the second row in the button
// face.
TEST_F(WedgeViewFrame, EightViewsLeaveThePanesWithoutAWedgeEmpty) {
  CUniversalFrame* frame = OpenFrame(kView3DWedges);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(Switch(frame, kViewMultiPerspective));
  ASSERT_EQ(frame->GetStore().GetViews(kViewMultiPerspective).size(), 8u);
  for (std::size_t column = 0; column < 4; ++column) {
    SCOPED_TRACE(column);
    COpenGLView* formed = Pane(frame, kViewMultiPerspective, column);
    COpenGLView* empty = Pane(frame, kViewMultiPerspective, 4 + column);
    const QColor button_face = empty->palette().color(QPalette::Button);
    const QImage first = Grab(formed, "frame_eight_views_" + std::to_string(column));
    const QImage second = Grab(empty, "frame_eight_views_" + std::to_string(4 + column));
    // The top right corner: the wedge's title at the top left is as wide as
    // the installed font makes it.
    EXPECT_EQ(first.pixelColor(first.width() - 5, 5), QColor(Qt::white));
    EXPECT_EQ(second.pixelColor(10, 10), button_face);
    EXPECT_EQ(second.pixelColor(second.rect().center()), button_face);
  }
}

// End to end in the main window with "Tunnel Polygons" off: a right click on
// the roof wedge in the front pane of "4 Views" opens the "Wedge" popup; its
// "Hide Other Wedges" (routed as any menu item) shows the roof wedge alone;
// Copy puts the whole splitter on the clipboard, whose picture has the front
// pane's colour at that pixel. In "8 Views" the roof wedge's pane opens
// "MultiWedge".
TEST_F(WedgeViewFrame, RightClickHideOtherWedgesAndCopy) {
  CUniversalFrame* frame = OpenFrame(kView3DWedges);
  ASSERT_NE(frame, nullptr);
  COpenGLView* front = Pane(frame, kView3DWedges, 2);
  ASSERT_NE(front, nullptr);
  document->GetDisplayOptions().m_opengl_tunnel = 0;
  CEnt_Wedges& wedges = *document->GetWedges();
  const QImage shown = Grab(front, "frame_front_before_menu");
  const std::optional<QPoint> centre = PixelOf(*front, BodyCentre(*wedges.GetWedge(kRoofWedge)));
  ASSERT_TRUE(centre && shown.rect().contains(*centre));
  const QPoint at = *centre / front->devicePixelRatioF();

  // While the menu is open: its name, then the item of command 44140 chosen.
  const auto right_click = [](COpenGLView* pane, const QPoint& point, int command) {
    QString opened;
    QTimer::singleShot(0, [&opened, command] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      opened = menu->objectName();
      QAction* chosen = nullptr;
      for (QAction* action : menu->actions())
        if (action->data().toInt() == command && command != 0) chosen = action;
      menu->close();
      if (chosen != nullptr) chosen->trigger();
    });
    QTest::mousePress(pane, Qt::RightButton, Qt::NoModifier, point);
    return opened;
  };
  EXPECT_EQ(right_click(front, at, 44140), "Wedge");
  EXPECT_EQ(wedges.GetWedgeSelection(), kRoofWedge);

  // Scale Wedges of the same popup opens the dialog on the wedge clicked.
  {
    CScriptedModalRunner runner;
    CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
    int shown_wedge = -1;
    runner.Then([&shown_wedge](QDialog& shown) {
      auto& dialog = dynamic_cast<CScaleWedgesDialog&>(shown);
      shown_wedge = dialog.WedgeList()->GetSelectedData();
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(right_click(front, at, kCommandScaleWedge), "Wedge");
    EXPECT_TRUE(runner.AllStepsUsed());
    EXPECT_EQ(shown_wedge, kRoofWedge);
  }

  const QImage pane_picture = Grab(front, "frame_front_roof_alone");
  QAction* copy = registry.Commands().GetAction(57634);
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  const QImage copied = QGuiApplication::clipboard()->image();
  copied.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/tests/app/frame_copied_splitter.png"));
  QWidget* splitter = front->parentWidget()->parentWidget();
  ASSERT_EQ(copied.size(), splitter->size() * splitter->devicePixelRatioF());
  const QPoint in_splitter = front->mapTo(splitter, at) * front->devicePixelRatioF();
  EXPECT_EQ(copied.pixelColor(in_splitter), pane_picture.pixelColor(*centre));

  wedges.SetWedgeSelection(kSelectAllWedges);
  ASSERT_TRUE(Switch(frame, kViewMultiPerspective));
  for (std::size_t i = 0; i < 4; ++i) {
    COpenGLView* pane = Pane(frame, kViewMultiPerspective, i);
    Grab(pane, "frame_eight_" + std::to_string(i));
    const std::optional<QPoint> roof = PixelOf(*pane, BodyCentre(*wedges.GetWedge(kRoofWedge)));
    int slot = -1;
    {
      const CWedgePaneScope scope(wedges, static_cast<int>(i), false, kViewMultiPerspective);
      wedges.GetSingleShownWedge(slot);
    }
    if (slot != kRoofWedge || !roof) continue;
    EXPECT_EQ(right_click(pane, *roof / pane->devicePixelRatioF(), 0), "MultiWedge");
    return;
  }
  ADD_FAILURE() << "no pane of 8 Views shows the roof wedge";
}

}  // namespace
