#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "platform/recording_surface.h"
#include "widgets/app_print_manager.h"
#include "widgets/print_item.h"

namespace {

constexpr const char* kAppKey = "Software\\Stravik\\Teskra 3.0";
constexpr const char* kAllViewsKey = "Software\\Stravik\\Teskra 3.0\\Print Settings\\All Views";
constexpr const char* kInfoviewerKey = "Software\\Stravik\\Teskra 3.0\\Print Settings\\Infoviewer View";

// US letter landscape at 600 dpi: 11 x 8.5 in = 6600 x 5100 px, printable
// 6300 x 4800 px a quarter inch in.
CPageMetrics LetterLandscape() { return {150, 150, 600, 600, 6600, 5100, 6300, 4800}; }

// Writes down the rectangles it is given.
class CRecordingItem : public CPrintItem {
 public:
  CRecordingItem(int id, bool multi_page = false) {
    SetItemId(id);
    SetMultiPage(multi_page);
  }
  void Prepare(CPrintContext&, const CPixelRect& rect, CPrintInfo&, CPrintManager&) override {
    prepared.push_back(rect);
  }
  void Print(CPrintContext& dc, const CPixelRect& rect, CPrintInfo&, CPrintManager&) override {
    printed.push_back(rect);
    clip_while_printing = dc.surface.GetClipBox();
  }
  void EndPrinting() override { ++ended; }

  std::vector<CPixelRect> prepared;
  std::vector<CPixelRect> printed;
  CPixelRect clip_while_printing;
  int ended = 0;
};

class CFakePrinter : public IDefaultPrinter {
 public:
  std::optional<CDefaultPrinterPage> GetPage() const override { return CDefaultPrinterPage{metrics, !landscape}; }
  bool SetOrientation(bool to_landscape) override {
    requests.push_back(to_landscape);
    if (to_landscape == landscape) return false;
    landscape = to_landscape;
    return true;
  }
  CPageMetrics metrics = LetterLandscape();
  bool landscape = false;
  std::vector<bool> requests;
};

void ForgetStoredLayouts() {
  CRegistryKey key;
  key.DeleteSubKey(std::string(kAppKey) + "\\Print Settings", "All Views");
  key.DeleteSubKey(std::string(kAppKey) + "\\Print Settings", "Infoviewer View");
}

class AppPrintManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ForgetStoredLayouts();
    manager.SetRegistryKey(kAppKey);
    manager.SetDefaultPrinter(&printer);
    manager.ResetLayouts();
  }
  void TearDown() override { ForgetStoredLayouts(); }

  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope{&store};

  // One printed page of the items on a 600-dpi printer surface.
  CRecordingSurface PrintOnePage(std::vector<CPrintItem*> items) {
    CRecordingSurface surface({{6300, 4800}, 600, 600, true});
    CPrintContext dc{surface, nullptr, LetterLandscape()};
    CPrintInfo info;
    info.max_page = 1;
    manager.RemoveAllItems();
    for (CPrintItem* item : items) manager.AddItem(item);
    manager.PrintPage(dc, info);
    return surface;
  }

  CFakePrinter printer;
  CAppPrintManager manager{true};
};

TEST_F(AppPrintManagerTest, PresetsAreAllViewsAndInfoviewerView) {
  ASSERT_EQ(manager.GetLayoutCount(), 2);
  EXPECT_EQ(manager.GetCurrentLayoutIndex(), 0);
  EXPECT_TRUE(printer.requests.empty()) << "start-up leaves the printer's orientation alone";
  const CPageLayout all_views = manager.GetLayout(kLayoutAllViews);
  EXPECT_EQ(all_views.GetName(), "All Views");
  EXPECT_FALSE(all_views.IsPortrait());
  EXPECT_TRUE(all_views.GetBorder());
  ASSERT_EQ(all_views.GetChildren().size(), 2u);
  EXPECT_EQ(all_views.GetChildren()[0].GetItemId(), kPrintItemView);
  EXPECT_EQ(all_views.GetChildren()[1].GetItemId(), kPrintItemWedgeInfo);
  EXPECT_DOUBLE_EQ(all_views.GetChildren()[1].GetSize(), 3.0);
  EXPECT_DOUBLE_EQ(all_views.GetChildren()[1].GetMargin(), 0.2);

  const CPageLayout report = manager.GetLayout(kLayoutInfoviewer);
  EXPECT_EQ(report.GetName(), "Infoviewer View");
  EXPECT_TRUE(report.IsPortrait());
  EXPECT_FALSE(report.GetBorder());
  ASSERT_EQ(report.GetChildren().size(), 1u);
  EXPECT_EQ(report.GetChildren()[0].GetItemId(), kPrintItemReport);

  CAppPrintManager metric(false);
  metric.SetRegistryKey(kAppKey);
  metric.ResetLayouts();
  EXPECT_FALSE(metric.GetLayout(0).IsInches());
  EXPECT_DOUBLE_EQ(metric.GetLayout(0).GetChildren()[1].GetSize(), 75.0);
  EXPECT_DOUBLE_EQ(metric.GetLayout(0).GetChildren()[1].GetMargin(), 5.0);
}

TEST_F(AppPrintManagerTest, AllViewsPutsAnInsetPanelBesideTheDrawing) {
  CRecordingItem view(kPrintItemView);
  CRecordingItem panel(kPrintItemWedgeInfo);
  const CRecordingSurface surface = PrintOnePage({&view, &panel});
  // Page rectangle with margins 0: (0, 0, 6299, 4799); its length 6299 px.
  // The panel is 3.0 in x 600 = 1800 px, the drawing the other 4499 px:
  // view 0..4498, panel 4499..6298; the panel's text 0.2 in = 120 px in.
  ASSERT_EQ(view.printed.size(), 1u);
  ASSERT_EQ(panel.printed.size(), 1u);
  EXPECT_EQ(view.printed[0], (CPixelRect{0, 0, 4498, 4799}));
  EXPECT_EQ(panel.printed[0], (CPixelRect{4499 + 120, 120, 6298 - 120, 4799 - 120}));
  EXPECT_EQ(panel.printed[0].right - panel.printed[0].left + 2 * 120 + 1, 1800);
  EXPECT_EQ(panel.clip_while_printing, panel.printed[0]) << "each item prints clipped to its box";

  // Borders: each leaf's box and the page rectangle are framed in black,
  // and the clip is back to the whole page after the items.
  const auto lines = surface.CallsOf(SurfaceCallKind::Line);
  auto framed = [&](const CPixelRect& r) {
    for (const CRecordedCall& line : lines)
      if (line.points[0] == CPixelPoint{r.right, r.top} && line.points[1] == CPixelPoint{r.right, r.bottom})
        return line.state.pen.colour == 0 && line.state.pen.width == 1;
    return false;
  };
  EXPECT_TRUE(framed({0, 0, 4498, 4799}));
  EXPECT_TRUE(framed({4499, 0, 6298, 4799}));
  EXPECT_TRUE(framed({0, 0, 6299, 4799}));
  EXPECT_FALSE(surface.State().clip.has_value());
}

TEST_F(AppPrintManagerTest, PageSetupChangesTheBoxesAndConvertsUnits) {
  CPageSetupData data = manager.GetPageSetupData();
  data.wedge_info.print = false;
  data.print_borders = false;
  manager.ApplyPageSetupData(data, true);
  CRecordingItem view(kPrintItemView);
  CRecordingItem panel(kPrintItemWedgeInfo);
  const CRecordingSurface surface = PrintOnePage({&view, &panel});
  ASSERT_EQ(view.printed.size(), 1u);
  // The page's one share box: its length 6299 - 0, columns 0 to 6298.
  EXPECT_EQ(view.printed[0], (CPixelRect{0, 0, 6298, 4799})) << "without the panel the drawing takes the page";
  EXPECT_TRUE(panel.printed.empty());
  EXPECT_TRUE(surface.CallsOf(SurfaceCallKind::Line).empty()) << "no borders";

  data.wedge_info = {true, false, 3.0};
  manager.ApplyPageSetupData(data, true);
  view.printed.clear();
  PrintOnePage({&view, &panel});
  ASSERT_EQ(panel.printed.size(), 1u);
  EXPECT_EQ(panel.printed[0].left, 120) << "a panel on the left comes first";
  EXPECT_EQ(view.printed[0].left, 1800);

  // Millimetres to inches: 25.4 mm margins become 1.0 in, a 75 mm panel
  // 75 / 25.4 = 2.95276 in.
  CAppPrintManager metric(false);
  metric.ResetLayouts();
  CPageSetupData mm = metric.GetPageSetupData();
  ASSERT_FALSE(mm.inches);
  mm.margins = {25.4, 25.4, 25.4, 25.4};
  mm.inches = true;
  metric.ApplyPageSetupData(mm, true);
  const CPageSetupData in = metric.GetPageSetupData();
  EXPECT_TRUE(in.inches);
  EXPECT_DOUBLE_EQ(in.margins.left, 1.0);
  EXPECT_DOUBLE_EQ(in.margins.bottom, 1.0);
  EXPECT_NEAR(in.wedge_info.width, 2.953, 5e-4);
  EXPECT_NEAR(metric.GetLayout(0).GetChildren()[1].GetSize(), 2.953, 5e-4);
  EXPECT_DOUBLE_EQ(metric.GetLayout(0).GetChildren()[1].GetMargin(), 0.2) << "the preset's inset in inches";
}

TEST_F(AppPrintManagerTest, ApplyingRedrawsAShownPreviewAndSetsTheOrientation) {
  bool shown = false;
  int redraws = 0;
  manager.SetPreviewHooks([&] { return shown; }, [&] { ++redraws; });
  CPageSetupData data = manager.GetPageSetupData();
  data.portrait = true;
  manager.ApplyPageSetupData(data, true);
  EXPECT_EQ(redraws, 0);
  EXPECT_FALSE(printer.landscape) << "the printer follows the layout's orientation";
  shown = true;
  EXPECT_TRUE(manager.GetPageSetupData().preview_shown);
  data.portrait = false;
  manager.ApplyPageSetupData(data, false);
  EXPECT_EQ(redraws, 0) << "without the apply flag nothing redraws";
  manager.ApplyPageSetupData(data, true);
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(printer.landscape);
}

TEST_F(AppPrintManagerTest, StoredSettingsAreReadBackAndOddValuesKeepThePreset) {
  CPageSetupData data = manager.GetPageSetupData();
  data.portrait = true;
  data.margins = {0.5, 1.25, 0.75, 2.0};
  data.wedge_info = {true, false, 2.5};
  data.print_borders = false;
  manager.ApplyPageSetupData(data, false);
  manager.SaveCurrentLayout();

  CAppPrintManager again(true);
  again.SetRegistryKey(kAppKey);
  again.ResetLayouts();
  const CPageSetupData read = again.GetPageSetupData();
  EXPECT_TRUE(read.portrait);
  EXPECT_EQ(read.margins, data.margins);
  EXPECT_EQ(read.wedge_info, data.wedge_info);
  EXPECT_FALSE(read.print_borders);
  EXPECT_EQ(again.GetLayout(0).GetChildren()[0].GetItemId(), kPrintItemWedgeInfo) << "panel on the left";

  // Lengths that are no length on paper keep the preset's: 0 for margins,
  // 3.0 in for the panel. 100 in is the longest taken.
  const struct {
    const char* name;
    double stored;
    double expected_margin;
  } rows[] = {{"infinity", std::numeric_limits<double>::infinity(), 0.0},
              {"not a number", std::numeric_limits<double>::quiet_NaN(), 0.0},
              {"negative", -1.0, 0.0},
              {"past 100 in", 100.5, 0.0},
              {"100 in", 100.0, 100.0},
              {"huge", 1e300, 0.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CRegistryKey key;
    ASSERT_TRUE(key.OpenKey(kAllViewsKey, true));
    key.WriteDouble("Margin Left", row.stored);
    key.WriteDouble("Wedge Info Width", row.stored);
    CAppPrintManager reader(true);
    reader.SetRegistryKey(kAppKey);
    reader.ResetLayouts();
    const CPageSetupData loaded = reader.GetPageSetupData();
    EXPECT_EQ(loaded.margins.left, row.expected_margin);
    EXPECT_EQ(loaded.wedge_info.width, row.expected_margin == 0.0 ? 3.0 : 100.0);
    EXPECT_EQ(loaded.margins.top, 1.25);
  }
}

// Margins stored by an earlier build that leave 2 mm of the 279.4 x 215.9 mm
// paper across and down: the report prints within the 10 mm that the
// margins, shrunk in proportion, leave (236 px at 600 dpi; its box is the
// page less its last column, as every share box).
TEST_F(AppPrintManagerTest, StoredMarginsLeavingTwoMillimetresPrintWithinTenMillimetres) {
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(kInfoviewerKey, true));
  key.WriteBool("Measure In Inches", 0);
  key.WriteDouble("Margin Left", 130.0);
  key.WriteDouble("Margin Right", 147.4);
  key.WriteDouble("Margin Top", 100.0);
  key.WriteDouble("Margin Bottom", 113.9);
  manager.ResetLayouts();
  manager.SetCurrentLayout(kLayoutInfoviewer, false);
  ASSERT_EQ(manager.GetPageSetupData().margins, (CPageMargins{130.0, 100.0, 147.4, 113.9}));
  CRecordingItem report(kPrintItemReport, true);
  PrintOnePage({&report});
  ASSERT_EQ(report.printed.size(), 1u);
  const CPixelRect& box = report.printed[0];
  EXPECT_NEAR(box.Width(), 236, 2);
  EXPECT_NEAR(box.Height(), 236, 2);
  // The margins, 3071 and 3482 px, hold 2921 + 3332 = 6253 px beyond their
  // 150 px strips and may hold 6600 - 236 - 300 = 6064 px: the left one
  // keeps 2921 x 6064 / 6253 = 2832.7 px beyond its strip, so the box starts
  // 2832 px into the printable area.
  EXPECT_NEAR(box.left, 2832, 2);
}

TEST_F(AppPrintManagerTest, AStoredUnitCarriesThePresetLengthsWithIt) {
  // 2540 mm (100 in) is the longest millimetre length taken.
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(kAllViewsKey, true));
  key.WriteBool("Measure In Inches", 0);
  key.WriteDouble("Margin Top", 2540.0);
  key.WriteDouble("Margin Bottom", 2541.0);
  manager.ResetLayouts();
  const CPageSetupData data = manager.GetPageSetupData();
  EXPECT_FALSE(data.inches);
  EXPECT_EQ(data.margins.top, 2540.0);
  EXPECT_EQ(data.margins.bottom, 0.0);
  // The 3.0 in preset panel is not stored: it keeps its size, 76.2 mm.
  EXPECT_DOUBLE_EQ(data.wedge_info.width, 76.2);
}

TEST_F(AppPrintManagerTest, RestoringDefaultsDeletesOnlyTheCurrentLayoutsKey) {
  manager.SaveAllLayouts();
  CRegistryKey key;
  ASSERT_TRUE(key.KeyExists(kAllViewsKey));
  ASSERT_TRUE(key.KeyExists(kInfoviewerKey));
  CPageSetupData data = manager.GetPageSetupData();
  data.margins.left = 2.0;
  manager.ApplyPageSetupData(data, false);

  manager.ResetCurrentLayout(false);
  EXPECT_EQ(manager.GetPageSetupData().margins.left, 0.0);
  EXPECT_TRUE(key.KeyExists(kAllViewsKey));
  manager.ResetCurrentLayout(true);
  EXPECT_FALSE(key.KeyExists(kAllViewsKey));
  EXPECT_TRUE(key.KeyExists(kInfoviewerKey));
}

TEST(PrintManager, AJobRegistersChoosesAndForgetsItsItems) {
  CFakePrinter printer;
  CAppPrintManager manager(true);
  manager.SetDefaultPrinter(&printer);
  manager.ResetLayouts();

  CRecordingItem report(kPrintItemReport, true);
  manager.PreparePrintJob(&report);
  EXPECT_EQ(manager.GetCurrentLayoutIndex(), kLayoutInfoviewer);
  EXPECT_FALSE(printer.landscape) << "the report prints in portrait";
  CRecordingItem drawing(kPrintItemView);
  manager.PreparePrintJob(&drawing);
  EXPECT_EQ(manager.GetCurrentLayoutIndex(), kLayoutAllViews);
  EXPECT_TRUE(printer.landscape);

  // A cancelled print dialog: no job.
  CPrintInfo info;
  EXPECT_FALSE(manager.OnPreparePrinting(nullptr, &drawing, info, [](CPrintInfo&) { return false; }));
  EXPECT_EQ(info.max_page, 1) << "a drawing is one page";
  CPrintInfo report_info;
  ASSERT_TRUE(manager.OnPreparePrinting(nullptr, &report, report_info, [](CPrintInfo&) { return true; }));
  EXPECT_EQ(report_info.max_page, kUnknownPageCount) << "a report counts its pages when printing begins";
  EXPECT_EQ(manager.FindItem(kPrintItemReport), &report);

  // The count still unknown at the first page: the job stops before it.
  CRecordingSurface surface({{4800, 6300}, 600, 600, true});
  CPrintContext dc{surface, nullptr, LetterLandscape()};
  manager.PrintPage(dc, report_info);
  EXPECT_FALSE(report_info.continue_printing);
  EXPECT_TRUE(report.printed.empty());

  report.SetEnabled(false);
  EXPECT_EQ(manager.FindItem(kPrintItemReport), nullptr) << "a disabled item is not found";
  report.SetEnabled(true);
  manager.OnEndPrinting(&report);
  EXPECT_EQ(report.ended, 1);
  EXPECT_EQ(manager.FindItem(kPrintItemReport), nullptr) << "the items are forgotten";
  EXPECT_FALSE(manager.IsPrinting());
}

TEST(PrintManager, MeasuringHappensOnlyOnPrinterPages) {
  CAppPrintManager manager(true);
  manager.ResetLayouts();
  manager.SetCurrentLayout(kLayoutInfoviewer, false);
  CRecordingItem report(kPrintItemReport, true);
  manager.SetItems(&report);
  CRecordingSurface screen;
  CPrintContext screen_dc{screen, nullptr, LetterLandscape()};
  CPrintInfo info;
  manager.PreparePage(screen_dc, info);
  EXPECT_TRUE(report.prepared.empty()) << "a screen context is no page";
  EXPECT_FALSE(manager.IsPrepared());

  CRecordingSurface paper({{4800, 6300}, 600, 600, true});
  CPrintContext dc{paper, nullptr, {150, 150, 600, 600, 5100, 6600, 4800, 6300}};
  manager.OnBeginPrinting(dc, info, &report);
  ASSERT_EQ(report.prepared.size(), 1u) << "a multi-page item measures when printing begins";
  // Margins 0 give the page (0, 0, 4799, 6299); its one share box is the
  // container's length 4799 - 0 long, spanning columns 0 to 4798.
  EXPECT_EQ(report.prepared[0], (CPixelRect{0, 0, 4798, 6299}));
  EXPECT_TRUE(manager.IsPrepared());
  EXPECT_EQ(manager.GetPageMetrics(), CPageMetrics{}) << "between pages, with no printer: all 1";
}

// Page Setup measures a layout's margins on the paper of the layout's own
// orientation, before the printer is turned to it or when it cannot be:
// the paper it was shown was the printer's as it lay, so a portrait layout
// was checked against a landscape page. The printer's page turned a
// quarter swaps across and down, with their resolutions and strips.
TEST(PrintManager, ThePrintersPaperStandsOrLiesAsTheLayoutAsks) {
  CPrintManager manager;
  EXPECT_FALSE(manager.GetDefaultPrinterPaper(true).has_value()) << "no printer, no paper";
  CFakePrinter printer;
  printer.landscape = true;
  // Strips of 100 and 50 px left and right, 150 above and 30 below, at 600
  // by 300 dpi: 6600 - 6450 - 100 = 50 and 2550 - 2370 - 150 = 30.
  printer.metrics = {100, 150, 600, 300, 6600, 2550, 6450, 2370};
  manager.SetDefaultPrinter(&printer);
  EXPECT_EQ(manager.GetDefaultPrinterPaper(false), printer.metrics) << "the way the printer holds it";
  EXPECT_EQ(manager.GetDefaultPrinterPaper(true), (CPageMetrics{150, 100, 300, 600, 2550, 6600, 2370, 6450}));
  EXPECT_TRUE(printer.requests.empty()) << "asking for the paper leaves the printer as it is";
}

}  // namespace
