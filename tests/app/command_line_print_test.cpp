// teskra --print model.tkx (or /p model.tkx): the model's first view prints
// through the view's direct print, its window closes and the run ends with
// a status that says whether it printed. What used to go wrong in such runs
// elsewhere: a 3D view printed before its OpenGL context existed gives a
// page without its picture, a print request handed to the running program
// can report nothing back, and a start-up that offers recovery or the
// welcome dialog waits for a user who only wanted a page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QMdiArea>
#include <QTest>

#include "app/app_printing.h"
#include "app/command_line.h"
#include "app/instance_channel.h"
#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "document/recovery_entries.h"
#include "document/registry_paths.h"
#include "document/undo_files.h"
#include "foundation/registry/registry_store_access.h"
#include "model/view_kinds.h"
#include "platform/config_folder.h"
#include "platform/file_registry_store.h"
#include "platform/print_prompts.h"
#include "platform/private_folder.h"
#include "platform/recording_prompts.h"
#include "tests/app/initial_view_preference.h"
#include "tests/document/document_fixture.h"
#include "tests/platform/child_process.h"
#include "tests/platform/temp_folder.h"
#include "tests/qt_support/pdf_file.h"
#include "widgets/application_printer.h"
#include "widgets/dialog_environment.h"
#include "widgets/scripted_modal_runner.h"

namespace fs = std::filesystem;
using teskra::platform::PrintChoice;

namespace {

constexpr const char* kHorseshoe = "tunnel_horseshoe_rock_bolts.tkx";
constexpr const char* kSquare = "tunnel_square_three_joints.tkx";

QString Example(const char* name) { return QString::fromStdString(ExampleModel(name).string()); }

// One start of the program, printing to PDF files at 600 dpi through
// scripted print dialogs; its messages and dialogs are recorded.
struct PrintRun {
  PrintRun() {
    app.SetPrintingSetUp([this](CAppPrinting& printing) {
      printing.SetPrinter(std::make_unique<CApplicationPrinter>(600));
      printing.SetPrompts(&print_prompts);
    });
  }
  // Every print run ends the program: InitInstance says so.
  int Start(const QStringList& arguments) {
    EXPECT_FALSE(app.InitInstance(arguments));
    return app.ExitStatus();
  }
  // No model and no window is left once the run is over.
  void ExpectNothingLeft() {
    EXPECT_TRUE(app.GetDocumentHost().GetDocuments().empty());
    if (app.GetMainFrame() != nullptr) {
      EXPECT_TRUE(app.GetMainFrame()->GetMdiArea()->subWindowList().isEmpty());
    }
  }

  teskra::platform::RecordingPrompts prompts;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment dialogs{&prompts, runner.AsRunner()};
  teskra::platform::RecordingPrintPrompts print_prompts;
  CTeskraApp app{prompts};
};

// Settings, snapshots, the instance lock and the printed files of each test
// in folders of its own.
class CommandLinePrint : public ::testing::Test {
 protected:
  void TearDown() override { ResetUndoFileSettings(); }
  std::string Pdf(const char* name) const { return (output.path() / name).string(); }

  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder output;
  teskra::platform::TempFolder temp;
  teskra::platform::ScopedEnv tmpdir{"TMPDIR", temp.path().string()};
  teskra::platform::TempFolder runtime;
  teskra::platform::ScopedEnv xdg{"XDG_RUNTIME_DIR", runtime.path().string()};
};

// Far from the page's white: JPEG blurs a flat colour by a few levels only.
bool IsInk(QColor colour) { return colour.red() + colour.green() + colour.blue() < 3 * 255 - 60; }

double InkShare(const QImage& picture) {
  int ink = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ink += IsInk(picture.pixelColor(x, y)) ? 1 : 0;
  return double(ink) / (double(picture.width()) * picture.height());
}

TEST(CommandLine, PrintSwitchesAskForPrintingWhereverTheyStand) {
  using Command = CCommandLine::ShellCommand;
  struct Row {
    const char* name;
    QStringList arguments;
    Command command;
    QStringList files;
  };
  const Row rows[] = {
      {"nothing", {}, Command::FileNew, {}},
      {"a model", {"a.tkx"}, Command::FileOpen, {"a.tkx"}},
      {"two models", {"a.tkx", "b.tkx"}, Command::FileOpen, {"a.tkx", "b.tkx"}},
      {"--print", {"--print", "a.tkx"}, Command::FilePrint, {"a.tkx"}},
      {"/p, the desktop's form", {"/p", "a.tkx"}, Command::FilePrint, {"a.tkx"}},
      {"-p after the model", {"a.tkx", "-p"}, Command::FilePrint, {"a.tkx"}},
      {"print without a model", {"--print"}, Command::FilePrint, {}},
      {"a path that only ends in /p", {"/tmp/p"}, Command::FileOpen, {"/tmp/p"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CCommandLine parsed = ParseCommandLine(row.arguments);
    EXPECT_EQ(parsed.command, row.command);
    EXPECT_EQ(parsed.files, row.files);
  }
}

// teskra /p <horseshoe> on a profile with a snapshot of a run that died:
// the 3D Wedge View (the first view when no preference names another)
// prints on one page through the PDF printer's file prompt, no recovery or
// welcome dialog comes, the recent lists stay empty, and the run ends with
// status 0 with nothing left open.
TEST_F(CommandLinePrint, TheHorseshoeExamplePrintsOnePageAndTheRunEndsWithStatusZero) {
  fs::path snapshot;
  {
    teskra::platform::FileRegistryStore store(teskra::platform::ConfigFolder());
    const CRegistryStoreScope scope(&store);
    SetUndoTempFolder("StravikTempTeskra3", std::string(kAppRegistryKey) + "\\Preferences");
    SetRecoveryRegistryKey(std::string(kAppRegistryKey) + "\\");
    // In the folder of the run that died, which nobody locks any more.
    fs::create_directories(GetUndoSharedFolder() / "run-gone01");
    snapshot = GetUndoSharedFolder() / "run-gone01" / "101010101";
    fs::copy_file(ExampleModel(kSquare), WithExtension(snapshot, "tkx"));
    SetRecoveryEntry(snapshot, "Left.tkx");
  }
  PrintRun run;
  const std::string pdf = Pdf("horseshoe.pdf");
  run.print_prompts.AnswerPrint(PrintChoice{0, 0, pdf});
  EXPECT_EQ(run.Start({"/p", Example(kHorseshoe)}), 0);

  EXPECT_TRUE(run.prompts.records().empty()) << "no message and no recovery question";
  EXPECT_TRUE(run.runner.titles().isEmpty()) << "no welcome dialog";
  ASSERT_EQ(run.print_prompts.PrintRequests().size(), 1u);
  // Without a system printer the file prompt comes even for a direct
  // print; a drawing is one page, known before the prompt.
  EXPECT_TRUE(run.print_prompts.PrintRequests().front().to_file_only);
  EXPECT_EQ(run.print_prompts.PrintRequests().front().max_page, 1);
  run.ExpectNothingLeft();
  EXPECT_TRUE(run.app.GetRecentFiles().Entries().empty());
  EXPECT_TRUE(run.app.GetRecentFolders().Entries().empty());
  ASSERT_EQ(ReadRecoveryFiles().size(), 1u) << "the snapshot stays for the next ordinary start";

  const std::string text = FileText(pdf);
  EXPECT_EQ(PdfPageCount(text), 1);
  // The view's four panes each give one picture, rendered 800 px wide at
  // the pane's aspect; a pane printed before its OpenGL context existed
  // would give none.
  const std::vector<QImage> pictures = PdfImages(text);
  ASSERT_EQ(pictures.size(), 4u);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(i);
    const QImage& picture = pictures[i];
    picture.save(QString("command_line_print_pane_%1.png").arg(i));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 800);
    // The white background round the tunnel, the tunnel and its wedges in
    // the middle.
    EXPECT_FALSE(IsInk(picture.pixelColor(2, picture.height() - 3)));
    EXPECT_GT(InkShare(picture), 0.05);
  }
}

// While the program runs for the user, a print request still prints in
// its own process (which can say how the print went) and hands nothing
// to the running program.
TEST_F(CommandLinePrint, APrintRequestBesideTheRunningProgramPrintsHere) {
  const teskra::platform::FolderResult folder = teskra::platform::PrivateRuntimeFolder();
  ASSERT_TRUE(folder.ok()) << folder.error;
  teskra::platform::ChildProcess holder("/usr/bin/flock",
                                        {(folder.path / "teskra-3.0.lock").string(), "-c", "echo held; sleep 60"});
  ASSERT_EQ(holder.ReadLine(), "held");
  CInstanceChannel running;
  QStringList handed;
  ASSERT_TRUE(running.Listen([&handed](const QStringList& files) { handed << files; }));

  PrintRun run;
  const std::string pdf = Pdf("beside.pdf");
  run.print_prompts.AnswerPrint(PrintChoice{0, 0, pdf});
  EXPECT_EQ(run.Start({"--print", Example(kHorseshoe)}), 0);
  EXPECT_FALSE(run.app.HandedOver());
  EXPECT_EQ(PdfPageCount(FileText(pdf)), 1);
  QTest::qWait(100);
  EXPECT_TRUE(handed.isEmpty());
  holder.Kill();
}

// A request that names no model, or a model that cannot be read: a
// message, no print dialog, no window left and a status that is not 0.
TEST_F(CommandLinePrint, ABadRequestSaysWhyAndEndsWithAFailureStatus) {
  struct Row {
    const char* name;
    QStringList arguments;
    int status;
    std::string message_part;
  };
  const std::string missing = (output.path() / "missing.tkx").string();
  const Row rows[] = {
      {"no model", {"--print"}, 2, "No model was named to print."},
      {"no such file", {"--print", QString::fromStdString(missing)}, 1, "missing.tkx"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PrintRun run;
    EXPECT_EQ(run.Start(row.arguments), row.status);
    ASSERT_EQ(run.prompts.MessageTexts().size(), 1u);
    EXPECT_NE(run.prompts.MessageTexts().front().find(row.message_part), std::string::npos)
        << run.prompts.MessageTexts().front();
    EXPECT_TRUE(run.print_prompts.PrintRequests().empty());
    run.ExpectNothingLeft();
  }
}

// The print dialog cancelled, or a printer that cannot start (here a PDF
// file in a folder that does not exist): the message says so, nothing is
// printed, the model closes and the status is not 0.
TEST_F(CommandLinePrint, ACancelledOrFailedPrintSaysSoAndEndsWithAFailureStatus) {
  struct Row {
    const char* name;
    std::optional<PrintChoice> answer;
    std::string message;
  };
  const std::string unwritable = (output.path() / "no such folder" / "page.pdf").string();
  const Row rows[] = {
      {"cancelled", std::nullopt, "Printing tunnel_horseshoe_rock_bolts.tkx was cancelled; nothing was printed."},
      {"printer fails", PrintChoice{0, 0, unwritable}, "The printer could not be started."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PrintRun run;
    run.print_prompts.AnswerPrint(row.answer);
    EXPECT_EQ(run.Start({"--print", Example(kHorseshoe)}), 1);
    EXPECT_EQ(run.print_prompts.PrintRequests().size(), 1u);
    EXPECT_EQ(run.prompts.MessageTexts(), std::vector<std::string>{row.message});
    run.ExpectNothingLeft();
  }
  EXPECT_TRUE(fs::is_empty(output.path()));
}

// With the report as every model's first view, two models print one after
// the other: each report counts its pages before the file prompt offers
// them (never the unknown count), and each PDF holds as many pages as the
// prompt offered.
TEST_F(CommandLinePrint, EachReportCountsItsPagesBeforeThePromptAndPrintsThemAll) {
  StoreInitialView(GetViewKindTitle(kViewInfoViewer));
  PrintRun run;
  run.print_prompts.AnswerPrint(PrintChoice{0, 0, Pdf("horseshoe_report.pdf")});
  run.print_prompts.AnswerPrint(PrintChoice{0, 0, Pdf("square_report.pdf")});
  EXPECT_EQ(run.Start({"--print", Example(kHorseshoe), Example(kSquare)}), 0);
  EXPECT_TRUE(run.prompts.records().empty());
  const std::vector<teskra::platform::PrintRequest>& requests = run.print_prompts.PrintRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_GE(requests[0].max_page, 2) << "the horseshoe report runs over pages";
  EXPECT_EQ(PdfPageCount(FileText(Pdf("horseshoe_report.pdf"))), requests[0].max_page);
  EXPECT_GE(requests[1].max_page, 1);
  EXPECT_EQ(PdfPageCount(FileText(Pdf("square_report.pdf"))), requests[1].max_page);
  run.ExpectNothingLeft();
}

}  // namespace
