/*
 * Checks the progress window from the side of a long run: SetProgress feeds it counts and a text
 * line, PumpMessages handles waiting events and tells whether to go on, and Cancel sets a flag
 * owned by the caller. The dialog holds a pointer to that flag, so each test declares the flag
 * first and it outlives the window.
 */
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/progress_dialog.h"
#include "widgets/flat_button.h"

namespace {

TEST(ProgressDialog, PercentagesAreWholeAndWithinTheBar) {
  // Fractions are cut, not rounded: 2 of 3 is 66.7 and gives 66, and one short of 1000000000000
  // gives 99. Counts past the total stop at 100; a negative count, or a total of zero or less,
  // gives 0.
  const struct {
    long long done, total;
    int percent;
  } rows[] = {
      {0, 7, 0},   {1, 3, 33},  {2, 3, 66},  {3, 3, 100}, {5, 3, 100},
      {-2, 5, 0},  {3, 0, 0},   {3, -4, 0},  {999999999999LL, 1000000000000LL, 99},
  };
  bool cancelled = false;
  // One window takes all the rows, so the percentage must also be able to fall, as from 5 of 3
  // (100) to -2 of 5 (0).
  CProgressDialog progress("Computing Combinations", &cancelled, true);
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.done) + " of " + std::to_string(row.total));
    progress.SetProgress(row.done, row.total, "step");
    EXPECT_EQ(progress.GetPercent(), row.percent);
    EXPECT_EQ(progress.Bar()->value(), row.percent);
  }
}

TEST(ProgressDialog, TheBarHearsOfEachPercentageOnceAndTheTextLineFollows) {
  bool cancelled = false;
  CProgressDialog progress("Analyzing Tunnel Orientations...", &cancelled, true);
  // Steps 1 and 2 of 300 are still 0 %, and step 3 is the first to give 1 %. The bar must already
  // stand at 0 here, or a signal for 0 would make 101.
  QSignalSpy bar(progress.Bar(), &QProgressBar::valueChanged);
  for (int step = 1; step <= 300; ++step) {
    progress.SetProgress(step, 300, QString("Computing Tunnel Orientation %1 of 300").arg(step));
  }
  EXPECT_EQ(bar.count(), 100) << "1 % to 100 %, each once";
  EXPECT_EQ(progress.TextLine()->text(), "Computing Tunnel Orientation 300 of 300");
  progress.Close();
  // 1 of 300 would be 0 %, so a percentage still at 100 shows that the call was ignored.
  progress.SetProgress(1, 300, "after the end");
  EXPECT_EQ(progress.GetPercent(), 100) << "nothing happens once the window is gone";
  EXPECT_FALSE(progress.isVisible());
}

TEST(ProgressDialog, CancelIsOfferedOnlyWhenAllowed) {
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    bool cancelled = false;
    CProgressDialog progress("Computing", &cancelled, allowed);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    EXPECT_EQ(progress.CancelButton()->isVisible(), allowed);
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_EQ(cancelled, allowed);
    EXPECT_EQ(progress.isVisible(), !allowed) << "without Cancel, Escape does nothing";
    progress.close();
    EXPECT_EQ(progress.IsOpen(), !allowed) << "nor does the close box";
  }
  bool cancelled = false;
  CProgressDialog progress("Computing", &cancelled, true);
  QTest::mouseClick(progress.CancelButton(), Qt::LeftButton);
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(progress.IsOpen());
}

TEST(ProgressDialog, TheMainWindowWaitsForTheRunWhileItShows) {
  QMainWindow main_window;
  main_window.show();
  bool cancelled = false;
  {
    CProgressDialog progress("Analyzing Tunnel Orientations...", &cancelled, true, &main_window);
    EXPECT_EQ(QApplication::activeModalWidget(), &progress) << "only the progress window takes input";
    EXPECT_TRUE(main_window.isEnabled()) << "never disabled, which would disable the progress window too";
    EXPECT_TRUE(progress.PumpMessages());
    // The user closes the main window while the run goes on.
    QMetaObject::invokeMethod(&main_window, "close", Qt::QueuedConnection);
    // The queued close is delivered only when this call handles events. The flag stays false, so a
    // run has to heed this return value as well as the flag.
    EXPECT_FALSE(progress.PumpMessages()) << "the run is to end";
    EXPECT_TRUE(main_window.isVisible()) << "but the window stays until it has";
    EXPECT_FALSE(cancelled);
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The repeated close request arrives through the event loop, which has to run before the window
  // can be found hidden.
  QTest::qWait(1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(main_window.isVisible()) << "the close request is made again when the run ends";
}

}  // namespace
