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

// A run begun by an event that a Step lets through (a timer's computation, a
// model opened meanwhile) once deleted the window being pumped, which the
// outer Step then used after it was freed. Now the inner run shows a window
// of its own over the outer's; the outer goes on in its window once the
// inner has ended, and the inner's Cancel is the inner's alone.
TEST(DocumentProgressRuns, ARunBegunInsideAStepShowsOverTheWindowBeingPumped) {
  for (const bool cancel_inner : {false, true}) {
    SCOPED_TRACE(cancel_inner ? "inner cancelled" : "inner finished");
    QMainWindow main_window;
    main_window.show();
    CDocumentProgress progress(&main_window);
    progress.Begin("Outer", 4);
    const QPointer<CProgressDialog> outer = progress.Dialog();
    ASSERT_FALSE(outer.isNull());
    QPointer<CProgressDialog> inner;
    bool inner_went_on = false;
    bool outer_shown_meanwhile = false;
    QTimer::singleShot(0, &main_window, [&] {
      progress.Begin("Inner", 2);
      inner = progress.Dialog();
      outer_shown_meanwhile = !outer.isNull() && outer->IsOpen() && outer->isVisible();
      if (cancel_inner && inner) QTest::mouseClick(inner->CancelButton(), Qt::LeftButton);
      inner_went_on = progress.Step(1);
      progress.End();
    });
    EXPECT_TRUE(progress.Step(1)) << "the outer run goes on";
    EXPECT_TRUE(outer_shown_meanwhile);
    EXPECT_NE(inner, outer);
    EXPECT_EQ(inner_went_on, !cancel_inner);
    EXPECT_TRUE(inner.isNull()) << "the inner window went with its run";
    ASSERT_FALSE(outer.isNull());
    EXPECT_EQ(progress.Dialog(), outer.data());
    EXPECT_TRUE(progress.Step(2));
    EXPECT_EQ(outer->GetPercent(), 50);
    progress.End();
    EXPECT_EQ(progress.Dialog(), nullptr);
  }
}

// An End that comes from an event inside a Step belongs to no run: the
// window being pumped stays until its own run ends.
TEST(DocumentProgressRuns, AnEndFromInsideAStepLeavesTheWindowBeingPumped) {
  QMainWindow main_window;
  main_window.show();
  CDocumentProgress progress(&main_window);
  progress.Begin("Outer", 2);
  const QPointer<CProgressDialog> outer = progress.Dialog();
  QTimer::singleShot(0, &main_window, [&] { progress.End(); });
  EXPECT_TRUE(progress.Step(1));
  ASSERT_FALSE(outer.isNull());
  EXPECT_TRUE(outer->IsOpen());
  EXPECT_EQ(progress.Dialog(), outer.data());
  progress.End();
  EXPECT_EQ(progress.Dialog(), nullptr);
}

}  // namespace
