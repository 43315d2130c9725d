#include <filesystem>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/app_commands.h"
#include "app/developer_tools.h"
#include "app/rollup_commands.h"
#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/version_strings.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/config_folder.h"
#include "platform/file_registry_store.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"
#include "widgets/scripted_modal_runner.h"

namespace fs = std::filesystem;

namespace {

// The developer's switches as an earlier run (or the developer) left them.
void StoreDeveloperMenu(bool on) {
  teskra::platform::FileRegistryStore store(teskra::platform::ConfigFolder());
  CRegistryStoreScope scope(&store);
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\Developer", true));
  ASSERT_TRUE(key.WriteBool("DeveloperMenu", on ? 1 : 0));
}

int StoredFeatures() {
  teskra::platform::FileRegistryStore store(teskra::platform::ConfigFolder());
  CRegistryStoreScope scope(&store);
  CRegistryKey key;
  return key.OpenKey(std::string(kAppRegistryKey) + "\\Developer", false) ? key.ReadInt("DeveloperFeature", -1) : -1;
}

// A program started with the developer menu set as given, in a settings
// folder of its own; the welcome dialog of a start without a model goes at once.
struct DeveloperStart {
  explicit DeveloperStart(bool on) { StoreDeveloperMenu(on); }
  bool Start(const QStringList& arguments) {
    CScopedDialogEnvironment dialogs(nullptr, welcome.AsRunner());
    return app.InitInstance(arguments);
  }
  teskra::platform::TempConfigFolder config;
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app{prompts};
  CScriptedModalRunner welcome;
};

QStringList MenuTitles(const QMenuBar& bar) {
  QStringList titles;
  for (const QAction* action : bar.actions()) titles << action->text();
  return titles;
}

// "DeveloperMenu" puts "&Developer" at the end of the document menu and the
// version and build stamp in the title; without it neither shows.
TEST(DeveloperMenu, FollowsTheSettingInTheMenuAndTheTitle) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    DeveloperStart start(on);
    ASSERT_TRUE(start.Start({QString(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"}));
    QCoreApplication::processEvents();
    CMainFrame* main = start.app.GetMainFrame();
    const QStringList titles = MenuTitles(*main->menuBar());
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.back() == "&Developer", on) << titles.join(",").toStdString();
    // The date and the time of the build as the About box writes them.
    const std::string date = GetBuildDateString().substr(std::string("Build date: ").size());
    const std::string stamp = GetBuildDateTimeString();
    const std::string time = stamp.substr(stamp.size() - std::string("14:05:09").size());
    const std::string expected = on ? "Teskra [" + GetVersionString(true) + ", built " + date + ", " + time + " ] "
                                    : "Teskra";
    // The maximised child window adds " - [its caption]" after it.
    const std::string shown = main->windowTitle().toStdString();
    EXPECT_EQ(shown.substr(0, expected.size()), expected);
    EXPECT_EQ(shown.find("built") != std::string::npos, on) << shown;
  }
}

// Each switch flips its bit, shows it checked while set and keeps the bits
// for the next run; the check of both needs both bits.
TEST(DeveloperMenu, TheWorkInProgressSwitchesFlipTheirBitsAndKeepThem) {
  DeveloperStart start(true);
  ASSERT_TRUE(start.Start({QString(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"}));
  CTeskraApp& app = start.app;
  QCoreApplication::processEvents();
  QMenu* developer = nullptr;
  for (QAction* action : app.GetMainFrame()->menuBar()->actions()) {
    if (action->text() == "&Developer") developer = action->menu();
  }
  ASSERT_NE(developer, nullptr);
  QStringList items;
  for (QAction* action : developer->actions()) items << action->text();
  EXPECT_EQ(items, (QStringList{"Work In Progress - Developer WS", "Work In Progress - All Developers", "", "&File",
                                "Coming Soon", "&OpenGL"}));
  QStringList drawing_aids;
  for (QAction* action : developer->actions().back()->menu()->actions()) drawing_aids << action->text();
  EXPECT_EQ(drawing_aids, (QStringList{"Wedge Centroids", "Shrink Polygons", "Normals"}));
  // The work in progress waits under "Coming Soon": "&Lighting Options...",
  // offered on a developer work station only.
  const qsizetype coming_at = items.indexOf("Coming Soon");
  ASSERT_GE(coming_at, 0);
  QMenu* coming = developer->actions().at(coming_at)->menu();
  ASSERT_NE(coming, nullptr);
  ASSERT_EQ(coming->actions().size(), 1);
  QAction* lighting = coming->actions().front();
  EXPECT_EQ(lighting->data().toInt(), kIdLightingOptions);

  const CCommandTable& commands = app.GetRegistry().Commands();
  const struct {
    int id;
    int features;
    bool work_station_checked;
    bool all_checked;
  } steps[] = {
      {kIdDeveloperWorkStation, 1, true, false},
      {kIdDeveloperAll, 3, true, true},
      {kIdDeveloperWorkStation, 2, false, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.features);
    commands.GetAction(step.id)->trigger();
    emit developer->aboutToShow();
    EXPECT_EQ(StoredFeatures(), step.features);
    EXPECT_EQ(commands.GetAction(kIdDeveloperWorkStation)->isChecked(), step.work_station_checked);
    EXPECT_EQ(commands.GetAction(kIdDeveloperAll)->isChecked(), step.all_checked);
    EXPECT_EQ(app.IsDeveloperFeatureOn(kDeveloperWorkStationBit | kDeveloperAllBit), step.features == 3);
    emit coming->aboutToShow();
    const bool work_station = (step.features & kDeveloperWorkStationBit) != 0;
    EXPECT_EQ(lighting->isEnabled(), work_station);
    EXPECT_EQ(lighting->text(), work_station ? "&Lighting Options..." : "Under Development");
  }
}

// With the developer menu on, a new model starts from "debug_file.TKX"
// beside the program file (not in the data folder); without it, empty.
TEST(DeveloperMenu, ANewModelStartsFromTheDebugFileBesideTheProgram) {
  const fs::path debug_file = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "debug_file.TKX";
  fs::copy_file(fs::path(TESKRA_SOURCE_DIR) / "examples" / "tunnel_square_three_joints.tkx", debug_file,
                fs::copy_options::overwrite_existing);
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    DeveloperStart start(on);
    ASSERT_TRUE(start.Start({}));
    ASSERT_EQ(start.app.GetDocumentHost().GetDocuments().size(), 1u);
    const CTeskraDoc& document = *start.app.GetDocumentHost().GetDocuments().front();
    EXPECT_EQ(document.HasOpeningSection(), on);
    EXPECT_EQ(document.GetTitle(), "Untitled");
  }
  fs::remove(debug_file);
}

}  // namespace
