// The stereonet view in the program's real main window, as a user opens it
// on the square example: the net on screen and its context menu's command
// routed back to the view.

#include <memory>

#include <QAction>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "app/app_commands.h"
#include "app/app_document_host.h"
#include "app/main_frame.h"
#include "app/universal_frame.h"
#include "platform_qt/qt_colour.h"
#include "tests/views/planes_view_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "view3d/view3d_registration.h"
#include "widgets/dialog_environment.h"

namespace {

class PlanesMainFrameTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    RegisterAppCommands(registry);
    RegisterView3D(registry);
    RegisterViews(registry);
    main = std::make_unique<CMainFrame>(registry, prompts);
    main->resize(1000, 800);
    app_host.SetMainFrame(main.get());
    document = &app_host.AddDocument();
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    document->SetViewKindToCreate(kViewStereonet);
    auto* frame = new CUniversalFrame(app_host, registry.ViewKinds(), *document, main.get());
    main->GetMdiArea()->addSubWindow(frame);
    ASSERT_TRUE(frame->CreateClient(false));
    main->show();
    frame->showMaximized();
    QCoreApplication::processEvents();
    view = dynamic_cast<CPlanesView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    app_host.SetMainFrame(nullptr);
    main.reset();
    DocumentTest::TearDown();
  }

  teskra::platform::RecordingPrompts prompts;
  CScopedDialogEnvironment environment{&prompts};
  CAppDocumentHost app_host{prompts};
  CAppRegistry registry;
  std::unique_ptr<CMainFrame> main;
  CTeskraDoc* document = nullptr;
  CPlanesView* view = nullptr;
};

// File > Export reaches the active view's exports: the stereonet answers the
// 2D DXF and the image but not the 3D DXF, and Export 2D DXF... runs its
// save prompt.
TEST_F(PlanesMainFrameTest, FileMenuOffersTheViewsExports) {
  const auto sub_menu = [](const QList<QAction*>& actions, const QString& title) -> QMenu* {
    for (QAction* action : actions)
      if (action->text() == title) return action->menu();
    return nullptr;
  };
  QMenu* file = sub_menu(main->menuBar()->actions(), "&File");
  ASSERT_NE(file, nullptr);
  QMenu* exports = sub_menu(file->actions(), "&Export");
  ASSERT_NE(exports, nullptr);
  QAction* dxf = nullptr;
  QAction* dxf_3d = nullptr;
  QAction* image = nullptr;
  for (QAction* action : exports->actions()) {
    if (action->text() == "Export 2D &DXF...") dxf = action;
    if (action->text() == "Export 3D D&XF...") dxf_3d = action;
    if (action->text() == "Export &Image...") image = action;
  }
  ASSERT_NE(dxf, nullptr);
  ASSERT_NE(dxf_3d, nullptr);
  ASSERT_NE(image, nullptr);
  emit exports->aboutToShow();
  EXPECT_TRUE(dxf->isEnabled());
  EXPECT_TRUE(image->isEnabled());
  EXPECT_FALSE(dxf_3d->isEnabled()) << "the stereonet has no 3D drawing to export";
  teskra::platform::RecordingPrompts& dialogs = prompts;
  dialogs.AnswerFile(std::nullopt);
  dxf->trigger();
  ASSERT_EQ(dialogs.records().size(), 1u);
  EXPECT_EQ(dialogs.records().front().kind, teskra::platform::PromptRecord::Kind::SaveFile)
      << "the DXF export asked where to save";
}

// The view fills its window with the net: joint A's dip vector (trend 180,
// plunge 45) in A's colour on the equal-angle net of radius 0.4 x the
// shorter side; "Show Unused Joints" chosen from the right button's popup
// reaches the view through the main window and switches the option.
TEST_F(PlanesMainFrameTest, ShowsTheNetAndRoutesItsPopupCommand) {
  ASSERT_EQ(document->GetDisplayOptions().GetStereonetProjection(), kStereonetEqualAngle);
  const QImage picture = GrabPicture(*view, "planes_view_main_frame.png");
  const QSize size = picture.size();
  const QPointF centre(size.width() / 2, size.height() / 2);
  const double radius = 0.4 * std::min(size.width(), size.height());
  EXPECT_TRUE(ColourNear(picture, EqualAnglePixel(centre, radius, 180, 45),
                         ToQColor(document->GetDisplayOptions().GetJointColour(0))));
  EXPECT_EQ(view->GetTitle(), "Stereonet");

  const int before = document->GetDisplayOptions().m_stereo_unused_joints;
  QStringList shown;
  view->SetMenuRunner([&shown](QMenu& menu, const QPoint&) -> QAction* {
    QAction* chosen = nullptr;
    for (QAction* action : menu.actions()) {
      shown << action->text();
      if (action->text() == "Show Unused Joints") chosen = action;
    }
    if (chosen != nullptr) chosen->trigger();
    return chosen;
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), view->mapToGlobal(QPoint(50, 50)));
  QCoreApplication::sendEvent(view, &event);
  EXPECT_TRUE(shown.contains("&Input Data...")) << shown.join("|").toStdString();
  EXPECT_EQ(document->GetDisplayOptions().m_stereo_unused_joints, before != 0 ? 0 : 1);
}

}  // namespace
