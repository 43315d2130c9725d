// A page the desktop does not take once left a click without any answer:
// first when its hand-over program was missing, then when the program ran but
// found nothing to show the page with (xdg-open's status 3) or failed. The
// user now reads which page it was and what went wrong; a page taken, or a
// browser still running, shows nothing.
#include <gtest/gtest.h>

#include "platform/desktop_program_message.h"
#include "platform/page_hand_over.h"
#include "platform/recording_prompts.h"
#include "platform/shell.h"

namespace teskra::platform {
namespace {

const std::string kPage = "https://example.org/teskra/history.html";
const std::string kPurpose = "Showing the update history " + kPage;

TEST(PageHandOver, TellsWhatBecameOfThePage) {
  const struct {
    const char* name;
    StartOutcome outcome;
    std::string message;  // "" for none
  } rows[] = {
      {"taken", StartOutcome::EndedWith(0), ""},
      {"browser still running", StartOutcome{}, ""},
      {"no hand-over program",
       StartOutcome::NotStarted(),
       kPurpose + " needs the desktop's program for opening pages, files and addresses (xdg-open), which was not found."},
      {"no program for the page", StartOutcome::EndedWith(3), kPurpose + ": the desktop has no program for it."},
      {"hand-over failed", StartOutcome::EndedWith(4), kPurpose + " failed (status 4)."},
      {"ended by a signal", StartOutcome::EndedWith(143), kPurpose + " failed (status 143)."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingShell shell;
    shell.outcomes = {row.outcome};
    RecordingPrompts prompts;
    HandOverPage(shell, prompts, kPage, "the update history");
    EXPECT_EQ(shell.opened_urls, std::vector<std::string>{kPage});
    EXPECT_TRUE(shell.outcomes.empty());
    const std::vector<std::string> expected =
        row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message};
    EXPECT_EQ(prompts.MessageTexts(), expected);
    if (!row.message.empty()) {
      EXPECT_EQ(prompts.records().front().message.icon, MessageIcon::Error);
    }
  }
}

// Status 3 says "no program for it" only from the desktop's hand-over
// programs; a program of the user's (an editor) that ends with 3 failed.
// A caller's own words for a program that cannot start replace the
// hand-over program's.
TEST(PageHandOver, OnlyTheDesktopsProgramsSayTheyHaveNoProgram) {
  HandOverNotice editor;
  editor.purpose = "Opening a.tkx in vi";
  editor.not_started = "vi could not be started.";
  editor.desktop_program = false;
  EXPECT_EQ(HandOverOutcomeMessage(editor, StartOutcome::EndedWith(3)), "Opening a.tkx in vi failed (status 3).");
  EXPECT_EQ(HandOverOutcomeMessage(editor, StartOutcome::NotStarted()), "vi could not be started.");
  EXPECT_EQ(HandOverOutcomeMessage(editor, StartOutcome::EndedWith(0)), std::nullopt);
  EXPECT_EQ(HandOverOutcomeMessage(editor, StartOutcome{}), std::nullopt);
}

}  // namespace
}  // namespace teskra::platform
