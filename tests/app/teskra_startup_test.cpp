#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCheckBox>
#include <QTest>
#include <QUrl>

#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/config_folder.h"
#include "platform/file_registry_store.h"
#include "platform/recording_prompts.h"
#include "platform/shell.h"
#include "tests/app/initial_view_preference.h"
#include "tests/platform/temp_folder.h"
#include "app/splash_window.h"
#include "dialogs/welcome_dialog.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

QString Example(const char* name) { return QString(TESKRA_SOURCE_DIR) + "/examples/" + name; }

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
    CScriptedModalRunner welcome;
    CScopedDialogEnvironment dialogs(nullptr, welcome.AsRunner());
    ASSERT_TRUE(app.InitInstance(arguments));
    const QList<QMdiSubWindow*> frames = app.GetMainFrame()->GetMdiArea()->subWindowList();
    ASSERT_EQ(frames.size(), 1);
    auto* frame = dynamic_cast<CUniversalFrame*>(frames.front());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetViewKind(), row.kind);
    EXPECT_EQ(frame->windowTitle().toStdString(), row.caption);
  }
}

// A start that the user can see: a fresh profile without a model gets the
// welcome dialog and a maximised window, no splash; its tick and "Watch the
// Movie" open the Getting Started movie and decline the dialog for good.
// The next start without a model shows the splash instead (until a click
// on it), and a start with a model neither.
TEST(TeskraStartUp, WelcomeDialogFirstThenTheSplashAndWithAModelNeither) {
  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder data;
  std::filesystem::create_directories(data.path() / "WebHelp");
  {
    SCOPED_TRACE("fresh profile, no model");
    teskra::platform::RecordingPrompts prompts;
    teskra::platform::RecordingShell shell;
    CTeskraApp app(prompts);
    app.GetDocumentHost().SetProgramFolder(data.path().string());
    app.SetShell(shell);
    CScriptedModalRunner runner;
    runner.Then([](QDialog& dialog) {
      auto& welcome = static_cast<CWelcomeDialog&>(dialog);
      QTest::mouseClick(welcome.DoNotShowBox(), Qt::LeftButton);
      QTest::mouseClick(welcome.MovieButton(), Qt::LeftButton);
    });
    CScopedDialogEnvironment dialogs(nullptr, runner.AsRunner());
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(runner.titles(), QStringList{"Welcome to Teskra 3.0"});
    EXPECT_EQ(app.GetSplash(), nullptr);
    EXPECT_TRUE(app.GetMainFrame()->isMaximized());
    ASSERT_EQ(shell.opened_urls.size(), 1u);
    EXPECT_TRUE(QUrl(QString::fromStdString(shell.opened_urls.front()))
                    .toLocalFile()
                    .endsWith("WebHelp/Teskra/Movie__Getting_Started.htm"));
  }
  {
    SCOPED_TRACE("declined, no model");
    teskra::platform::RecordingPrompts prompts;
    CTeskraApp app(prompts);
    CScriptedModalRunner runner;
    CScopedDialogEnvironment dialogs(nullptr, runner.AsRunner());
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_TRUE(runner.titles().isEmpty());
    CSplashWindow* splash = app.GetSplash();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    EXPECT_EQ(splash->size(), QSize(480, 300));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(splash->geometry().center(), splash->screen()->geometry().center());
    const QImage picture = splash->grab().toImage();
    picture.save("startup_splash.png");
    // The night sky at the top left, the rock block, the orange wedge over
    // the white opening of the tunnel (the picture's own geometry).
    const struct {
      int x, y;
      QColor colour;
    } places[] = {{5, 5, QColor(22, 40, 78)},
                  {40, 200, QColor(118, 112, 104)},
                  {107, 95, QColor(205, 92, 40)},
                  {107, 170, QColor(Qt::white)}};
    for (const auto& place : places) {
      const QColor shown = picture.pixelColor(place.x, place.y);
      EXPECT_LE(std::abs(shown.red() - place.colour.red()) + std::abs(shown.green() - place.colour.green()) +
                    std::abs(shown.blue() - place.colour.blue()),
                12)
          << place.x << "," << place.y << " " << shown.name().toStdString();
    }
    QTest::mouseClick(splash, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.GetSplash(), nullptr);
  }
  {
    SCOPED_TRACE("fresh profile, a model");
    teskra::platform::TempConfigFolder fresh;
    teskra::platform::RecordingPrompts prompts;
    CTeskraApp app(prompts);
    CScriptedModalRunner runner;
    CScopedDialogEnvironment dialogs(nullptr, runner.AsRunner());
    ASSERT_TRUE(app.InitInstance({Example("tunnel_square_three_joints.tkx")}));
    EXPECT_TRUE(runner.titles().isEmpty());
    EXPECT_EQ(app.GetSplash(), nullptr);
  }
}

}  // namespace
