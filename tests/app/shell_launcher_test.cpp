/*
 * Runs a shell launcher on typed words such as "notepad dxf" or "explorer" and compares what it
 * asked the shell to open or start, and what it told the user, with tables of expected results.
 * Each row builds its own fixture, which fixes the editor variables and the document's path before
 * the launcher is made, so the outcome doesn't depend on the machine's own settings. The first
 * table covers which words act and on what target; the second feeds the recording shell an outcome
 * and checks the resulting message.
 */
#include <optional>
#include <string>
#include <vector>

#include <QDir>

#include <gtest/gtest.h>

#include "app/shell_launcher.h"
#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "platform/recording_prompts.h"
#include "platform/shell.h"
#include "tests/platform/temp_folder.h"

namespace {

using Started = teskra::platform::RecordingShell::Started;

// A document at `path` (none when null, no path when empty) with $EDITOR set
// to `editor` (unset when null) and $VISUAL unset, a shell that records and
// prompts that record.
struct LauncherCase {
  LauncherCase(const char* path, const char* editor_command)
      : editor("EDITOR", editor_command ? std::optional<std::string>(editor_command) : std::nullopt) {
    // A null path only leaves the document unnamed here; the object exists either way, and
    // has_document decides whether Run hands it to the launcher.
    if (path != nullptr) document.SetPathName(path);
    has_document = path != nullptr;
  }
  bool Run(const char* word) {
    CShellLauncher launcher(has_document ? &document : nullptr, word, shell, prompts);
    // The folder is tried only when the editor call returns false, so a word that opened an editor
    // can't also open a folder. False from both means the word was not acted on.
    return launcher.OpenInEditor() || launcher.OpenFolder();
  }

  // Unset so that a $VISUAL on the machine running the test can't take part in choosing the
  // editor.
  teskra::platform::ScopedEnv visual{"VISUAL", std::nullopt};
  teskra::platform::ScopedEnv editor;
  // Must stay above document, whose initializer takes it by reference; members are built in this
  // order and destroyed in reverse.
  CHeadlessDocumentHost host;
  CTeskraDoc document{host};
  bool has_document = false;
  teskra::platform::RecordingShell shell;
  teskra::platform::RecordingPrompts prompts;
};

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
    LauncherCase run(row.path, row.editor);
    EXPECT_EQ(run.Run(row.word), row.acts);
    EXPECT_EQ(run.shell.opened_urls, row.urls);
    EXPECT_EQ(run.shell.started, row.started);
    // Rows that decline are silent too: the false result is their only sign.
    EXPECT_TRUE(run.prompts.MessageTexts().empty());
  }
}

// An editor or folder typed on the prompt line once went to the desktop
// without a word when nothing took it. The desktop's program saying it has
// none for the file (status 3) is told as such; the user's own editor's 3 is
// a failure like any other status.
TEST(ShellLauncher, TellsWhatTheDesktopOrTheEditorRefused) {
  using teskra::platform::StartOutcome;
  const struct {
    const char* name;
    const char* word;
    const char* editor;
    StartOutcome outcome;
    std::string message;
  } rows[] = {
      {"folder the desktop has no program for", "explorer", nullptr, StartOutcome::EndedWith(3),
       "Showing the folder /m: the desktop has no program for it."},
      {"file the desktop failed to open", "notepad dxf", nullptr, StartOutcome::EndedWith(4),
       "Opening /m/a.dxf failed (status 4)."},
      {"no hand-over program", "notepad", nullptr, StartOutcome::NotStarted(),
       "Opening /m/a.tkx needs the desktop's program for opening pages, files and addresses (xdg-open), which was "
       "not found."},
      {"editor ending with 3", "notepad", "vi -n", StartOutcome::EndedWith(3), "Opening /m/a.tkx in vi failed (status 3)."},
      {"editor that cannot start", "write", "vi", StartOutcome::NotStarted(),
       "Opening /m/a.tkx in vi failed: the editor vi (from $VISUAL or $EDITOR) could not be started."},
      {"editor still running", "write", "vi", StartOutcome{}, ""},
      {"folder shown", "folder", nullptr, StartOutcome::EndedWith(0), ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    LauncherCase run("/m/a.tkx", row.editor);
    run.shell.outcomes = {row.outcome};
    // True even for the failing outcomes: the result says the word was acted on, and the failure
    // shows only in the message.
    EXPECT_TRUE(run.Run(row.word));
    EXPECT_TRUE(run.shell.outcomes.empty()) << "one start";
    // An empty message in the row stands for no message at all, not for one with empty text.
    const std::vector<std::string> expected =
        row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message};
    EXPECT_EQ(run.prompts.MessageTexts(), expected);
  }
}

}  // namespace
