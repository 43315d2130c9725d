// A page the desktop does not take once left a click without any answer;
// the user now reads which page it was and which program is missing.
#include <gtest/gtest.h>

#include "platform/page_hand_over.h"
#include "platform/recording_prompts.h"
#include "platform/shell.h"

namespace teskra::platform {
namespace {

TEST(PageHandOver, APageNobodyTakesIsNamedWithTheMissingProgram) {
  const struct {
    const char* name;
    bool taken;
  } rows[] = {{"taken", true}, {"refused", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingShell shell;
    shell.succeed = row.taken;
    RecordingPrompts prompts;
    const std::string page = "https://example.org/teskra/history.html";
    EXPECT_EQ(HandOverPage(shell, prompts, page, "the update history"), row.taken);
    EXPECT_EQ(shell.opened_urls, std::vector<std::string>{page});
    if (row.taken) {
      EXPECT_TRUE(prompts.MessageTexts().empty());
    } else {
      EXPECT_EQ(prompts.MessageTexts(),
                std::vector<std::string>{"Showing the update history " + page +
                                         " needs the desktop's program for opening pages, files and addresses "
                                         "(xdg-open), which was not found."});
    }
  }
}

}  // namespace
}  // namespace teskra::platform
