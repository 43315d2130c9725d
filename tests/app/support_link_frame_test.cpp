// Help > Technical Support...: a click on the e-mail link on a machine whose
// desktop takes no address once did nothing visible; the user now reads the
// address and the program that is missing.
#include <gtest/gtest.h>

#include "dialogs/technical_support_dialog.h"
#include "tests/app/started_program.h"
#include "tests/app/without_desktop_programs.h"
#include "tests/dialogs/support_link_clicks.h"

namespace {

class SupportLinkFrameTest : public StartedProgramTest {};

TEST_F(SupportLinkFrameTest, TheEMailLinkWithoutTheDesktopsProgramNamesTheAddress) {
  const WithoutDesktopPrograms no_desktop;
  dialogs.Then(ClickSupportLinkAndClose);
  ASSERT_TRUE(ChooseFromMenu("&Help", "&Technical Support..."));
  ASSERT_TRUE(dialogs.AllStepsUsed());
  const std::vector<std::string> messages = prompts.MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages.front().find(std::string("Writing to ") + CTechnicalSupportDialog::kSupportAddress),
            std::string::npos)
      << messages.front();
  EXPECT_NE(messages.front().find("(xdg-open)"), std::string::npos) << messages.front();
}

}  // namespace
