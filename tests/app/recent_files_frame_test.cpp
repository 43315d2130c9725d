// A Recent Files entry whose model no longer opens (deleted since, or
// damaged) said why and stayed first in the list, so that choosing it again
// only repeated the message. It now leaves the list, in the menu and in the
// settings the next run reads; its folder stays under Recent Folders, and the
// other entries stay and open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QMenu>

#include "app/recent_list.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class RecentFilesFrameTest : public StartedProgramTest {
 protected:
  // Recent Files as the user opens it: File, then the submenu.
  QMenu* OpenRecentFiles() {
    QMenu* file = OpenMenuBarMenu(*main, "&File");
    return file == nullptr ? nullptr : OpenSubmenu(*file, "Recent &Files");
  }

  // The model copied into the test's folder and opened, then closed: it is
  // left in the recent lists only.
  fs::path OpenedOnce(const std::string& name) {
    const fs::path path = folder.path() / name;
    fs::copy_file(Example("tunnel_horseshoe_rock_bolts.tkx").toStdString(), path);
    CTeskraDoc* opened = OpenFromFileMenu(path.string());
    EXPECT_NE(opened, nullptr);
    if (opened != nullptr) app.GetDocumentHost().CloseDocument(*opened);
    Settle();
    return path;
  }

  static bool Lists(const std::vector<std::string>& entries, const std::string& entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
  }

  teskra::platform::TempFolder folder;
};

struct Spoiled {
  const char* name;
  void (*spoil)(const fs::path&);
};

const Spoiled kSpoiled[] = {
    {"deleted", [](const fs::path& path) { fs::remove(path); }},
    {"damaged", [](const fs::path& path) { std::ofstream(path, std::ios::trunc) << "not a model\n"; }},
};

TEST_F(RecentFilesFrameTest, AnEntryThatNoLongerOpensLeavesTheList) {
  int file = 0;
  for (const Spoiled& row : kSpoiled) {
    SCOPED_TRACE(row.name);
    const std::string number = std::to_string(++file);
    const fs::path spoiled = OpenedOnce("spoiled" + number + ".tkx");
    const fs::path kept = OpenedOnce("kept" + number + ".tkx");
    row.spoil(spoiled);
    const std::vector<std::string> before = app.GetRecentFiles().Entries();
    ASSERT_EQ(before.at(1), spoiled.string()) << "second, below the model opened after it";
    const std::size_t documents = app.GetDocumentHost().GetDocuments().size();
    prompts = teskra::platform::RecordingPrompts();

    QMenu* recent = OpenRecentFiles();
    ASSERT_NE(recent, nullptr);
    ASSERT_TRUE(ClickMenuItem(*recent, QString::fromStdString("&2 " + spoiled.string())));
    Settle();

    const std::vector<std::string> messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(spoiled.filename().string()), std::string::npos) << messages[0];
    EXPECT_EQ(app.GetDocumentHost().GetDocuments().size(), documents);
    std::vector<std::string> expected = before;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(app.GetRecentFiles().Entries(), expected);
    EXPECT_TRUE(Lists(app.GetRecentFolders().Entries(), folder.path().string() + "/"));

    // The menu offers the rest, in order, and the settings hold the same.
    recent = OpenRecentFiles();
    ASSERT_NE(recent, nullptr);
    QStringList shown;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      shown << QString::fromStdString("&" + std::to_string(i + 1) + " " + expected[i]);
    }
    EXPECT_EQ(MenuItemTexts(*recent), shown);
    while (QWidget* open_menu = QApplication::activePopupWidget()) open_menu->close();
    CRecentList stored = app.GetRecentFiles();
    stored.Read();
    EXPECT_EQ(stored.Entries(), expected);

    // The entry below it moved up and opens.
    recent = OpenRecentFiles();
    ASSERT_NE(recent, nullptr);
    ASSERT_TRUE(ClickMenuItem(*recent, QString::fromStdString("&1 " + kept.string())));
    Settle();
    ASSERT_NE(ActiveFrame(), nullptr);
    EXPECT_EQ(ActiveFrame()->GetDocument().GetPathName(), kept);
    EXPECT_EQ(app.GetRecentFiles().Entries(), expected);
    app.GetDocumentHost().CloseDocument(ActiveFrame()->GetDocument());
    Settle();
  }
}

}  // namespace
