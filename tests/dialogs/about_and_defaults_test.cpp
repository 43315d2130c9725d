#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/about_dialog.h"
#include "dialogs/set_defaults_dialog.h"
#include "dialogs/technical_support_dialog.h"
#include "platform/recording_prompts.h"
#include "platform/shell.h"
#include "tests/dialogs/support_link_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

// Set Defaults asked for a dialog shows that dialog's title in its caption
// only; a text given by its caller shows in the caption and in the dialog.
// OK reads the choice; Cancel never restores, whatever was chosen.
TEST(SetDefaultsDialog, CaptionTextAndChoiceFollowTheCallerAndTheButtons) {
  QWidget input_data;
  input_data.setWindowTitle("Input Data");
  const struct {
    const char* name;
    const QWidget* source;
    const char* text;  // the caller's, or null
    bool choose_restore;
    bool ok;
    const char* caption;
    const char* shown;
    bool restore;
  } rows[] = {
      {"for Input Data, keep", &input_data, nullptr, false, true, "Set Defaults for Input Data", "", false},
      {"for Input Data, restore", &input_data, nullptr, true, true, "Set Defaults for Input Data", "", true},
      {"caller's text", &input_data, "Page Setup Defaults", true, true, "Page Setup Defaults", "Page Setup Defaults",
       true},
      {"cancelled", &input_data, nullptr, true, false, "Set Defaults for Input Data", "", false},
      {"no source", nullptr, nullptr, false, true, "", "", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CScriptedModalRunner runner;
    CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
    CSetDefaultsDialog dialog(nullptr, row.source);
    if (row.text != nullptr) dialog.SetText(row.text);
    runner.Then([&](QDialog&) {
      EXPECT_EQ(dialog.windowTitle(), row.caption);
      EXPECT_EQ(dialog.TextLabel()->text(), row.shown);
      EXPECT_TRUE(dialog.MakeDefaultButton()->isChecked());
      EXPECT_EQ(dialog.MakeDefaultButton()->text(), "Make current settings the default");
      EXPECT_EQ(dialog.RestoreButton()->text(), "Restore original program defaults");
      if (row.choose_restore) QTest::mouseClick(dialog.RestoreButton(), Qt::LeftButton);
      QTest::mouseClick(row.ok ? dialog.OkButton() : dialog.CancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(RunModal(dialog), row.ok ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(dialog.GetRestoreDefaults(), row.restore);
    EXPECT_EQ(dialog.GetTemplateId(), 10029);
  }
}

// The About box shows the texts it was given, links the web site and the
// support mailbox the Technical Support dialog writes to, and paints the
// program's icon 13 pixels in from the top left corner. Without a web site
// the line is left out instead of showing a caption with nothing after it.
TEST(AboutDialog, ShowsTheTextsTheLinksAndTheIcon) {
  QPixmap icon(32, 32);
  icon.fill(QColor(200, 30, 30));
  teskra::platform::RecordingShell shell;
  CAboutDialog about(shell);
  about.SetVersionText("Version: 3.009");
  about.SetBuildText("Build date: Sep  3 2005 14:05:09");
  about.SetCopyrightText("Copyright \u00a9 1993-2005 Stravik");
  about.SetIcon(icon);
  about.SetWebAddress("https://stravik.example");
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_EQ(about.windowTitle(), "About Teskra");
  EXPECT_EQ(about.VersionLabel()->text(), "Version: 3.009");
  EXPECT_EQ(about.BuildLabel()->text(), "Build date: Sep  3 2005 14:05:09");
  EXPECT_EQ(about.CopyrightLabel()->text(), "Copyright \u00a9 1993-2005 Stravik");
  EXPECT_TRUE(about.WebLink()->text().contains("href=\"https://stravik.example\""));
  const QString mailbox = CTechnicalSupportDialog::kSupportAddress;
  EXPECT_FALSE(mailbox.isEmpty());
  EXPECT_TRUE(about.MailLink()->text().contains("href=\"mailto:" + mailbox + "\""));
  EXPECT_TRUE(about.MailLink()->text().contains(">" + mailbox + "<"));
  EXPECT_TRUE(about.WebLine()->isVisible());

  const QImage picture = GrabPicture(about, "about_dialog.png");
  EXPECT_TRUE(NearColour(picture.pixelColor(13, 13), QColor(200, 30, 30)));
  EXPECT_TRUE(NearColour(picture.pixelColor(13 + 31, 13 + 31), QColor(200, 30, 30)));
  EXPECT_FALSE(NearColour(picture.pixelColor(13 + 33, 13 + 16), QColor(200, 30, 30)));
  EXPECT_FALSE(NearColour(picture.pixelColor(11, 13), QColor(200, 30, 30)));
  // The texts stand right of the icon, clear of it.
  EXPECT_GT(about.VersionLabel()->mapTo(&about, QPoint(0, 0)).x(), 13 + 32);

  // An empty address leaves the line out, caption and all.
  about.SetWebAddress("");
  EXPECT_TRUE(about.WebLink()->text().isEmpty());
  EXPECT_FALSE(about.WebLine()->isVisible());
  EXPECT_TRUE(about.MailLink()->isVisible());
  QTest::mouseClick(about.OkButton(), Qt::LeftButton);
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

// The About box's links once opened themselves, past the program's shell:
// on a desktop without a mail program the click on the mailbox showed
// nothing, while the same address in Technical Support said why. Each link
// clicked now goes to the shell, and what the desktop answers is told in the
// words of Technical Support's link and of Help > Home Page.
TEST(AboutDialog, EachLinkGoesToTheShellWhichNamesARefusal) {
  using teskra::platform::StartOutcome;
  const QString home = "https://stravik.example/teskra";
  const QString mailbox = CTechnicalSupportDialog::kSupportAddress;
  const std::string mail_purpose = CTechnicalSupportDialog::SupportMailNotice().purpose;
  const std::string page_purpose = "Showing the home page " + home.toStdString();
  const struct {
    const char* name;
    bool web;  // the web site's link, else the mailbox's
    StartOutcome outcome;
    std::string opened;
    std::vector<std::string> messages;
  } rows[] = {
      {"mail, no mail program", false, StartOutcome::EndedWith(3), "mailto:" + mailbox.toStdString(),
       {mail_purpose + ": the desktop has no program for it."}},
      {"mail, failed", false, StartOutcome::EndedWith(4), "mailto:" + mailbox.toStdString(),
       {mail_purpose + " failed (status 4)."}},
      {"mail, taken", false, StartOutcome::EndedWith(0), "mailto:" + mailbox.toStdString(), {}},
      {"web, no browser", true, StartOutcome::EndedWith(3), home.toStdString(),
       {page_purpose + ": the desktop has no program for it."}},
      {"web, still running", true, StartOutcome{}, home.toStdString(), {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    teskra::platform::RecordingShell shell;
    shell.outcomes = {row.outcome};
    teskra::platform::RecordingPrompts prompts;
    CScopedDialogEnvironment environment(&prompts, {});
    CAboutDialog about(shell);
    about.SetWebAddress(home);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    ClickLinkText(row.web ? *about.WebLink() : *about.MailLink(), row.web ? home : mailbox);
    EXPECT_EQ(shell.opened_urls, std::vector<std::string>{row.opened});
    EXPECT_EQ(prompts.MessageTexts(), row.messages);
    EXPECT_TRUE(about.isVisible()) << "a link leaves the box open";
  }
}

}  // namespace
