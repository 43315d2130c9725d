// The print preview: the pages of a view's printable item as they will
// print, a bar of flat buttons in its fixed order with page buttons only for
// the report, pictures and tips from the commands, a right-click menu, and
// a redraw in the new orientation after Page Setup.

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/print_prompts.h"
#include "tests/document/document_fixture.h"
#include "tests/platform/temp_folder.h"
#include "tests/qt_support/pdf_file.h"
#include "tests/views/info_viewer_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "views/teskra_view.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/command_table.h"
#include "widgets/flat_button.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_preview.h"
#include "widgets/print_services.h"

namespace {

class PrintPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(report.opened);
    manager.CreateWedgeInfoControl(nullptr);
    manager.SetDefaultPrinter(&printer);
    manager.SetPreviewHooks([this] { return preview != nullptr; }, [this] {
      if (preview != nullptr) preview->Redraw();
    });
    manager.ResetLayouts();
  }
  void TearDown() override {
    delete preview;
    delete manager.GetWedgeInfoControl();
  }
  void Show(CMasterView& view, const CCommandTable* pictures = nullptr) {
    preview = new CPrintPreview(services, view, view.GetPrintItem(), [this] { ++page_setups; }, pictures);
    preview->setAttribute(Qt::WA_DeleteOnClose, false);
    preview->resize(900, 700);
    preview->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return preview->GetPageCount() > 0; }, 5000));
  }

  InfoViewerFixture report;
  CApplicationPrinter printer{150};
  CAppPrintManager manager{true};
  teskra::platform::RecordingPrintPrompts prompts;
  CPrintServices services{manager, printer, prompts};
  CScopedPrintServices installed{&services};
  CPrintPreview* preview = nullptr;
  int page_setups = 0;
};

// The bar's buttons from left to right: the single-page bar, then the page
// buttons after it when the item pages itself.
const std::vector<int> kSinglePageBar = {kIdPreviewPrint, kIdPreviewZoomIn, kIdPreviewClose, kIdPreviewZoomOut,
                                         kIdFilePageSetup};

std::vector<int> SeveralPagesBar() {
  std::vector<int> ids = kSinglePageBar;
  ids.push_back(kIdPreviewNextPage);
  ids.push_back(kIdPreviewPrevPage);
  return ids;
}

TEST_F(PrintPreviewTest, TheReportPreviewsItsPagesWithPageButtons) {
  CPageSetupData data;
  manager.SetCurrentLayout(kLayoutInfoviewer, false);
  data = manager.GetPageSetupData();
  data.margins.top = data.margins.bottom = 3.0;
  manager.ApplyPageSetupData(data, false);
  Show(*report.view);
  EXPECT_TRUE(preview->HasPageButtons());
  EXPECT_EQ(preview->ButtonIds(), SeveralPagesBar());
  ASSERT_NE(preview->Button(kIdPreviewNextPage), nullptr);
  ASSERT_NE(preview->Button(kIdPreviewPrevPage), nullptr);
  EXPECT_EQ(preview->Button(kIdPreviewNextPage)->text(), "&Next Page");
  EXPECT_EQ(preview->Button(kIdPreviewPrevPage)->text(), "Pre&v Page");
  EXPECT_GE(preview->GetPageCount(), 2) << "the report pages itself in the preview";
  EXPECT_EQ(preview->PreviewWidget()->pageCount(), preview->GetPageCount());
  EXPECT_EQ(preview->PreviewWidget()->orientation(), QPageLayout::Portrait);
  // The page buttons go no further than the pages: Prev Page rests on the
  // first, Next Page on the last.
  EXPECT_FALSE(preview->Button(kIdPreviewPrevPage)->isEnabled());
  EXPECT_TRUE(preview->Button(kIdPreviewNextPage)->isEnabled());
  QTest::mouseClick(preview->Button(kIdPreviewNextPage), Qt::LeftButton);
  EXPECT_EQ(preview->PreviewWidget()->currentPage(), 2);
  EXPECT_TRUE(preview->Button(kIdPreviewPrevPage)->isEnabled());
  for (int page = 2; page < preview->GetPageCount(); ++page) {
    QTest::mouseClick(preview->Button(kIdPreviewNextPage), Qt::LeftButton);
  }
  EXPECT_EQ(preview->PreviewWidget()->currentPage(), preview->GetPageCount());
  EXPECT_FALSE(preview->Button(kIdPreviewNextPage)->isEnabled());
  QTest::mouseClick(preview->Button(kIdPreviewPrevPage), Qt::LeftButton);
  EXPECT_EQ(preview->PreviewWidget()->currentPage(), preview->GetPageCount() - 1);
  EXPECT_TRUE(preview->Button(kIdPreviewNextPage)->isEnabled());
  QTest::mouseClick(preview->Button(kIdFilePageSetup), Qt::LeftButton);
  EXPECT_EQ(page_setups, 1);
}

// Margins leaving the report 10 mm across give it many pages: the preview
// lays its text out once for all of them, where it used to lay it out again
// for every page (20 s a drawing at 1,000 pages). A page setup that changes
// the width draws the pages again with one layout more.
TEST_F(PrintPreviewTest, AReportTenMillimetresWideIsLaidOutOncePerDrawing) {
  manager.SetCurrentLayout(kLayoutInfoviewer, false);
  const auto paper = manager.GetDefaultPrinterPage();
  ASSERT_TRUE(paper.has_value());
  const double width = static_cast<double>(paper->metrics.physical_width) / paper->metrics.pixels_per_inch_x;
  CPageSetupData data = manager.GetPageSetupData();
  ASSERT_TRUE(data.inches);
  data.margins.left = data.margins.right = (width - 10 / 25.4) / 2;
  manager.ApplyPageSetupData(data, false);
  CPrintableRichEdit& text = report.Edit();
  const int layouts = text.GetPrintLayoutCount();
  Show(*report.view);
  EXPECT_GT(preview->GetPageCount(), 5);
  EXPECT_EQ(text.GetPrintLayoutCount(), layouts + 1);

  data = manager.GetPageSetupData();
  data.margins.left -= 0.5;
  manager.ApplyPageSetupData(data, true);
  QCoreApplication::processEvents();
  EXPECT_EQ(text.GetPrintLayoutCount(), layouts + 2);
}

// Print from the report's preview prints the pages the preview shows: the
// job pages the text for itself. It found the preview's pages kept, left
// its page count unknown and wrote one blank page.
TEST_F(PrintPreviewTest, PrintFromTheReportsPreviewPrintsEveryPage) {
  manager.SetCurrentLayout(kLayoutInfoviewer, false);
  CPageSetupData data = manager.GetPageSetupData();
  data.margins.top = data.margins.bottom = 3.0;
  manager.ApplyPageSetupData(data, false);
  Show(*report.view);
  const int pages = preview->GetPageCount();
  ASSERT_GE(pages, 2);
  const teskra::platform::TempFolder output;
  const std::string pdf = (output.path() / "from_preview.pdf").string();
  prompts.AnswerPrint(teskra::platform::PrintChoice{0, 0, pdf});
  QTest::mouseClick(preview->Button(kIdPreviewPrint), Qt::LeftButton);
  ASSERT_EQ(prompts.PrintRequests().size(), 1u);
  EXPECT_EQ(prompts.PrintRequests()[0].max_page, pages) << "the dialog is offered the report's pages";
  EXPECT_EQ(PdfPageCount(FileText(pdf)), pages);
}

TEST_F(PrintPreviewTest, ADrawingHasOnePageAndFollowsTheOrientationOfPageSetup) {
  CAppRegistry registry;
  RegisterViews(registry);
  CTeskraDoc& document = report.document;
  const CViewContext context{document, &report.main_frame, nullptr};
  std::unique_ptr<CTeskraView> section(static_cast<CTeskraView*>((*registry.ViewKinds().FindView(115))(context)));
  section->resize(800, 600);
  section->show();
  section->OnInitialUpdate();
  Show(*section);
  EXPECT_FALSE(preview->HasPageButtons());
  EXPECT_EQ(preview->ButtonIds(), kSinglePageBar);
  EXPECT_EQ(preview->Button(kIdPreviewNextPage), nullptr);
  EXPECT_NE(preview->Button(kIdPreviewPrint), nullptr);
  EXPECT_EQ(preview->GetPageCount(), 1);
  EXPECT_EQ(preview->PreviewWidget()->orientation(), QPageLayout::Landscape) << "All Views lies";

  // Page Setup applies portrait: the preview draws again, standing.
  CPageSetupData data = manager.GetPageSetupData();
  ASSERT_TRUE(data.preview_shown);
  data.portrait = true;
  const int pages_before = preview->GetPageCount();
  manager.ApplyPageSetupData(data, true);
  QCoreApplication::processEvents();
  EXPECT_EQ(preview->PreviewWidget()->orientation(), QPageLayout::Portrait);
  EXPECT_EQ(preview->GetPageCount(), pages_before);
  const QImage shown = preview->PreviewWidget()->grab().toImage();
  shown.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/print_preview_portrait.png"));

  QTest::mouseClick(preview->Button(kIdPreviewClose), Qt::LeftButton);
  EXPECT_FALSE(preview->isVisible());
  // The preview goes before the view whose item it holds.
  delete preview;
  preview = nullptr;
  EXPECT_EQ(manager.FindItem(kPrintItemView), nullptr) << "the items are forgotten when the preview ends";
}

// A table of commands whose pictures are plain squares of one colour each,
// so that a picture seen on a button or a menu item tells which command it
// came from.
class PicturedPreviewTest : public PrintPreviewTest {
 protected:
  struct Picture {
    int command_id;
    QColor colour;
    const char* tip;
  };
  // SolidIcon's size.
  static constexpr int kPictureSize = 16;
  const std::vector<Picture> pictures_ = {
      {kIdFilePrint, QColor(200, 0, 0), "Print the view"},
      {kIdFilePageSetup, QColor(0, 150, 0), "Set the page up"},
      {kIdPreviewZoomIn, QColor(0, 0, 210), "Larger"},
      {kIdPreviewZoomOut, QColor(210, 210, 0), "Smaller"},
      {kIdPreviewNextPage, QColor(0, 200, 200), "Forward"},
      {kIdPreviewPrevPage, QColor(200, 0, 200), "Back"},
      {kIdPreviewClose, QColor(120, 60, 0), "Leave the preview"},
  };
  void SetUp() override {
    PrintPreviewTest::SetUp();
    for (const Picture& picture : pictures_) {
      table.Add({picture.command_id, "text", {}, picture.tip, "tooltip", {}})->setIcon(SolidIcon(picture.colour));
    }
  }
  const Picture& PictureOf(int command_id) const {
    return *std::find_if(pictures_.begin(), pictures_.end(),
                         [command_id](const Picture& picture) { return picture.command_id == command_id; });
  }
  static QColor CentreOf(const QIcon& icon) {
    return icon.pixmap(kPictureSize, kPictureSize).toImage().pixelColor(kPictureSize / 2, kPictureSize / 2);
  }

  CCommandTable table;
};

// Each button of the report's bar shows its command's picture where a flat
// button puts it (3 px from the left, centred down) and its command's
// status text as its tip; Print shows the File menu's Print picture, and
// Close stays a caption alone.
TEST_F(PicturedPreviewTest, TheButtonsShowTheirCommandsPicturesAndTips) {
  Show(*report.view, &table);
  const std::pair<int, int> shown[] = {{kIdPreviewPrint, kIdFilePrint},
                                       {kIdPreviewZoomIn, kIdPreviewZoomIn},
                                       {kIdPreviewZoomOut, kIdPreviewZoomOut},
                                       {kIdFilePageSetup, kIdFilePageSetup},
                                       {kIdPreviewNextPage, kIdPreviewNextPage},
                                       {kIdPreviewPrevPage, kIdPreviewPrevPage}};
  for (const auto& [button_id, picture_id] : shown) {
    SCOPED_TRACE(button_id);
    CFlatButton* button = preview->Button(button_id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), PictureOf(picture_id).tip);
    EXPECT_EQ(button->GetAlign(), CFlatButton::kIconLeftTextLeft);
    // A button at rest (Prev Page on the first page) greys its picture.
    const QIcon::Mode mode = button->isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QColor expected = SolidIcon(PictureOf(picture_id).colour)
                                .pixmap(kPictureSize, kPictureSize, mode)
                                .toImage()
                                .pixelColor(kPictureSize / 2, kPictureSize / 2);
    const QImage drawn = button->grab().toImage();
    const QPoint centre(3 + kPictureSize / 2, (button->height() - kPictureSize) / 2 + kPictureSize / 2);
    EXPECT_EQ(drawn.pixelColor(centre), expected);
  }
  CFlatButton* close = preview->Button(kIdPreviewClose);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->CurrentIcon(), nullptr);
  EXPECT_TRUE(close->toolTip().isEmpty());
}

// A right click on the page brings up Page Setup, Print, a separator and
// Close with their commands' pictures; Page Setup goes to the application
// and Close ends the preview.
TEST_F(PicturedPreviewTest, ARightClickOffersPageSetupPrintAndClose) {
  Show(*report.view, &table);
  QWidget* page = preview->PreviewWidget();
  const auto right_click = [&](const std::function<void(QMenu&)>& use) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      seen = true;
      use(*menu);
    });
    // The right click lands on the page view inside the preview, as the
    // window system hands it over.
    QWidget* target = page->childAt(page->rect().center());
    ASSERT_NE(target, nullptr);
    QContextMenuEvent click(QContextMenuEvent::Mouse, target->rect().center(),
                            target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &click);
    QTest::qWait(50);
    EXPECT_TRUE(seen) << "no menu came up";
  };
  right_click([&](QMenu& menu) {
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), "Page Set&up...");
    EXPECT_EQ(items[1]->text(), "&Print...");
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->text(), "&Close");
    EXPECT_EQ(CentreOf(items[0]->icon()), PictureOf(kIdFilePageSetup).colour);
    EXPECT_EQ(CentreOf(items[1]->icon()), PictureOf(kIdFilePrint).colour);
    EXPECT_EQ(CentreOf(items[3]->icon()), PictureOf(kIdPreviewClose).colour);
    menu.hide();
    items[0]->trigger();
  });
  EXPECT_EQ(page_setups, 1);
  EXPECT_TRUE(preview->isVisible());

  QSignalSpy closed(preview, &CPrintPreview::closed);
  right_click([](QMenu& menu) {
    menu.hide();
    menu.actions()[3]->trigger();
  });
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(preview->isVisible());
  EXPECT_EQ(manager.FindItem(kPrintItemReport), nullptr) << "closing forgets the items at once";
}

}  // namespace
