#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/config_folder.h"
#include "platform/file_registry_store.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"

namespace {

QString Example(const char* name) { return QString(TESKRA_SOURCE_DIR) + "/examples/" + name; }

// The preference as a user's earlier run left it in the settings folder
// (each test has a settings folder of its own).
void StoreInitialView(const std::string& title) {
  teskra::platform::FileRegistryStore store(teskra::platform::ConfigFolder());
  CRegistryStoreScope scope(&store);
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\Preferences", true));
  ASSERT_TRUE(key.WriteString("InitialView", title));
}

// teskra examples/tunnel_square_three_joints.tkx, with the first window of a
// document set to the opening section: one maximised child window on that
// view, and closing it closes the document.
TEST(TeskraStartUp, TheModelOfTheCommandLineOpensInOneMaximisedWindowOfTheInitialView) {
  teskra::platform::TempConfigFolder config;
  StoreInitialView("Opening Section");
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example("tunnel_square_three_joints.tkx")}));
  CMainFrame* main = app.GetMainFrame();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  const QList<QMdiSubWindow*> frames = main->GetMdiArea()->subWindowList();
  ASSERT_EQ(frames.size(), 1);
  auto* frame = dynamic_cast<CUniversalFrame*>(frames.front());
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_EQ(frame->GetViewKind(), 115);
  EXPECT_EQ(frame->windowTitle().toStdString(), "tunnel_square_three_joints.tkx - Opening Section");
  EXPECT_TRUE(prompts.records().empty());
  QTest::qWait(50);
  const QImage window = main->grab().toImage();
  window.save("teskra_square_example_window.png");
  // The child fills the MDI area: a pixel below its middle (where the
  // placeholder writes its title) is the view's, not the area's grey.
  const QPoint middle = frame->mapTo(main, frame->rect().center() + QPoint(0, 40));
  EXPECT_EQ(window.pixelColor(middle), QColor(Qt::white));

  frame->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(app.GetDocumentHost().GetDocuments().empty());
  EXPECT_TRUE(main->GetMdiArea()->subWindowList().isEmpty());
}

// The preference names the first window's kind by its title; a text that
// is no title keeps the 3D wedge view, and a new model, which has no
// section yet, opens on the opening section whatever the preference says.
TEST(TeskraStartUp, TheFirstWindowShowsThePreferredKindTheModelAllows) {
  struct Row {
    const char* preference;
    bool new_model;
    int kind;
    const char* caption;
  };
  const Row rows[] = {
      {"Stereonet", false, 111, "tunnel_square_three_joints.tkx - Stereonet"},
      {"no such view", false, 120, "tunnel_square_three_joints.tkx - 3D Wedge View"},
      {"8 Views", false, 120, "tunnel_square_three_joints.tkx - 3D Wedge View"},
      {"Multi Perspective", false, 118, "tunnel_square_three_joints.tkx - Multi Perspective"},
      {"3D Wedge View", true, 115, "Untitled - Opening Section"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.preference);
    teskra::platform::TempConfigFolder config;
    StoreInitialView(row.preference);
    teskra::platform::RecordingPrompts prompts;
    CTeskraApp app(prompts);
    const QStringList arguments =
        row.new_model ? QStringList{} : QStringList{Example("tunnel_square_three_joints.tkx")};
    ASSERT_TRUE(app.InitInstance(arguments));
    const QList<QMdiSubWindow*> frames = app.GetMainFrame()->GetMdiArea()->subWindowList();
    ASSERT_EQ(frames.size(), 1);
    auto* frame = dynamic_cast<CUniversalFrame*>(frames.front());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetViewKind(), row.kind);
    EXPECT_EQ(frame->windowTitle().toStdString(), row.caption);
  }
}

}  // namespace
