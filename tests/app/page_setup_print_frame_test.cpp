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
constexpr int kTop = 1;
constexpr int kRight = 2;
constexpr int kBottom = 3;
constexpr double kPointsPerMillimetre = 72.0 / 25.4;

class PageSetupPrintTest : public PrintingProgramTest {
 protected:
  void SetUp() override {
    PrintingProgramTest::SetUp();
    if (HasFatalFailure()) return;
    Printer().setPageSize(QPageSize(QPageSize::A4));
  }
  QPrinter& Printer() { return app.GetPrinting()->Printer().Printer(); }

  // File > Page Set&up..., worked by `step`, in millimetres or inches.
  void PageSetup(const std::function<void(CPageSetupDialog&)>& step, bool inches = false) {
    dialogs.Then([step, inches](QDialog& shown) {
      auto& setup = dynamic_cast<CPageSetupDialog&>(shown);
      ASSERT_TRUE(MakeActive(setup));
      ClickIndicator(inches ? setup.InchesButton() : setup.MillimetersButton());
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
  // The first page of the PDF at `dots_per_inch`, written into the build
  // folder as `name` for a person to look at.
  QImage DrawnFirstPage(const std::string& pdf, const CPdfTextPage& first, int dots_per_inch, const std::string& name) {
    const QSize paper((first.size / kPointsPerMillimetre * dots_per_inch / 25.4).toSize());
    QImage page = DrawPdfPart(pdf, QRect(QPoint(0, 0), paper), dots_per_inch, (output.path() / name).string());
    if (!page.isNull()) SavePicture(page, name);
    return page;
  }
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
// stands at once, the right margin that leaves no page becomes and shows
// the largest that leaves 10 mm, its spin stops there, and with the left
// margin brought back to 20 mm the print draws the view standing between
// the margins and the 75 mm panel.
TEST_F(PageSetupPrintTest, PortraitAfterLandscapeLimitsTheMarginsToThePaperAndThePrintDrawsTheView) {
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
    // 280 mm on a 210 mm page: A4 is 595 points, 209.89 mm, across, and
    // the right margin becomes 209.89 - 10 - 150 + 0.2 of slack = 50.09
    // mm, 50 at the spin's one decimal; the spin climbs no further.
    EXPECT_EQ(Manager().GetPageSetupData().margins.right, 50.0);
    EXPECT_EQ(Shown(setup.MarginEdit(kRight)), "50");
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
  const QImage page = DrawnFirstPage(pdf, pages.front(), kDotsPerInch, "portrait_after_landscape_page.png");
  ASSERT_FALSE(page.isNull());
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

// The Info Viewer's Page Setup, "Infoviewer View": Portrait, Top 270 mm
// (10.63 in) on the 297 mm page, Tab, Landscape. After the delay the field
// kept 270 on the 210 mm page; with Landscape clicked first the 270 became
// 0. The report then printed on pages that held a line and not the empty
// paragraph after it, which made a blank page of its own: every other page.
// Now, either way, the top margin is taken and then shrunk to leave 10 mm of
// the lying page, and every page holds the report's text, as many pages as
// the report takes with those margins set directly.
TEST_F(PageSetupPrintTest, ATopMarginTypedOnTheStandingPageFitsTheLyingOneAndNoPrintedPageIsBlank) {
  const struct {
    const char* name;
    bool inches;
    bool wait;
    const char* typed;
  } rows[] = {
      {"millimetres, at once", false, false, "270"},
      {"millimetres, after three seconds", false, true, "270"},
      {"inches, at once", true, false, "10.63"},
      {"inches, after three seconds", true, true, "10.63"},
  };
  ClickButton(1, kIdViewInfoViewer);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CPageMargins shown;
    PageSetup(
        [&](CPageSetupDialog& setup) {
          if (setup.LayoutCombo()->currentIndex() != kLayoutInfoviewer) {
            setup.LayoutCombo()->setFocus();
            QTest::keyClick(setup.LayoutCombo(), Qt::Key_Down);
          }
          ASSERT_EQ(setup.LayoutCombo()->currentText(), "Infoviewer View");
          QTest::mouseClick(setup.ResetToZeroButton(), Qt::LeftButton);
          ClickIndicator(setup.PortraitButton());
          EXPECT_EQ(Shown(setup.PageHeightEdit()), row.inches ? "11.7" : "297");
          TypeInto(setup.MarginEdit(kTop), row.typed);
          QTest::keyClick(setup.MarginEdit(kTop), Qt::Key_Tab);
          if (row.wait) QTest::qWait(3000);
          EXPECT_EQ(setup.DelayTimer().isActive(), !row.wait);
          ClickIndicator(setup.LandscapeButton());
          EXPECT_EQ(Shown(setup.PageHeightEdit()), row.inches ? "8.3" : "210");
          EXPECT_EQ(Shown(setup.PageWidthEdit()), row.inches ? "11.7" : "297");
          shown = {Shown(setup.MarginEdit(kLeft)).toDouble(), Shown(setup.MarginEdit(kTop)).toDouble(),
                   Shown(setup.MarginEdit(kRight)).toDouble(), Shown(setup.MarginEdit(kBottom)).toDouble()};
          GrabPicture(setup, "page_setup_top_margin_after_landscape.png");
        },
        row.inches);
    EXPECT_EQ(Manager().GetLayout(kLayoutInfoviewer).GetMargins(), shown);
    // The lying A4 page and its unprintable strips, in millimetres: what
    // the margins leave, each counted at least as its strip, is 10 mm, less
    // the 0.2 mm of slack for a paper measured in points, or a place of the
    // field's decimals more (0.1 mm, 0.01 in) for the cut.
    Printer().setPageOrientation(QPageLayout::Landscape);
    const CPageMetrics metrics = PrinterPageMetrics(Printer());
    const double mm_per_pixel = 25.4 / metrics.pixels_per_inch_y;
    const double top_strip = metrics.offset_y * mm_per_pixel;
    const double bottom_strip = (metrics.physical_height - metrics.printable_height - metrics.offset_y) * mm_per_pixel;
    const double unit = row.inches ? 25.4 : 1.0;
    const double left_down = metrics.physical_height * mm_per_pixel - std::max(shown.top * unit, top_strip) -
                             std::max(shown.bottom * unit, bottom_strip);
    EXPECT_GE(left_down, 10.0 - 0.2);
    EXPECT_LE(left_down, 10.0 + (row.inches ? 0.254 : 0.1) + 0.01) << "the top margin gave up more than it had to";
    EXPECT_GT(shown.top * unit, 150.0) << "the typed margin was dropped";

    const std::string pdf = std::string(TESKRA_BINARY_DIR) + "/tests/app/top_margin_after_landscape.pdf";
    const std::vector<CPdfTextPage> pages = PrintToPdf(pdf);
    ASSERT_GT(pages.size(), 10u);
    for (std::size_t page = 0; page < pages.size(); ++page) {
      SCOPED_TRACE(page + 1);
      EXPECT_GT(pages[page].size.width(), pages[page].size.height()) << "the page lies";
      EXPECT_FALSE(pages[page].lines.empty()) << "a blank page";
    }
    CPageSetupData direct = Manager().GetPageSetupData();
    direct.margins = shown;
    Manager().ApplyPageSetupData(direct, false);
    const std::string reference = std::string(TESKRA_BINARY_DIR) + "/tests/app/top_margin_set_directly.pdf";
    EXPECT_EQ(pages.size(), PrintToPdf(reference).size());
  }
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

// The drawing's margins stored 150 mm above and 120 mm below on the lying
// A4 page, 270 mm on a 209.9 mm page: the 3D view prints in the 10 mm band
// the margins leave when both shrink in proportion. Beyond no strips they
// may hold 209.9 - 10 = 199.9 mm: each keeps 199.9 / 270 = 0.7404 of
// itself, the top 111.1 mm and the bottom 88.8 mm, so the band runs from
// 111.1 to 121.1 mm down the page.
TEST_F(PageSetupPrintTest, AViewWithStoredMarginsLeavingTooLittleDownPrintsShrunkInProportion) {
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(Manager().GetPrintSettingsKey() + "\\All Views", true));
  key.WriteBool("Portrait Orientation", 0);
  key.WriteBool("Measure In Inches", 0);
  key.WriteDouble("Margin Top", 150.0);
  key.WriteDouble("Margin Bottom", 120.0);
  Manager().ResetLayouts();

  const std::string pdf = std::string(TESKRA_BINARY_DIR) + "/tests/app/view_margins_past_the_page.pdf";
  const std::vector<CPdfTextPage> pages = PrintToPdf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_GT(pages.front().size.width(), pages.front().size.height()) << "the drawing's page lies";
  constexpr int kDotsPerInch = 100;
  const double pixels_per_mm = kDotsPerInch / 25.4;
  const QImage page = DrawnFirstPage(pdf, pages.front(), kDotsPerInch, "view_margins_past_the_page.png");
  ASSERT_FALSE(page.isNull());
  const auto ink = [&](double from_mm, double to_mm) {
    return InkIn(page, QRect(0, static_cast<int>(from_mm * pixels_per_mm), page.width(),
                             static_cast<int>((to_mm - from_mm) * pixels_per_mm)));
  };
  EXPECT_EQ(ink(0, 110).any, 0.0) << "printed inside the top margin";
  EXPECT_GT(ink(111.5, 120.5).any, 0.01) << "nothing printed in the band the margins leave";
  EXPECT_GT(ink(111.5, 120.5).coloured, 0.0) << "the view's wedges are not drawn";
  EXPECT_EQ(ink(122, 209).any, 0.0) << "printed inside the bottom margin";
}

}  // namespace
