// Page Setup as the user works it from the main window, and what File >
// Print then writes on A4 paper: the page read back from a PDF file by its
// pixels (pdftoppm) and its words (pdftotext).

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>

#include "app/view_selection.h"
#include "dialogs/page_setup_dialog.h"
#include "foundation/registry/registry_key.h"
#include "tests/app/printing_program.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr double kPointsPerMillimetre = 72.0 / 25.4;

class PageSetupPrintTest : public PrintingProgramTest {
 protected:
  void SetUp() override {
    PrintingProgramTest::SetUp();
    if (HasFatalFailure()) return;
    Printer().setPageSize(QPageSize(QPageSize::A4));
  }
  QPrinter& Printer() { return app.GetPrinting()->Printer().Printer(); }

  // File > Page Set&up..., worked by `step`, in millimetres.
  void PageSetup(const std::function<void(CPageSetupDialog&)>& step) {
    dialogs.Then([step](QDialog& shown) {
      auto& setup = dynamic_cast<CPageSetupDialog&>(shown);
      ASSERT_TRUE(MakeActive(setup));
      ClickIndicator(setup.MillimetersButton());
      step(setup);
      QTest::mouseClick(setup.OkButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(ChooseFromMenu("&File", "Page Set&up..."));
    ASSERT_TRUE(dialogs.AllStepsUsed());
  }
  // What was typed or stepped has been applied.
  static bool Applied(const CPageSetupDialog& setup) {
    return QTest::qWaitFor([&setup] { return !setup.DelayTimer().isActive(); }, 5000);
  }
  static QString Shown(const QLineEdit* edit) { return edit->text(); }
};

// The shares of pixels in `part` darker than white, and of those in colour
// (the wedges; text and borders print black).
struct CInk {
  double any = 0;
  double coloured = 0;
};

CInk InkIn(const QImage& picture, const QRect& part) {
  int inked = 0;
  int coloured = 0;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      inked += qGray(pixel.rgb()) < 250 ? 1 : 0;
      coloured += pixel.hsvSaturation() > 80 ? 1 : 0;
    }
  }
  const double pixels = static_cast<double>(part.width()) * part.height();
  return {inked / pixels, coloured / pixels};
}

// The 3D view's Page Setup on lying A4, Portrait: the fields kept the lying
// paper (Height 210, Width 297) and margins of 150 and 130 mm, 280 mm on a
// 210 mm page, were taken; the drawing then had no room. Now the paper
// stands at once, the right margin that leaves no page is not taken, its
// spin stops at what leaves 10 mm, and with the left margin brought back
// to 20 mm the print draws the view standing between the margins and the
// 75 mm panel.
TEST_F(PageSetupPrintTest, PortraitAfterLandscapeTakesOnlyMarginsThatFitAndThePrintDrawsTheView) {
  PageSetup([this](CPageSetupDialog& setup) {
    ASSERT_TRUE(setup.LandscapeButton()->isChecked());
    EXPECT_EQ(Shown(setup.PageHeightEdit()), "210");
    EXPECT_EQ(Shown(setup.PageWidthEdit()), "297");
    ClickIndicator(setup.PortraitButton());
    EXPECT_EQ(Shown(setup.PageHeightEdit()), "297");
    EXPECT_EQ(Shown(setup.PageWidthEdit()), "210");
    TypeInto(setup.MarginEdit(kLeft), "150");
    TypeInto(setup.MarginEdit(kRight), "130");
    ASSERT_TRUE(Applied(setup));
    EXPECT_EQ(Manager().GetPageSetupData().margins.left, 150.0);
    EXPECT_EQ(Manager().GetPageSetupData().margins.right, 0.0) << "280 mm on a 210 mm page";
    // A4 is 595 points, 209.89 mm, across: 209.89 - 10 - 150 + 0.2 of
    // slack = 50.09 mm, 50 at the spin's one decimal, and the spin climbs
    // no further.
    EXPECT_DOUBLE_EQ(setup.MarginSpin(kRight)->GetMaximum(), 50.0);
    for (int click = 0; click < 12; ++click)
      QTest::mouseClick(setup.MarginSpin(kRight)->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Shown(setup.MarginEdit(kRight)), "50");
    ASSERT_TRUE(Applied(setup));
    EXPECT_EQ(Manager().GetPageSetupData().margins.right, 50.0);
    TypeInto(setup.MarginEdit(kLeft), "20");
    ASSERT_TRUE(Applied(setup));
    GrabPicture(setup, "page_setup_portrait_after_landscape.png");
  });
  EXPECT_EQ(Manager().GetLayout(kLayoutAllViews).GetMargins(), (CPageMargins{20.0, 0.0, 50.0, 0.0}));

  const std::string pdf = std::string(TESKRA_BINARY_DIR) + "/tests/app/portrait_after_landscape.pdf";
  const std::vector<CPdfTextPage> pages = PrintToPdf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_LT(pages.front().size.width(), pages.front().size.height()) << "the page stands";
  // The page at 50 dpi, about 2 px a millimetre. The view's box runs from
  // the 20 mm margin to the panel's 75 mm before the 50 mm right margin:
  // 20 to 85 mm, the panel 85 to 160 mm. With the 130 mm right margin
  // taken the page ended at 73 mm (137.2 after the spin), all the panel's.
  constexpr int kDotsPerInch = 50;
  const double pixels_per_mm = kDotsPerInch / 25.4;
  const QSize paper((pages.front().size / kPointsPerMillimetre * pixels_per_mm).toSize());
  const QImage page = DrawPdfPart(pdf, QRect(QPoint(0, 0), paper), kDotsPerInch,
                                  (output.path() / "portrait_after_landscape.png").string());
  ASSERT_FALSE(page.isNull());
  SavePicture(page, "portrait_after_landscape_page.png");
  const auto ink = [&](double from_mm, double to_mm) {
    return InkIn(page, QRect(static_cast<int>(from_mm * pixels_per_mm), 0,
                             static_cast<int>((to_mm - from_mm) * pixels_per_mm), page.height()));
  };
  EXPECT_EQ(ink(0, 19).any, 0.0) << "printed inside the left margin";
  EXPECT_GT(ink(22, 83).coloured, 0.01) << "the view's wedges are not drawn";
  EXPECT_GT(ink(87, 158).any, 0.005) << "the panel is not printed";
  EXPECT_EQ(ink(87, 158).coloured, 0.0) << "the drawing runs into the panel";
  EXPECT_EQ(ink(162, 209).any, 0.0) << "printed inside the right margin";
}

// Page Setup opened from the 3D view, "Infoviewer View" chosen in the
// combo: the fields showed the drawing's lying paper (Height 210, Width
// 297) for the standing report, and the right spin climbed to 187.2 mm
// beside a left margin of 100 mm. Now the report's paper stands in the
// fields and the spin stops at what leaves 10 mm of it.
TEST_F(PageSetupPrintTest, TheReportsLayoutChosenFromTheDrawingBringsItsStandingPaper) {
  PageSetup([this](CPageSetupDialog& setup) {
    EXPECT_EQ(Shown(setup.PageWidthEdit()), "297");
    setup.LayoutCombo()->setFocus();
    QTest::keyClick(setup.LayoutCombo(), Qt::Key_Down);
    ASSERT_EQ(setup.LayoutCombo()->currentText(), "Infoviewer View");
    EXPECT_TRUE(setup.PortraitButton()->isChecked());
    EXPECT_EQ(Shown(setup.PageHeightEdit()), "297");
    EXPECT_EQ(Shown(setup.PageWidthEdit()), "210");
    TypeInto(setup.MarginEdit(kLeft), "100");
    ASSERT_TRUE(Applied(setup));
    // 209.89 - 10 - 100 + 0.2 = 100.09 mm, 100 at one decimal.
    EXPECT_DOUBLE_EQ(setup.MarginSpin(kRight)->GetMaximum(), 100.0);
    for (int click = 0; click < 40; ++click)
      QTest::mouseClick(setup.MarginSpin(kRight)->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Shown(setup.MarginEdit(kRight)), "100");
    ASSERT_TRUE(Applied(setup));
  });
  EXPECT_EQ(Manager().GetLayout(kLayoutInfoviewer).GetMargins(), (CPageMargins{100.0, 0.0, 100.0, 0.0}));
}

// The report's margins stored as an earlier build let them be set, left 100
// and right 187.2 mm on standing A4: the report printed from 100 mm to the
// paper's edge, its right margin dropped. Now both shrink in proportion to
// leave 10 mm, and the report's words stand in that column.
TEST_F(PageSetupPrintTest, AReportWithStoredMarginsPassingThePageIsLaidOutShrunkInProportion) {
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(Manager().GetPrintSettingsKey() + "\\Infoviewer View", true));
  key.WriteBool("Portrait Orientation", 1);
  key.WriteBool("Measure In Inches", 0);
  key.WriteDouble("Margin Left", 100.0);
  key.WriteDouble("Margin Right", 187.2);
  Manager().ResetLayouts();
  ClickButton(1, kIdViewInfoViewer);

  const std::string pdf = std::string(TESKRA_BINARY_DIR) + "/tests/app/report_margins_past_the_page.pdf";
  const std::vector<CPdfTextPage> pages = PrintToPdf(pdf, 1, 1);
  ASSERT_FALSE(pages.empty());
  const CPdfTextPage& page = pages.front();
  ASSERT_LT(page.size.width(), page.size.height());
  // The paper and its unprintable strips, in millimetres.
  Printer().setPageOrientation(QPageLayout::Portrait);
  const CPageMetrics metrics = PrinterPageMetrics(Printer());
  const double mm_per_pixel = 25.4 / metrics.pixels_per_inch_x;
  const double paper = metrics.physical_width * mm_per_pixel;
  const double left_strip = metrics.offset_x * mm_per_pixel;
  const double right_strip = (metrics.physical_width - metrics.printable_width - metrics.offset_x) * mm_per_pixel;
  // Beyond their strips the margins hold (100 - left strip) + (187.2 -
  // right strip) and may hold the paper less 10 mm and both strips; each
  // keeps that share of its part. With no strips on 209.89 mm: 199.89 /
  // 287.2 = 0.696, the left margin 69.6 mm and the column 10 mm wide.
  const double share = (paper - 10.0 - left_strip - right_strip) / (100.0 - left_strip + 187.2 - right_strip);
  const double column_left = left_strip + (100.0 - left_strip) * share;
  const double column_right = column_left + 10.0;
  double leftmost = 1e9;
  int words = 0;
  for (const CPdfTextLine& line : page.lines) {
    for (const CPdfWord& word : line.words) {
      SCOPED_TRACE(word.text.toStdString());
      const double left = word.box.left() / kPointsPerMillimetre;
      leftmost = std::min(leftmost, left);
      ++words;
      EXPECT_GE(left, column_left - 0.5);
      EXPECT_LE(left, column_right);
    }
  }
  EXPECT_GT(words, 10);
  EXPECT_NEAR(leftmost, column_left, 1.0) << "the report starts at the shrunk left margin";
}

}  // namespace
