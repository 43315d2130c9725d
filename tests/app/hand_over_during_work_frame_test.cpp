// A second start hands its model over while the running program is in the
// middle of work that lets events through. The model once opened from inside
// that work: during a Tunnel Axis Plot scan, its own stress solution's
// progress window took the place of the scan's, which was still being
// pumped (heap-use-after-free, then the program died), and a plain model
// left neither window with the plot; during a print preview's Print dialog,
// the open ended the preview and the print wrote a blank page. Now the
// hand-over is confirmed as before, but the model opens once the work has
// ended: the scan ends (or is cancelled) with its own window, Cancel and
// plot, the print writes what was previewed, and then the model opens, once,
// in this program. Exit's questions are such work too: the model once
// opened behind "Save changes to ...?", and after No the program ended with
// it, held by no program. The second start is the real program in a process
// of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "app/app_printing.h"
#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "app/view_selection.h"
#include "dialogs/progress_dialog.h"
#include "document/headless_document_host.h"
#include "document/stress_progress.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "model/view_kinds.h"
#include "platform/print_prompts.h"
#include "platform/recording_prompts.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/progress_watch.h"
#include "tests/document/stressed_example.h"
#include "tests/platform/child_process.h"
#include "tests/platform/temp_folder.h"
#include "tests/qt_support/pdf_text.h"
#include "widgets/app_registry.h"
#include "widgets/application_printer.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/print_preview.h"
#include "widgets/scripted_modal_runner.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSquare = "tunnel_square_three_joints.tkx";
constexpr const char* kHorseshoe = "tunnel_horseshoe_rock_bolts.tkx";
constexpr const char* kScanCaption = "Analyzing Tunnel Orientations...";

std::string Example(const char* name) { return std::string(TESKRA_SOURCE_DIR) + "/examples/" + name; }

// The running program, with its instance lock, hand-over socket, undo
// snapshots and settings in folders of the test's own, so that the second
// start finds this program and no other.
class HandOverDuringWork : public ::testing::Test {
 protected:
  // Every stress solution of the program shows its progress window from
  // its first step, however fast the build solves it.
  void Start(const std::string& model) {
    app.GetDocumentHost().SetStressProgressDelay(std::chrono::milliseconds(0));
    ASSERT_TRUE(app.InitInstance({QString::fromStdString(model)}));
    ASSERT_TRUE(app.IsFirstInstance());
    main = app.GetMainFrame();
    main->resize(1200, 900);
    main->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QCoreApplication::processEvents();
  }

  // The second start with its model, from inside the work: it returns once
  // the start has been answered, has confirmed and has exited, and the
  // program has had the events that once opened the model.
  void HandOverFromInside(const fs::path& model) {
    teskra::platform::ChildProcess second(TESKRA_PROGRAM, {model.string()});
    ASSERT_TRUE(QTest::qWaitFor([this] { return app.GetInstanceChannel().ExchangesEnded() == 1; }, 120000));
    EXPECT_EQ(second.Wait(), 0) << "the start handed its model over and ended";
    QTest::qWait(3 * CHandOverQueue::kRetryMs);
  }

  std::size_t Documents() { return app.GetDocumentHost().GetDocuments().size(); }
  CUniversalFrame* ActiveFrame() const {
    return dynamic_cast<CUniversalFrame*>(main->GetMdiArea()->currentSubWindow());
  }
  void ClickToolbarButton(int id) {
    main->GetRouter().RunUpdatePass();
    auto* button =
        qobject_cast<QToolButton*>(main->GetToolbar(1)->widgetForAction(app.GetRegistry().Commands().GetAction(id)));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
  }
  // Waits as the program's own event loop runs once start-up is over (the
  // test's other waits let events through from where the test stands).
  static bool WaitInTheProgramsLoop(const std::function<bool()>& done, int timeout_ms) {
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (done()) loop.quit();
    });
    look.start(20);
    QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
  }
  // Once the handed-over model is open, it stays the one more window, with
  // nothing more waiting.
  void ExpectOpenedOnce(const fs::path& model) {
    ASSERT_TRUE(WaitInTheProgramsLoop([this] { return Documents() == 2; }, 240000)) << "the handed-over model opened";
    QTest::qWait(5 * CHandOverQueue::kRetryMs);
    EXPECT_EQ(Documents(), 2u);
    EXPECT_EQ(main->GetMdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(app.GetHandOvers().Waiting(), 0u);
    EXPECT_EQ(app.GetDocumentHost().GetDocuments().back()->GetPathName(), model);
    EXPECT_EQ(ActiveFrame()->GetDocument().GetPathName(), model) << "it opens in front";
  }

  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder temp;
  teskra::platform::ScopedEnv tmpdir{"TMPDIR", temp.path().string()};
  teskra::platform::TempFolder runtime;
  teskra::platform::ScopedEnv xdg{"XDG_RUNTIME_DIR", runtime.path().string()};
  teskra::platform::TempFolder files;
  // After the program has gone: the next test's program finds the undo
  // snapshots' folder afresh, not in this test's temporary folder.
  struct UndoSettingsReset {
    ~UndoSettingsReset() { ResetUndoFileSettings(); }
  } undo_settings_reset;
  teskra::platform::RecordingPrompts prompts;
  CScriptedModalRunner dialogs;
  CScopedDialogEnvironment environment{&prompts, dialogs.AsRunner()};
  CTeskraApp app{prompts};
  CMainFrame* main = nullptr;
};

// The square example under its constant field stress, solved by
// elimination: a solution of several steps, each of which lets events through
// its progress window.
fs::path WriteStressedModel(const fs::path& folder) {
  CHeadlessDocumentHost host;
  CTeskraDoc document(host);
  EXPECT_TRUE(document.OnOpenDocument(Example(kSquare)));
  CFieldStressSettings& stress = document.GetContent().field_stress;
  SetSquareExampleStress(stress);
  stress.SetNumElements(400);
  stress.SetSolver(kSolverGaussianElimination);
  const fs::path path = folder / "stressed.tkx";
  EXPECT_TRUE(document.OnSaveDocument(path));
  return path;
}

struct ScanRow {
  const char* name;
  bool cancel;
};

class HandOverDuringScan : public HandOverDuringWork, public ::testing::WithParamInterface<ScanRow> {};

// View toolbar, Tunnel Axis Plot on the square example's study of 37 x 10
// orientations; while its progress window is up, a second start hands over
// a model whose open runs a stress solution under a progress window of its
// own. The scan's window stays the one being pumped (and takes the row's
// Cancel); the scan ends with its plot shown in its window, or cancelled with
// the window on the 3D view; only then does the model open, its stress
// window coming after the scan's has gone.
TEST_P(HandOverDuringScan, TheModelOpensOnceTheScanHasEndedWithItsOwnWindowAndPlot) {
  const ScanRow& row = GetParam();
  const fs::path stressed = WriteStressedModel(files.path());
  Start(Example(kSquare));
  CUniversalFrame* scanning_frame = ActiveFrame();
  ASSERT_NE(scanning_frame, nullptr);
  CTeskraDoc& scanned = scanning_frame->GetDocument();
  ASSERT_EQ(scanning_frame->GetViewKind(), kView3DWedges);

  std::size_t documents_during_scan = 0;
  std::size_t waiting_during_scan = 0;
  bool scan_window_stayed = false;
  ProgressWatch scan_watch(kScanCaption, [&](CProgressDialog& progress) {
    const QPointer<CProgressDialog> window(&progress);
    HandOverFromInside(stressed);
    documents_during_scan = Documents();
    waiting_during_scan = app.GetHandOvers().Waiting();
    scan_window_stayed = !window.isNull() && window->IsOpen() && window->isVisible();
    if (row.cancel && scan_window_stayed) QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
  });
  bool scan_over_at_stress = false;
  int scanned_kind_at_stress = 0;
  ProgressWatch stress_watch(CStressProgress::kCaption, [&](CProgressDialog&) {
    scan_over_at_stress = !scanned.IsOrientationScanRunning();
    scanned_kind_at_stress = scanning_frame->GetViewKind();
  });

  ClickToolbarButton(kIdViewTunnelAxisPlot);
  ASSERT_TRUE(scan_watch.Seen()) << "the scan showed its window";
  EXPECT_EQ(documents_during_scan, 1u) << "nothing opened inside the scan";
  EXPECT_EQ(waiting_during_scan, 1u) << "the model waits";
  EXPECT_TRUE(scan_window_stayed) << "the scan's window was not replaced";
  const int plot_kind = scanning_frame->GetViewKind();
  if (row.cancel) {
    EXPECT_EQ(scanned.GetOptimizationData(), nullptr) << "a cancelled scan leaves no results";
    EXPECT_EQ(plot_kind, kView3DWedges);
  } else {
    EXPECT_NE(scanned.GetOptimizationData(), nullptr);
    EXPECT_TRUE(plot_kind == kViewOptimizationChart || plot_kind == kViewOptimizationContours) << plot_kind;
  }
  EXPECT_EQ(ActiveFrame(), scanning_frame) << "the scan's window shows its end";

  ExpectOpenedOnce(stressed);
  EXPECT_TRUE(stress_watch.Seen()) << "the handed-over model's stress solution showed its own window";
  EXPECT_TRUE(scan_over_at_stress);
  EXPECT_EQ(scanned_kind_at_stress, plot_kind) << "the plot was shown before the model opened";
  EXPECT_EQ(scanning_frame->GetViewKind(), plot_kind) << "and stays";
  EXPECT_EQ(scanned.GetOptimizationData() != nullptr, !row.cancel);
}

INSTANTIATE_TEST_SUITE_P(EndedOrCancelled, HandOverDuringScan,
                         ::testing::Values(ScanRow{"ScanEnds", false}, ScanRow{"ScanCancelled", true}),
                         [](const ::testing::TestParamInfo<ScanRow>& info) { return std::string(info.param.name); });

// teskra stressed.tkx, whose open at start-up runs its stress solution
// under the progress window, and a second start while it runs: start-up
// ends with the stressed model in its window, and then the handed-over
// model opens once, not from inside the start-up model's open, and not never
// (the start-up's work began before the program's event loop ran).
TEST_F(HandOverDuringWork, AHandOverDuringTheStartUpModelsStressSolutionOpensAfterStartUp) {
  const fs::path stressed = WriteStressedModel(files.path());
  const fs::path horseshoe = files.path() / "handed_over.tkx";
  fs::copy_file(Example(kHorseshoe), horseshoe);
  std::size_t documents_during_solution = 0;
  ProgressWatch stress_watch(CStressProgress::kCaption, [&](CProgressDialog&) {
    HandOverFromInside(horseshoe);
    documents_during_solution = Documents();
  });
  Start(stressed.string());
  ASSERT_TRUE(stress_watch.Seen());
  EXPECT_EQ(documents_during_solution, 1u) << "only the start-up model, still opening";
  EXPECT_EQ(app.GetDocumentHost().GetDocuments().front()->GetPathName(), stressed);
  ExpectOpenedOnce(horseshoe);
}

struct ExitRow {
  const char* name;
  bool by_desktop;  // the main window's close, not File > Exit
  teskra::platform::MessageAnswer answer;
  bool model_asked_about_stays;
};

class HandOverDuringExit : public HandOverDuringWork, public ::testing::WithParamInterface<ExitRow> {};

// File > Exit (or the desktop's close of the main window) with m7.tkx
// modified; while "Save changes to m7.tkx?" is up, a second start hands over
// m8.tkx and exits. Nothing opens behind the question. No: m7 closes, but
// the program, which kept m8, stays and opens it. Cancel: m7 stays and m8
// opens at once. Either way m8 is open once, in this program, and nothing
// more waits.
TEST_P(HandOverDuringExit, TheKeptModelOpensOnceInTheProgramThatStays) {
  const ExitRow& row = GetParam();
  const fs::path m7 = files.path() / "m7.tkx";
  const fs::path m8 = files.path() / "m8.tkx";
  fs::copy_file(Example(kSquare), m7);
  fs::copy_file(Example(kHorseshoe), m8);
  Start(m7.string());
  ActiveFrame()->GetDocument().SetModifiedFlag(true);
  std::string question;
  std::size_t documents_under_question = 0;
  prompts.AnswerMessageWith([&](const teskra::platform::MessageRequest& asked) {
    question = asked.text;
    HandOverFromInside(m8);
    documents_under_question = Documents();
    return row.answer;
  });

  if (row.by_desktop) {
    QCloseEvent close;
    QCoreApplication::sendEvent(main->windowHandle(), &close);
  } else {
    ASSERT_TRUE(ChooseMenuBarItem(*main, "&File", "E&xit"));
  }
  EXPECT_EQ(question, "Save changes to m7.tkx?");
  EXPECT_EQ(documents_under_question, 1u) << "nothing opened behind the question";
  EXPECT_TRUE(main->isVisible()) << "the program that kept m8 runs on";
  ASSERT_TRUE(WaitInTheProgramsLoop([this] { return app.GetHandOvers().Waiting() == 0 && Documents() > 0; }, 20000))
      << "m8 opened without a further step";
  QTest::qWait(5 * CHandOverQueue::kRetryMs);
  std::vector<fs::path> open;
  for (const CTeskraDoc* document : app.GetDocumentHost().GetDocuments()) open.push_back(document->GetPathName());
  const std::vector<fs::path> expected_open =
      row.model_asked_about_stays ? std::vector<fs::path>{m7, m8} : std::vector<fs::path>{m8};
  EXPECT_EQ(open, expected_open);
  EXPECT_EQ(ActiveFrame()->GetDocument().GetPathName(), m8) << "it opens in front";
  EXPECT_EQ(prompts.MessageTexts(), (std::vector<std::string>{"Save changes to m7.tkx?"})) << "m8 was not asked about";
}

INSTANTIATE_TEST_SUITE_P(
    AnsweredNoOrCancelled, HandOverDuringExit,
    ::testing::Values(ExitRow{"ExitNo", false, teskra::platform::MessageAnswer::No, false},
                      ExitRow{"ExitCancel", false, teskra::platform::MessageAnswer::Cancel, true},
                      ExitRow{"WindowCloseNo", true, teskra::platform::MessageAnswer::No, false}),
    [](const ::testing::TestParamInfo<ExitRow>& info) { return std::string(info.param.name); });

// Once Exit has its answers and the program ends, a second start gets no
// answer: it opens its model in a program of its own, which still runs
// afterwards, and the ended program opens nothing.
TEST_F(HandOverDuringWork, AStartAfterTheExitWasDecidedStartsBesideTheEndedProgram) {
  const fs::path m8 = files.path() / "m8.tkx";
  fs::copy_file(Example(kHorseshoe), m8);
  Start(Example(kSquare));
  ASSERT_TRUE(ChooseMenuBarItem(*main, "&File", "E&xit"));
  ASSERT_FALSE(main->isVisible()) << "the program ended";
  ASSERT_EQ(Documents(), 0u);

  teskra::platform::ChildProcess second(TESKRA_PROGRAM, {m8.string()});
  ASSERT_TRUE(QTest::qWaitFor([this] { return app.GetInstanceChannel().ExchangesEnded() == 1; }, 120000));
  // A start that handed over would have exited at once; one beside runs on.
  QTest::qWait(3000);
  second.Kill();
  EXPECT_EQ(second.Wait(), -1) << "the start ran a program of its own";
  EXPECT_EQ(Documents(), 0u);
  EXPECT_EQ(app.GetHandOvers().Waiting(), 0u);
}

// The print dialog, answered with a PDF file after `while_open` has run
// inside it, as a hand-over arrives while the user is choosing.
class PrintDialogWithAHandOver : public teskra::platform::PrintPrompts {
 public:
  std::optional<teskra::platform::PrintChoice> PromptPrint(const teskra::platform::PrintRequest&) override {
    if (while_open) while_open();
    return teskra::platform::PrintChoice{0, 0, pdf};
  }
  bool PromptPrinterSetup() override { return false; }

  std::string pdf;
  std::function<void()> while_open;
};

// The first page of a PDF file drawn at a low resolution, whole.
QImage DrawFirstPage(const std::string& pdf, const std::string& png) {
  constexpr int kDpi = 40;
  const std::vector<CPdfTextPage> pages = ReadPdfText(pdf);
  if (pages.empty()) return {};
  const QSize size(static_cast<int>(pages.front().size.width() * kDpi / 72.0),
                   static_cast<int>(pages.front().size.height() * kDpi / 72.0));
  return DrawPdfPart(pdf, QRect(QPoint(0, 0), size), kDpi, png);
}

int InkedPixels(const QImage& page) {
  int inked = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) inked += qGray(page.pixel(x, y)) < 240 ? 1 : 0;
  return inked;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 48 ? 1 : 0;
  return differing;
}

std::vector<std::string> TextLines(const std::string& pdf) {
  std::vector<std::string> lines;
  for (const CPdfTextPage& page : ReadPdfText(pdf))
    for (const CPdfTextLine& line : page.lines) lines.push_back(line.Text().toStdString());
  return lines;
}

// File > Print Preview of the horseshoe's 3D view, the preview's Print
// into a PDF file: once without a hand-over, then with the square example
// handed over while the Print dialog is open. The second file holds what
// the first holds (the four panes and the panel, not a blank page), the
// preview stays until the print is over, and the model then opens once.
TEST_F(HandOverDuringWork, AHandOverWhileThePreviewsPrintDialogIsOpenWaitsForThePrint) {
  const fs::path square = files.path() / "handed_over.tkx";
  fs::copy_file(Example(kSquare), square);
  Start(Example(kHorseshoe));
  PrintDialogWithAHandOver print_dialog;
  app.GetPrinting()->SetPrinter(std::make_unique<CApplicationPrinter>(300));
  app.GetPrinting()->SetPrompts(&print_dialog);
  ASSERT_TRUE(ChooseMenuBarItem(*main, "&File", "Print Pre&view"));
  CPrintPreview* preview = app.GetPrinting()->GetPreview();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([preview] { return preview->GetPageCount() > 0; }, 20000));
  const QPointer<CPrintPreview> shown(preview);
  const std::string build = TESKRA_BINARY_DIR;

  print_dialog.pdf = build + "/preview_print_without_hand_over.pdf";
  QTest::mouseClick(preview->Button(kIdPreviewPrint), Qt::LeftButton);
  ASSERT_FALSE(shown.isNull()) << "the preview stays after its print";

  std::size_t documents_in_dialog = 0;
  bool preview_in_dialog = false;
  print_dialog.pdf = build + "/preview_print_with_hand_over.pdf";
  print_dialog.while_open = [&] {
    HandOverFromInside(square);
    documents_in_dialog = Documents();
    preview_in_dialog = !shown.isNull() && app.GetPrinting()->GetPreview() == shown;
  };
  QTest::mouseClick(preview->Button(kIdPreviewPrint), Qt::LeftButton);
  EXPECT_EQ(documents_in_dialog, 1u) << "nothing opened inside the print";
  EXPECT_TRUE(preview_in_dialog) << "the preview stayed while its Print asked";

  const std::vector<std::string> reference_lines = TextLines(build + "/preview_print_without_hand_over.pdf");
  ASSERT_FALSE(reference_lines.empty());
  EXPECT_EQ(TextLines(print_dialog.pdf), reference_lines);
  const QImage reference = DrawFirstPage(build + "/preview_print_without_hand_over.pdf",
                                         build + "/preview_print_without_hand_over.png");
  const QImage printed = DrawFirstPage(print_dialog.pdf, build + "/preview_print_with_hand_over.png");
  ASSERT_FALSE(reference.isNull());
  ASSERT_EQ(printed.size(), reference.size());
  EXPECT_GT(InkedPixels(reference), reference.width() * reference.height() / 20) << "panes and panel drawn";
  EXPECT_LT(DifferingPixels(printed, reference), reference.width() * reference.height() / 200);

  ExpectOpenedOnce(square);
  EXPECT_EQ(app.GetPrinting()->GetPreview(), nullptr) << "the model opened over the windows, not under the preview";
}

}  // namespace
