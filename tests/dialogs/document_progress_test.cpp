#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include "dialogs/document_progress.h"
#include "dialogs/progress_dialog.h"
#include "document/optimization_settings.h"
#include "tests/document/document_fixture.h"
#include "widgets/flat_button.h"

namespace {

// A host whose long runs show in the progress window, as the application's.
class CProgressWindowHost : public CHeadlessDocumentHost {
 public:
  explicit CProgressWindowHost(QWidget* main_window) : progress(main_window) {}

  void BeginProgress(const std::string& caption, int steps) override {
    CHeadlessDocumentHost::BeginProgress(caption, steps);
    progress.Begin(caption, steps);
    if (on_begin) on_begin();
  }
  bool StepProgress(int step) override {
    CHeadlessDocumentHost::StepProgress(step);
    ++steps_seen;
    const bool go_on = progress.Step(step);
    if (const CProgressDialog* dialog = progress.Dialog(); dialog != nullptr && dialog->IsOpen()) {
      shown_percents.push_back(dialog->GetPercent());
      shown_text = dialog->TextLine()->text();
    }
    return go_on;
  }
  void SetProgressText(const std::string& text) override {
    CHeadlessDocumentHost::SetProgressText(text);
    progress.SetText(text);
  }
  void EndProgress() override {
    CHeadlessDocumentHost::EndProgress();
    progress.End();
  }

  CDocumentProgress progress;
  std::function<void()> on_begin;
  int steps_seen = 0;
  std::vector<int> shown_percents;  // what the window showed after each step
  QString shown_text;
};

class DocumentProgress : public DocumentTest {
 protected:
  QMainWindow main_window;
  CProgressWindowHost window_host{&main_window};

  std::unique_ptr<CTeskraDoc> OpenSquareExample(int trend_samples) {
    auto document = std::make_unique<CTeskraDoc>(window_host);
    EXPECT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    COptimizationSettings settings;
    settings.SetRangeType(kRangeOfTrend);
    EXPECT_TRUE(settings.SetNumTrendOnly(trend_samples));
    document->GetContent().optimization = settings;
    document->SetScanThreadCount(1);
    return document;
  }
};

TEST_F(DocumentProgress, AScanCancelledInTheWindowLeavesNoResultsAndTheMainWindowFree) {
  main_window.show();
  auto document = OpenSquareExample(37);
  CProgressDialog* shown = nullptr;
  window_host.on_begin = [&] {
    shown = window_host.progress.Dialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Analyzing Tunnel Orientations...");
    EXPECT_TRUE(shown->CancelButton()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), shown) << "the main window waits";
    // The user clicks Cancel while the first samples run.
    QTimer::singleShot(0, shown->CancelButton(), [shown] { QTest::mouseClick(shown->CancelButton(), Qt::LeftButton); });
  };
  EXPECT_FALSE(document->RunOrientationScan());
  EXPECT_EQ(document->GetOptimizationData(), nullptr) << "a cancelled scan leaves no results";
  EXPECT_LT(window_host.steps_seen, 37);
  EXPECT_EQ(window_host.progress.Dialog(), nullptr) << "the window is gone";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(main_window.isEnabled());
}

TEST_F(DocumentProgress, AFinishedScanShowsEveryStepInTheWindow) {
  auto document = OpenSquareExample(5);
  ASSERT_TRUE(document->RunOrientationScan());
  EXPECT_NE(document->GetOptimizationData(), nullptr);
  // Five samples: 20, 40, 60, 80 and 100 %, in that order (the scan may
  // report its last step more than once).
  std::vector<int> percents = window_host.shown_percents;
  percents.erase(std::unique(percents.begin(), percents.end()), percents.end());
  EXPECT_EQ(percents, (std::vector<int>{20, 40, 60, 80, 100}));
  EXPECT_EQ(window_host.shown_text, "Computing Tunnel Orientation 5 of 5");
  EXPECT_EQ(window_host.progress.Dialog(), nullptr);
}

}  // namespace
