/*
 * Checks the technical support dialog's report, the reading of build dates and kernel releases,
 * and the two ways the report leaves the dialog: the clipboard and the mail link. Each dialog test
 * describes a machine in a CGivenSystem, mostly the complete one from FullSystem with single parts
 * changed or blanked, and hands its address to a dialog. ReportOf does this with fixed program
 * texts and returns the finished report. The dialog gets the system by pointer, so the system has
 * to outlive it. The last test adds a recording shell and recording prompts to follow the mail out
 * of the dialog.
 */
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include "dialogs/technical_support_dialog.h"
#include "platform/recording_clipboard.h"
#include "platform/recording_prompts.h"
#include "platform/shell.h"
#include "tests/dialogs/support_link_clicks.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"

namespace {

// A machine described by the test.
class CGivenSystem : public ISystemInfo {
 public:
  // An empty optional is a part the machine could not tell; an object with nothing set knows
  // nothing at all.
  std::optional<OsInfo> os;
  std::optional<teskra::platform::CpuInfo> cpu;
  std::optional<teskra::platform::MemoryInfo> memory;
  std::optional<ScreenInfo> screen;

  std::optional<OsInfo> GetOs() const override { return os; }
  std::optional<teskra::platform::CpuInfo> GetCpu() const override { return cpu; }
  std::optional<teskra::platform::MemoryInfo> GetMemory() const override { return memory; }
  // The widget is ignored, so the screen reported does not depend on where the window opens.
  std::optional<ScreenInfo> GetScreen(const QWidget*) const override { return screen; }
};

// Returned by value, so a test can change its own copy without touching another's.
CGivenSystem FullSystem() {
  CGivenSystem system;
  OsInfo os{"Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64", 0, 0, 0};
  // Replaces the three zeros above with the numbers read from the release: "6.1.0-18-amd64" gives
  // 6, 1 and 0, which the report shows as its OS version line.
  ReadKernelNumbers(os.kernel, os);
  system.os = os;
  system.cpu = teskra::platform::CpuInfo{2400, "GenuineIntel"};
  // 16 GiB = 16777216 KB; 5 GiB = 5242880 KB; with 2 GiB swap 18874368 KB.
  system.memory = teskra::platform::MemoryInfo{16.0 * (1 << 30), 5.0 * (1 << 30), 18.0 * (1 << 30)};
  system.screen = ScreenInfo{1600, 1200, 24};
  return system;
}

// The dialog ends before the function returns, so a temporary such as FullSystem() may be passed:
// it lives until the whole calling expression is done.
std::string ReportOf(const CGivenSystem& system) {
  CTechnicalSupportDialog dialog;
  dialog.SetProgramName("Teskra");
  dialog.SetVersionText("Version 3.009");
  dialog.SetBuildDate("Sep  3 2005");
  dialog.SetSystemInfo(&system);
  dialog.show();
  return dialog.GetReport();
}

TEST(TechnicalSupport, TheReportNamesProgramSystemMemoryAndScreen) {
  const std::string report = ReportOf(FullSystem());
  const std::string expected_tail =
      "OS: Debian GNU/Linux 12 (bookworm)\r\n"
      "OS Version (Major: 6  Minor: 1 Build: 0)\r\n"
      "Linux 6.1.0-18-amd64\r\n"
      "CPU Speed: 2400 Mhz CPU Vendor: GenuineIntel\r\n"
      "Total Physical Memory:  16777216 KB\r\n"
      "Available Physical Memory:   5242880 KB\r\n"
      "Total Virtual Memory:  18874368 KB\r\n"
      "Screen resolution: 1600 by 1200, at 24 bits per pixel\r\n";
  // Head and tail are compared separately, so text between the build date and the OS line is not
  // pinned here.
  ASSERT_TRUE(report.starts_with("Program: Teskra\r\nVersion 3.009\r\nBuild Date: ")) << report;
  // Must come before the subtraction below: the sizes are unsigned, so a report shorter than the
  // tail would wrap to a huge offset and substr would throw.
  ASSERT_GE(report.size(), expected_tail.size());
  EXPECT_EQ(report.substr(report.size() - expected_tail.size()), expected_tail);
  // The compiler's "Sep  3 2005" with single blanks.
  EXPECT_NE(report.find("\r\nBuild Date: Sep 3 2005\r\n"), std::string::npos) << report;
}

TEST(TechnicalSupport, PartsThatCannotBeReadAreLeftOut) {
  CGivenSystem without_cpu = FullSystem();
  without_cpu.cpu.reset();
  const std::string report = ReportOf(without_cpu);
  EXPECT_EQ(report.find("CPU"), std::string::npos);
  EXPECT_NE(report.find("\r\nTotal Physical Memory"), std::string::npos) << "the next part follows at once";

  CGivenSystem bare;
  // The search minds capitals and covers the whole report, so neither of the two lines starting
  // with "OS" may appear.
  EXPECT_EQ(ReportOf(bare).find("OS"), std::string::npos);

  CGivenSystem vendor_only = FullSystem();
  // Without a speed the vendor starts the line itself; on the full machine it follows "CPU Speed:
  // 2400 Mhz" on the same line.
  vendor_only.cpu = teskra::platform::CpuInfo{std::nullopt, "AuthenticAMD"};
  EXPECT_NE(ReportOf(vendor_only).find("\r\nCPU Vendor: AuthenticAMD\r\n"), std::string::npos);
}

TEST(TechnicalSupport, BuildDatesAndKernelNumbersAreRead) {
  EXPECT_EQ(FormatBuildDate("Mar  4 2024"), "Mar 4 2024");
  EXPECT_EQ(FormatBuildDate("Dec 25 2023"), "Dec 25 2023");
  // The rows cover a suffix after the third number, a fourth number that is ignored, a missing
  // third number read as 0, and a release with no numbers.
  const struct {
    const char* release;
    int major, minor, build;
  } rows[] = {{"6.1.0-18-amd64", 6, 1, 0}, {"5.15.133.1-microsoft", 5, 15, 133}, {"6.8", 6, 8, 0}, {"odd", 0, 0, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.release);
    // A fresh object for each row, so numbers left from the row before cannot pass for this one's.
    OsInfo os;
    ReadKernelNumbers(row.release, os);
    EXPECT_EQ(os.major, row.major);
    EXPECT_EQ(os.minor, row.minor);
    EXPECT_EQ(os.build, row.build);
  }
}

TEST(TechnicalSupport, CopyPutsTheEditsTextWithCrLf) {
  CGivenSystem system = FullSystem();
  CRecordingClipboard clipboard;
  CTechnicalSupportDialog dialog;
  dialog.SetSystemInfo(&system);
  dialog.SetClipboard(&clipboard);
  dialog.show();
  EXPECT_EQ(dialog.ReportEdit()->toPlainText().toStdString().find('\r'), std::string::npos)
      << "the edit shows plain lines";
  QTest::mouseClick(dialog.CopyButton(), Qt::LeftButton);
  EXPECT_EQ(clipboard.SetCount(), 1);
  // The edit's text has bare line feeds while the report has CR LF, so equality shows that the
  // copy is not simply the edit's text.
  EXPECT_EQ(clipboard.Text(), dialog.GetReport());
  EXPECT_EQ(clipboard.TextFormat(), "") << "plain text";
}

TEST(TechnicalSupport, TheMailLinkCarriesTheWholeReport) {
  CGivenSystem system = FullSystem();
  // Each special character here has a meaning in a URL: '&' parts query items, '#' starts a
  // fragment and '%' an escape. Left unescaped, they would cut or garble the body.
  system.os->name = "Distro & Co #1 100%";
  CTechnicalSupportDialog dialog;
  dialog.SetSystemInfo(&system);
  dialog.show();
  const QUrl link(dialog.GetMailLink());
  EXPECT_EQ(link.scheme(), "mailto");
  EXPECT_EQ(link.path(), CTechnicalSupportDialog::kSupportAddress);
  EXPECT_TRUE(link.fragment().isEmpty()) << "a '#' in the report must not start a fragment";
  const QUrlQuery query(link);
  EXPECT_EQ(query.queryItemValue("subject"), "Technical_Support");
  // FullyDecoded is needed because the default decoding leaves some characters, such as the
  // percent sign, in escaped form.
  EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded).toStdString(), dialog.GetReport());
}

// A click on the address hands the mail, the report as its body, to the
// shell the dialog is given; what the shell tells (here the desktop's "no
// program for it") names the address.
TEST(TechnicalSupport, TheLinkClickedHandsTheMailToTheShell) {
  CGivenSystem system = FullSystem();
  teskra::platform::RecordingShell shell;
  shell.outcomes = {teskra::platform::StartOutcome::EndedWith(3)};
  teskra::platform::RecordingPrompts prompts;
  CScopedDialogEnvironment environment(&prompts, {});
  // Filled while the dialog is open and kept outside its block, to be compared once the dialog is
  // gone.
  std::string link;
  {
    CTechnicalSupportDialog dialog;
    dialog.SetSystemInfo(&system);
    dialog.SetShell(shell);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    link = dialog.GetMailLink().toStdString();
    ClickSupportLinkAndClose(dialog);
  }
  EXPECT_EQ(shell.opened_urls, std::vector<std::string>{link});
  EXPECT_EQ(prompts.MessageTexts(),
            std::vector<std::string>{std::string("Writing to ") + CTechnicalSupportDialog::kSupportAddress +
                                     ": the desktop has no program for it."});
}

}  // namespace
