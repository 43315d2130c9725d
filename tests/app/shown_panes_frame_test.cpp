// The 3D panes as the X server shows them. A pane whose framebuffer was made
// again at the size it already had came back black on screen, while the
// window went on composing the old one: after a double click had squeezed it
// out of its layout and given it back, or after the window was resized and
// given its size back while another view showed. Each check reads the main
// window's pixels from the X server and compares every shown pane with the
// picture the pane itself draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <string>

#include "app/main_frame.h"
#include "app/mdi_tab_bar.h"
#include "app/mdi_tab_manager.h"
#include "app/universal_frame.h"
#include "app/view_selection.h"
#include "document/teskra_doc.h"
#include "dialogs/project_settings_dialog.h"
#include "model/view_kinds.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/qt_support/gl_required.h"
#include "tests/widgets/active_window.h"
#include "view3d/opengl_view.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"

namespace {

// What the pane shows on screen against what it draws: the share of its
// pixels that agree, and whether it is one colour throughout.
struct ShownPane {
  double agreement = 0.0;
  bool uniform = true;
};

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 16 && std::abs(qGreen(a) - qGreen(b)) < 16 &&
         std::abs(qBlue(a) - qBlue(b)) < 16;
}

class ShownPanes : public StartedProgramTest, public testing::WithParamInterface<const char*> {
 protected:
  const char* StartExample() const override { return GetParam(); }

  void SetUp() override {
    TESKRA_REQUIRE_GL();
    StartedProgramTest::SetUp();
    ASSERT_EQ(ActiveFrame()->GetViewKind(), kView3DWedges);
  }

  COpenGLView* Pane(int kind, std::size_t index) {
    return dynamic_cast<COpenGLView*>(ActiveFrame()->GetStore().GetViews(kind).at(index));
  }
  std::size_t PaneCount(int kind) { return ActiveFrame()->GetStore().GetViews(kind).size(); }

  // The main window as the X server shows it, once the program settled;
  // written beside the test for a person to look at.
  QImage Screen(const std::string& name) {
    Settle();
    QTest::qWait(100);
    const QImage screen = main->screen()->grabWindow(main->winId()).toImage();
    const std::string example = std::string(GetParam()).substr(0, std::string(GetParam()).find('.'));
    screen.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/tests/app/shown_panes_" + name + "_" +
                                       example + ".png"));
    return screen;
  }

  ShownPane Compare(const QImage& screen, COpenGLView& pane) {
    ShownPane shown;
    const QImage on_screen = screen.copy(QRect(pane.mapTo(main, QPoint(0, 0)), pane.size()));
    const QImage drawn = pane.grabFramebuffer();
    if (on_screen.isNull() || drawn.size() != on_screen.size()) return shown;
    const QRgb first = on_screen.pixel(0, 0);
    int same = 0;
    for (int y = 0; y < on_screen.height(); ++y) {
      for (int x = 0; x < on_screen.width(); ++x) {
        const QRgb pixel = on_screen.pixel(x, y);
        shown.uniform = shown.uniform && pixel == first;
        same += Near(pixel, drawn.pixel(x, y)) ? 1 : 0;
      }
    }
    shown.agreement = static_cast<double>(same) / (on_screen.width() * on_screen.height());
    return shown;
  }

  // Every pane of the layout shows on screen what it draws, and none is
  // one colour: each shows the model (the eight-pane layout's empty panes
  // show the button face alone).
  void ExpectEveryPaneShown(int kind, const std::string& name) {
    const QImage screen = Screen(name);
    for (std::size_t i = 0; i < PaneCount(kind); ++i) {
      SCOPED_TRACE("pane " + std::to_string(i));
      COpenGLView& pane = *Pane(kind, i);
      ASSERT_TRUE(pane.isVisible());
      ASSERT_GT(pane.width(), 50);
      ASSERT_GT(pane.height(), 50);
      const ShownPane shown = Compare(screen, pane);
      EXPECT_GT(shown.agreement, 0.98);
      if (pane.GetRenderer().IsPaneEmpty()) {
        const QColor button_face = pane.palette().color(QPalette::Button);
        const QPoint origin = pane.mapTo(main, QPoint(0, 0));
        EXPECT_EQ(screen.pixelColor(origin + QPoint(10, 10)), button_face);
        EXPECT_EQ(screen.pixelColor(origin + pane.rect().center()), button_face);
      } else {
        EXPECT_FALSE(shown.uniform);
      }
    }
  }

  void DoubleClick(COpenGLView& pane) {
    QTest::mouseDClick(&pane, Qt::LeftButton, {}, pane.rect().center());
    Settle();
  }

  // Project Settings from the Analysis menu, the other units chosen and
  // their reset confirmed with Yes.
  void ChangeUnits() {
    prompts.AnswerMessage(teskra::platform::MessageAnswer::Yes);
    dialogs.Then([](QDialog& shown) {
      auto& dialog = dynamic_cast<CProjectSettingsDialog&>(shown);
      CCJFlatComboBox* units = dialog.UnitsList();
      units->setCurrentIndex(units->currentIndex() == 0 ? 1 : 0);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QMenu* menu = OpenMenuBarMenu(*main, "&Analysis");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(ClickMenuItem(*menu, "Project Settings..."));
    Settle();
    ASSERT_TRUE(dialogs.AllStepsUsed());
  }

  int document_units() { return ActiveFrame()->GetDocument().GetProjectSettings().GetUnitSystem().GetType(); }

  // Ctrl+Z where the focus is.
  void Undo() {
    ASSERT_TRUE(MakeActive(*main));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
  }
};

// A double click fills the layout with the perspective pane, a second gives
// the four panes their shares back: each of them shows the model again.
TEST_P(ShownPanes, DoubleClickMaximiseAndRestoreShowEveryPane) {
  COpenGLView& perspective = *Pane(kView3DWedges, 1);
  DoubleClick(perspective);
  const QImage maximised = Screen("maximised");
  EXPECT_GT(Compare(maximised, perspective).agreement, 0.98);
  EXPECT_GT(perspective.width(), ActiveFrame()->width() * 9 / 10);
  DoubleClick(perspective);
  ExpectEveryPaneShown(kView3DWedges, "restored");
}

// 3D Wedge View > Info Viewer > 3D Wedge View attaches the layout again,
// also with the perspective pane filling it while the other view showed.
TEST_P(ShownPanes, AViewSwitchRoundTripShowsEveryPane) {
  ClickButton(1, kIdViewInfoViewer);
  ClickButton(1, kIdView3DWedgeView);
  ExpectEveryPaneShown(kView3DWedges, "switched");

  COpenGLView& perspective = *Pane(kView3DWedges, 1);
  DoubleClick(perspective);
  ClickButton(1, kIdViewInfoViewer);
  ClickButton(1, kIdView3DWedgeView);
  DoubleClick(perspective);
  ExpectEveryPaneShown(kView3DWedges, "switched_restored");
}

// Other units with Yes, then Undo, which rebuilds the scene: in the 3D view
// itself and from the Info Viewer.
TEST_P(ShownPanes, UnitsChangedAndUndoneShowEveryPane) {
  const int units = document_units();
  ChangeUnits();
  ASSERT_NE(document_units(), units);
  Undo();
  ASSERT_EQ(document_units(), units);
  ExpectEveryPaneShown(kView3DWedges, "units_undone");

  ClickButton(1, kIdViewInfoViewer);
  ChangeUnits();
  Undo();
  ClickButton(1, kIdView3DWedgeView);
  ExpectEveryPaneShown(kView3DWedges, "units_undone_switched");
}

// The main window made smaller and given its old size back while the Info
// Viewer shows: the hidden panes are laid out at the size they had before,
// and back in the 3D Wedge View each of them shows the model.
TEST_P(ShownPanes, AWindowResizedAndBackBehindAnotherViewShowsEveryPane) {
  ClickButton(1, kIdViewInfoViewer);
  const QSize size = main->size();
  main->resize(size - QSize(240, 160));
  Settle();
  main->resize(size);
  Settle();
  ClickButton(1, kIdView3DWedgeView);
  ExpectEveryPaneShown(kView3DWedges, "resized_behind");
}

// Two models, each behind its tab. While the second is in front the window
// is made smaller and given its size back; a click on the first model's tab
// brings its panes back, each showing its model, and so does the way back.
TEST_P(ShownPanes, ATabSwitchShowsEveryPane) {
  CUniversalFrame* first = ActiveFrame();
  const char* other = std::string(GetParam()).find("square") != std::string::npos ? "tunnel_horseshoe_rock_bolts.tkx"
                                                                                    : "tunnel_square_three_joints.tkx";
  ASSERT_NE(OpenFromFileMenu(Example(other).toStdString()), nullptr);
  CUniversalFrame* second = ActiveFrame();
  ASSERT_NE(second, first);
  const QSize size = main->size();
  main->resize(size - QSize(240, 160));
  Settle();
  main->resize(size);
  Settle();

  CMdiTabBar& tabs = *main->GetTabManager().GetTabBar();
  ASSERT_TRUE(tabs.isVisible());
  ASSERT_EQ(tabs.count(), 2);
  for (CUniversalFrame* frame : {first, second}) {
    const int index = tabs.currentIndex() == 0 ? 1 : 0;
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
    Settle();
    ASSERT_EQ(ActiveFrame(), frame);
    ExpectEveryPaneShown(kView3DWedges, frame == first ? "tab_first" : "tab_second");
  }
}

// "8 Views": a pane with its wedge filled the layout and gave it back; the
// panes of wedges that did not form show the button face.
TEST_P(ShownPanes, EightViewsShowTheButtonFaceInTheEmptyPanes) {
  ClickButton(1, kIdViewMultiPerspective);
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewMultiPerspective);
  ASSERT_EQ(PaneCount(kViewMultiPerspective), 8u);
  COpenGLView& first = *Pane(kViewMultiPerspective, 0);
  ASSERT_FALSE(first.GetRenderer().IsPaneEmpty());
  DoubleClick(first);
  DoubleClick(first);
  ExpectEveryPaneShown(kViewMultiPerspective, "eight_views");
}

INSTANTIATE_TEST_SUITE_P(Examples, ShownPanes,
                         testing::Values("tunnel_square_three_joints.tkx", "tunnel_horseshoe_rock_bolts.tkx"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).find("square") != std::string::npos ? "Square"
                                                                                             : "Horseshoe";
                         });

}  // namespace
