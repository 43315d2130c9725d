// The support mailbox's links, in Help > Technical Support... and in Help >
// About: a click on a machine whose desktop takes no address once did nothing
// visible (the About box opened its link past the program's shell); the user
// now reads the address and the program that is missing.
#include <gtest/gtest.h>

#include "dialogs/technical_support_dialog.h"
#include "tests/app/started_program.h"
#include "tests/app/without_desktop_programs.h"
#include "tests/dialogs/support_link_clicks.h"

namespace {

class SupportLinkFrameTest : public StartedProgramTest {};

TEST_F(SupportLinkFrameTest, TheEMailLinkWithoutTheDesktopsProgramNamesTheAddress) {
  const struct {
    const char* item;
    void (*click_and_close)(QDialog&);
  } links[] = {
      {"&Technical Support...", ClickSupportLinkAndClose},
      {"&About Teskra...", ClickAboutMailLinkAndClose},
  };
  const WithoutDesktopPrograms no_desktop;
  for (const auto& link : links) {
    SCOPED_TRACE(link.item);
    const std::size_t before = prompts.MessageTexts().size();
    dialogs.Then(link.click_and_close);
    ASSERT_TRUE(ChooseFromMenu("&Help", link.item));
    ASSERT_TRUE(dialogs.AllStepsUsed());
    const std::vector<std::string> messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), before + 1);
    EXPECT_NE(messages.back().find(std::string("Writing to ") + CTechnicalSupportDialog::kSupportAddress),
              std::string::npos)
        << messages.back();
    EXPECT_NE(messages.back().find("(xdg-open)"), std::string::npos) << messages.back();
  }
}

}  // namespace
