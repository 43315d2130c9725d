/*
 * Shows three small dialogs as real windows, grabs each as an image and checks the pixels where
 * its parts must appear. A test fills the dialog, waits until its window is exposed, grabs the
 * picture, maps a child's rectangle into it with PlaceOf and measures that area with Darkest or
 * ShowsColour. Text counts as present when some pixel is darker than grey 100, so the checks don't
 * depend on exact glyph shapes.
 */
#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/progress_dialog.h"
#include "dialogs/technical_support_dialog.h"
#include "dialogs/warning_dialog.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"

namespace {

// Pictures of the small dialogs as the user sees them, each checked where its
// parts must show.

// A child's rectangle in the coordinates of the dialog's picture.
QRect PlaceOf(const QWidget* child, const QWidget& dialog) {
  return QRect(child->mapTo(&dialog, QPoint(0, 0)), child->size());
}

// The darkest grey level inside a rectangle: text drawn there is dark.
int Darkest(const QImage& picture, const QRect& area) {
  // Starting at white means an empty area gives 255, which fails a check for dark text instead of
  // passing it.
  int level = 255;
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <= in
  // both loops.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) level = std::min(level, qGray(picture.pixel(x, y)));
  }
  return level;
}

// One pixel within the tolerance is enough and ends the scan; an empty area gives false.
bool ShowsColour(const QImage& picture, const QRect& area, const QColor& colour, int tolerance) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (NearColour(picture.pixel(x, y), colour, tolerance)) return true;
    }
  }
  return false;
}

TEST(DialogPictures, WarningShowsItsMessageTheBoxAndOk) {
  CWarningDialog warning("The tunnel axis is inclined: the wedges are computed for a horizontal tunnel.", 10062);
  warning.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&warning));
  const QImage picture = GrabPicture(warning, "warning_dialog.png");
  const QRect message = PlaceOf(warning.Message(), warning);
  // The first area is the label's upper half, the second its last ten rows. Together they show
  // that the text starts at the top and isn't cut off at the bottom.
  EXPECT_LT(Darkest(picture, message.adjusted(0, 0, 0, -message.height() / 2)), 100) << "the message on top";
  EXPECT_GT(Darkest(picture, message.adjusted(0, message.height() - 10, 0, 0)), 200) << "room below the two lines";
  EXPECT_LT(Darkest(picture, PlaceOf(warning.DoNotShowBox(), warning)), 100);
  const QRect ok = PlaceOf(warning.OkButton(), warning);
  EXPECT_GT(ok.left(), PlaceOf(warning.DoNotShowBox(), warning).left()) << "OK right of the box";
  // The inset of 4 pixels keeps the button's border out of the measurement, so only the caption
  // can supply the dark pixel.
  EXPECT_LT(Darkest(picture, ok.adjusted(4, 4, -4, -4)), 100) << "its caption";
}

TEST(DialogPictures, ProgressFillsTheBarToItsShare) {
  bool cancelled = false;
  CProgressDialog progress("Analyzing Tunnel Orientations...", &cancelled, true);
  progress.SetProgress(1, 3, "Computing Tunnel Orientation 1 of 3");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
  const QImage picture = GrabPicture(progress, "progress_dialog.png");
  const QRect bar = PlaceOf(progress.Bar(), progress);
  const QColor filled = progress.Bar()->palette().color(QPalette::Highlight);
  // 33 %: the chunk covers the first third of the groove (less the text the
  // bar may print on its right).
  const int y = bar.center().y();
  // On a bar 300 pixels wide this scans x from 30 to 79, well inside the filled 100. The check
  // after it scans 150 to 209, past the chunk but short of the right end.
  EXPECT_TRUE(ShowsColour(picture, QRect(bar.left() + bar.width() / 10, y, bar.width() / 6, 1), filled, 40))
      << "filled near the start";
  EXPECT_FALSE(ShowsColour(picture, QRect(bar.left() + bar.width() / 2, y, bar.width() / 5, 1), filled, 40))
      << "empty past the middle";
  EXPECT_LT(Darkest(picture, PlaceOf(progress.TextLine(), progress)), 100) << "the text line";
  EXPECT_LT(Darkest(picture, PlaceOf(progress.CancelButton(), progress).adjusted(4, 4, -4, -4)), 100) << "Cancel";
}

// Gives fixed answers, so the report is the same on whatever machine runs the test. The processor
// is left unknown.
class CSmallMachine : public ISystemInfo {
 public:
  std::optional<OsInfo> GetOs() const override { return OsInfo{"Debian GNU/Linux 12 (bookworm)", "6.1.0", 6, 1, 0}; }
  std::optional<teskra::platform::CpuInfo> GetCpu() const override { return std::nullopt; }
  // The factors are doubles, so 8.0 * (1 << 30) gives 8589934592, which an int could not hold.
  std::optional<teskra::platform::MemoryInfo> GetMemory() const override {
    return teskra::platform::MemoryInfo{8.0 * (1 << 30), 4.0 * (1 << 30), 8.0 * (1 << 30)};
  }
  std::optional<ScreenInfo> GetScreen(const QWidget*) const override { return ScreenInfo{1600, 1200, 24}; }
};

TEST(DialogPictures, TechnicalSupportShowsTheReportAndTheLink) {
  CSmallMachine machine;
  CTechnicalSupportDialog support;
  support.SetVersionText("Version 3.009");
  support.SetBuildDate("Sep  3 2005");
  support.SetSystemInfo(&machine);
  support.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&support));
  const QImage picture = GrabPicture(support, "technical_support_dialog.png");
  // The viewport leaves out the edit's frame, so a dark border can't be taken for text.
  const QRect edit = PlaceOf(support.ReportEdit()->viewport(), support);
  const QColor paper = support.ReportEdit()->palette().color(QPalette::Base);
  const int line = support.ReportEdit()->fontMetrics().height();
  EXPECT_LT(Darkest(picture, QRect(edit.left(), edit.top(), edit.width(), line + 4)), 100) << "the report's first line";
  // Tolerance 0 asks for the exact paper colour near the bottom right corner.
  EXPECT_TRUE(NearColour(picture.pixel(edit.right() - 4, edit.bottom() - 4), paper, 0)) << "the edit's empty end";
  const QColor link = support.ContactLink()->palette().color(QPalette::Link);
  EXPECT_TRUE(ShowsColour(picture, PlaceOf(support.ContactLink(), support), link, 40)) << "the mail link";
}

}  // namespace
