// Help > Technical Support...: a click on the e-mail link on a machine whose
// desktop takes no address once did nothing visible; the user now reads the
// address and the program that is missing.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "dialogs/technical_support_dialog.h"
#include "tests/app/started_program.h"
#include "tests/app/without_desktop_programs.h"

namespace {

class SupportLinkFrameTest : public StartedProgramTest {};

// The middle of the address in the contact line, where a user clicks.
QPoint AddressPoint(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  const QString address = CTechnicalSupportDialog::kSupportAddress;
  const int before = metrics.horizontalAdvance(label.text().section('<', 0, 0));
  return {label.contentsRect().left() + before + metrics.horizontalAdvance(address) / 2,
          label.contentsRect().center().y()};
}

TEST_F(SupportLinkFrameTest, TheEMailLinkWithoutTheDesktopsProgramNamesTheAddress) {
  const WithoutDesktopPrograms no_desktop;
  dialogs.Then([](QDialog& shown) {
    auto& dialog = dynamic_cast<CTechnicalSupportDialog&>(shown);
    QLabel& link = *dialog.ContactLink();
    ASSERT_TRUE(link.isVisible());
    QTest::mouseClick(&link, Qt::LeftButton, {}, AddressPoint(link));
    dialog.accept();
  });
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
