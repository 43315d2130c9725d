#include <optional>
#include <string>
#include <vector>

#include <QDir>

#include <gtest/gtest.h>

#include "app/shell_launcher.h"
#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "platform/shell.h"
#include "tests/platform/temp_folder.h"

namespace {

using Started = teskra::platform::RecordingShell::Started;

TEST(ShellLauncher, OpensTheDocumentsFileOrFolderFromAnArgumentList) {
  const struct {
    const char* name;
    const char* word;
    const char* path;  // null: no document
    const char* editor;
    bool acts;
    std::vector<std::string> urls;
    std::vector<Started> started;
  } rows[] = {
      {"notepad with an extension", "notepad dxf", "/m/a.tkx", nullptr, true, {"file:///m/a.dxf"}, {}},
      {"wordpad in the user's editor", "WordPad", "/m/a.tkx", "code --wait", true, {}, {{"code", {"--wait", "/m/a.tkx"}}}},
      {"a quote stays one argument", "write", "/m/q\"x/a b.tkx", "vi", true, {}, {{"vi", {"/m/q\"x/a b.tkx"}}}},
      {"explorer", "Explorer", "/m/a.tkx", nullptr, true, {"file:///m"}, {}},
      {"folder", "folder", "/m/a.tkx", nullptr, true, {"file:///m"}, {}},
      {"folder without a path", "folder", "", nullptr, false, {}, {}},
      {"explorer without a path", "explorer", "", nullptr, true,
       {"file://" + QDir::homePath().toStdString()}, {}},
      {"editor without a path", "notepad", "", nullptr, false, {}, {}},
      {"no document", "notepad", nullptr, nullptr, false, {}, {}},
      {"another word", "notes", "/m/a.tkx", nullptr, false, {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    teskra::platform::ScopedEnv visual("VISUAL", std::nullopt);
    teskra::platform::ScopedEnv editor("EDITOR", row.editor ? std::optional<std::string>(row.editor) : std::nullopt);
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    if (row.path != nullptr) document.SetPathName(row.path);
    teskra::platform::RecordingShell shell;
    CShellLauncher launcher(row.path != nullptr ? &document : nullptr, row.word, shell);
    EXPECT_EQ(launcher.OpenInEditor() || launcher.OpenFolder(), row.acts);
    EXPECT_EQ(shell.opened_urls, row.urls);
    EXPECT_EQ(shell.started, row.started);
  }
}

}  // namespace
