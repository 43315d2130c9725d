/*
 * Checks how the application's document host deals with modal windows and counts its documents.
 * The scan test starts a whole application and clicks in the live progress window, while the
 * warning test replaces the modal loop with a runner that answers from a script. In both, the
 * answers must be set up before the call that opens the window, since that call returns only once
 * the window is closed. Recorded prompts show that no message box appeared besides.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include "app/app_document_host.h"
#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "dialogs/progress_dialog.h"
#include "dialogs/warning_dialog.h"
#include "document/optimization_settings.h"
#include "document/teskra_doc.h"
#include "platform/recording_prompts.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/open_documents.h"
#include "widgets/scripted_modal_runner.h"

namespace {

QString Example(const char* name) { return QString(TESKRA_SOURCE_DIR) + "/examples/" + name; }

// The user cancels a scan of the square example in its progress window: the
// document keeps no results and the main window is free again.
TEST(AppDocumentHost, AScanCancelledInTheProgressWindowLeavesNoResults) {
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example("tunnel_square_three_joints.tkx")}));
  CTeskraDoc& document = *app.GetDocumentHost().GetDocuments().front();
  COptimizationSettings settings;
  settings.SetRangeType(kRangeOfTrend);
  ASSERT_TRUE(settings.SetNumTrendOnly(37));
  document.GetContent().optimization = settings;
  document.SetScanThreadCount(1);

  QString caption;
  bool main_window_waited = false;
  // Queued before the scan because RunOrientationScan blocks; the timer fires inside the progress
  // window's own event loop and clicks Cancel there.
  QTimer::singleShot(0, [&] {
    auto* progress = qobject_cast<CProgressDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(progress, nullptr) << "the scan shows its progress window";
    // Caption and parent are noted while the window is up, as no modal window is left once the
    // scan returns.
    caption = progress->windowTitle();
    main_window_waited = progress->parentWidget() == app.GetMainFrame();
    QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
  });
  EXPECT_FALSE(document.RunOrientationScan());
  EXPECT_EQ(caption, "Analyzing Tunnel Orientations...");
  EXPECT_TRUE(main_window_waited);
  EXPECT_EQ(document.GetOptimizationData(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(app.GetMainFrame()->isEnabled());
  EXPECT_TRUE(prompts.records().empty());
}

TEST(AppDocumentHost, WarningsOfferTheirDoNotShowBox) {
  teskra::platform::RecordingPrompts prompts;
  CAppDocumentHost host(prompts);
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
  // Scripted answers are used in order: the first ticks the box, the second presses OK only.
  runner.Then([](QDialog& dialog) {
    auto& warning = static_cast<CWarningDialog&>(dialog);
    warning.DoNotShowBox()->setChecked(true);
    QTest::mouseClick(warning.OkButton(), Qt::LeftButton);
  });
  runner.Then([](QDialog& dialog) { QTest::mouseClick(static_cast<CWarningDialog&>(dialog).OkButton(), Qt::LeftButton); });
  EXPECT_TRUE(host.ShowWarningDialog("The tunnel is inclined.", 10062));
  // The result follows the box, true when ticked and false when not. The same number is shown
  // again after a tick, so the host itself does not suppress the repeat.
  EXPECT_FALSE(host.ShowWarningDialog("The tunnel is inclined.", 10062));
  EXPECT_EQ(runner.titles(), (QStringList{"Warning", "Warning"}));
  EXPECT_TRUE(prompts.records().empty()) << "no plain message box instead";
}

// The commands that need exactly one model, or any, ask the host.
TEST(AppDocumentHost, TellsHowManyDocumentsAreOpen) {
  teskra::platform::RecordingPrompts prompts;
  CAppDocumentHost host(prompts);
  // Pairs "any" with "single": no document gives false, false; one gives true, true; two give
  // true, false.
  const auto open = [&] { return std::pair(IsAnyDocumentOpen(&host), IsSingleDocumentOpen(&host)); };
  EXPECT_EQ(open(), std::pair(false, false));
  CTeskraDoc& first = host.AddDocument();
  EXPECT_EQ(open(), std::pair(true, true));
  host.AddDocument();
  EXPECT_EQ(open(), std::pair(true, false));
  // Closes the older document through a reference that has to outlast the second AddDocument.
  host.CloseDocument(first);
  EXPECT_EQ(open(), std::pair(true, true));
  // A null host counts as having no documents.
  EXPECT_FALSE(IsAnyDocumentOpen(nullptr));
  EXPECT_FALSE(IsSingleDocumentOpen(nullptr));
}

}  // namespace
