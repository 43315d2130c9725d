#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "app/app_commands.h"
#include "app/app_printing.h"
#include "app/main_frame.h"
#include "app/mdi_tab_bar.h"
#include "app/print_command_pictures.h"
#include "app/universal_frame.h"
#include "app/prompt_bar.h"
#include "app/view_selection.h"
#include "app/teskra_app.h"
#include "dialogs/page_setup_dialog.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform/print_prompts.h"
#include "platform/recording_prompts.h"
#include "tests/document/document_fixture.h"
#include "tests/platform/temp_folder.h"
#include "tests/qt_support/pdf_file.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/flat_button.h"
#include "widgets/info_rich_edit_ctrl.h"
#include "widgets/master_view.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_preview.h"
#include "widgets/scripted_modal_runner.h"

namespace fs = std::filesystem;

namespace {

// A started program printing to PDF files at 600 dpi through scripted print
// dialogs.
class AppPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      CScriptedModalRunner welcome;
      CScopedDialogEnvironment dialogs(nullptr, welcome.AsRunner());
      ASSERT_TRUE(app.InitInstance({}));
    }
    ASSERT_NE(app.GetPrinting(), nullptr);
    app.GetPrinting()->SetPrinter(std::make_unique<CApplicationPrinter>(600));
    app.GetPrinting()->SetPrompts(&print_prompts);
  }
  bool Run(int id) { return app.GetMainFrame()->GetRouter().RouteCommand(id); }

  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder output;
  teskra::platform::RecordingPrompts prompts;
  teskra::platform::RecordingPrintPrompts print_prompts;
  CTeskraApp app{prompts};
};

TEST_F(AppPrintingTest, StartUpKeysTheManagerAndHidesItsPanelInTheMainWindow) {
  CAppPrintManager& manager = app.GetPrinting()->Manager();
  EXPECT_EQ(manager.GetPrintSettingsKey(), "Software\\Stravik\\Teskra 3.0\\Print Settings");
  ASSERT_EQ(manager.GetLayoutCount(), 2);
  EXPECT_EQ(manager.GetLayout(0).GetName(), "All Views");
  EXPECT_EQ(manager.GetLayout(1).GetName(), "Infoviewer View");
  ASSERT_NE(manager.GetWedgeInfoControl(), nullptr);
  EXPECT_EQ(manager.GetWedgeInfoControl()->parentWidget(), app.GetMainFrame());
  EXPECT_TRUE(manager.GetWedgeInfoControl()->isHidden());
  EXPECT_EQ(manager.GetWedgeInfoControl()->GetItemId(), kPrintItemWedgeInfo);
}

// The active view of an opened model prints through the main window's
// Print command: one page; Page Setup opens on the current layout.
TEST_F(AppPrintingTest, PrintAndPageSetupFromTheFileMenu) {
  ASSERT_NE(app.OpenDocumentFile(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")), nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(app.GetMainFrame()->GetRouter().IsCommandEnabled(kIdFilePrint));
  const std::string pdf = (output.path() / "active_view.pdf").string();
  print_prompts.AnswerPrint(teskra::platform::PrintChoice{0, 0, pdf});
  ASSERT_TRUE(Run(kIdFilePrint));
  EXPECT_EQ(PdfPageCount(FileText(pdf)), 1);

  CScriptedModalRunner runner;
  CScopedDialogEnvironment dialogs(nullptr, runner.AsRunner());
  runner.Then([&](QDialog& shown) {
    auto& setup = dynamic_cast<CPageSetupDialog&>(shown);
    EXPECT_EQ(setup.LayoutCombo()->count(), 2);
    EXPECT_EQ(setup.LayoutCombo()->currentText(), "All Views");
    setup.OkButton()->click();
  });
  ASSERT_TRUE(Run(kIdFilePageSetup));
  EXPECT_EQ(runner.titles(), QStringList{"Page Setup"});
}

// Print Preview of the active view shows in the main window, which rests
// its prompt line and clears its coordinates until the preview closes.
TEST_F(AppPrintingTest, PreviewShowsTheActiveViewAndTheMainWindowRests) {
  ASSERT_NE(app.OpenDocumentFile(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")), nullptr);
  QCoreApplication::processEvents();
  CMainFrame& frame = *app.GetMainFrame();
  ASSERT_TRUE(frame.GetRouter().IsCommandEnabled(kIdFilePrintPreview));
  frame.SetStatusCoordinates(kViewOpeningSection, CPoint2D(1.5, 2.5));
  ASSERT_TRUE(Run(kIdFilePrintPreview));
  CPrintPreview* preview = app.GetPrinting()->GetPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(frame.IsInPrintPreview());
  EXPECT_FALSE(preview->HasPageButtons()) << "a drawing has one page";
  EXPECT_TRUE(app.GetPrinting()->Manager().GetPageSetupData().preview_shown);
  QTest::mouseClick(preview->Button(kIdPreviewClose), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(app.GetPrinting()->GetPreview(), nullptr);
  EXPECT_FALSE(frame.IsInPrintPreview());
}

// The main window's parts that rest while a preview shows.
struct FrameParts {
  explicit FrameParts(CMainFrame& frame)
      : bars{frame.menuBar(), frame.GetToolbar(0), frame.GetToolbar(1), frame.GetSideBarDock(),
             frame.GetPromptBar()->parentWidget()} {}
  std::vector<QWidget*> bars;
};

std::vector<QString> TabTexts(CMainFrame& frame) {
  std::vector<QString> texts;
  const CMdiTabBar* tabs = frame.GetTabManager().GetTabBar();
  for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) texts.push_back(tabs->tabText(i));
  return texts;
}

// The same picture, pixel for pixel.
bool SamePicture(const QIcon& a, const QIcon& b) {
  return !a.isNull() && a.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32) ==
                            b.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

class AppPreviewTest : public AppPrintingTest {
 protected:
  // A model's section view, the active one of three child windows (the
  // tabs show from two on): start-up's new model and two examples.
  void OpenTwoModels() {
    ASSERT_NE(app.OpenDocumentFile(ExampleModel("tunnel_square_three_joints.tkx")), nullptr);
    ASSERT_NE(app.OpenDocumentFile(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")), nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Run(kIdViewOpeningSection));
    QCoreApplication::processEvents();
    ASSERT_NE(Frame().GetActiveMasterView(), nullptr);
    ASSERT_EQ(Frame().GetActiveMasterView()->GetViewKind(), kViewOpeningSection);
  }
  CPrintPreview* ShowPreview() {
    EXPECT_TRUE(Run(kIdFilePrintPreview));
    CPrintPreview* preview = app.GetPrinting()->GetPreview();
    if (preview != nullptr) {
      EXPECT_TRUE(QTest::qWaitFor([preview] { return preview->GetPageCount() > 0; }, 5000));
    }
    return preview;
  }
  CMainFrame& Frame() { return *app.GetMainFrame(); }
  // The main window as it is without a preview: the child windows and every
  // bar show, the preview is gone and its items are forgotten.
  void ExpectWhole() {
    CMainFrame& frame = Frame();
    EXPECT_FALSE(frame.IsInPrintPreview());
    EXPECT_EQ(app.GetPrinting()->GetPreview(), nullptr);
    EXPECT_EQ(frame.GetPrintPreview(), nullptr);
    EXPECT_TRUE(frame.GetMdiArea()->isVisible());
    for (QWidget* bar : FrameParts(frame).bars) EXPECT_TRUE(bar->isVisible()) << bar->objectName().toStdString();
    EXPECT_EQ(app.GetPrinting()->Manager().FindItem(kPrintItemView), nullptr);
  }
};

// The preview of a section view takes the place of the child windows and
// their tabs, the bars rest and the status bar stays; Close brings back the
// same active window with the same view and the tabs in the same order.
TEST_F(AppPreviewTest, ThePreviewTakesThePlaceOfTheChildWindowsUntilItCloses) {
  OpenTwoModels();
  CMainFrame& frame = Frame();
  QMdiSubWindow* active = frame.GetMdiArea()->currentSubWindow();
  CMasterView* view = frame.GetActiveMasterView();
  const std::vector<QString> tabs = TabTexts(frame);
  ASSERT_GE(tabs.size(), 2u);
  // A maximised child window keeps its buttons in the menu bar.
  active->showMaximized();
  QCoreApplication::processEvents();
  const auto child_buttons_shown = [&frame] {
    const QWidget* buttons = frame.menuBar()->cornerWidget(Qt::TopRightCorner);
    return buttons != nullptr && buttons->isVisible();
  };
  ASSERT_TRUE(child_buttons_shown());

  CPrintPreview* preview = ShowPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(frame.GetPrintPreview(), preview);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_FALSE(frame.GetMdiArea()->isVisible());
  EXPECT_FALSE(frame.GetTabManager().GetTabBar()->isVisible());
  EXPECT_EQ(preview->geometry(), frame.centralWidget()->rect()) << "the preview fills the centre";
  // Once the window has laid itself out again, the preview has the room of
  // the bars: it starts at the window's top and spans its width.
  QTest::qWait(50);
  const QRect place(preview->mapTo(&frame, QPoint(0, 0)), preview->size());
  EXPECT_EQ(place.top(), 0);
  EXPECT_EQ(place.width(), frame.width());
  EXPECT_EQ(place.bottom() + 1, frame.statusBar()->geometry().top());
  for (QWidget* bar : FrameParts(frame).bars) EXPECT_FALSE(bar->isVisible()) << bar->objectName().toStdString();
  EXPECT_TRUE(frame.statusBar()->isVisible());
  EXPECT_TRUE(preview->isAncestorOf(frame.focusWidget())) << "the keys go to the pages";

  // The Print button shows the program's printer where a flat button puts
  // its picture: 3 px from the left, centred down.
  const QImage shown = GrabPicture(frame, "main_window_print_preview.png");
  CFlatButton* print = preview->Button(kIdPreviewPrint);
  ASSERT_NE(print, nullptr);
  const QImage printer = PrintCommandPicture(kIdFilePrint).pixmap(16, 16).toImage();
  const QPoint corner = print->mapTo(&frame, QPoint(3, (print->height() - 16) / 2));
  int same = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const QColor drawn = printer.pixelColor(x, y);
      if (drawn.alpha() == 255 && NearColour(shown.pixelColor(corner + QPoint(x, y)), drawn)) ++same;
    }
  }
  int opaque = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) opaque += printer.pixelColor(x, y).alpha() == 255 ? 1 : 0;
  }
  EXPECT_GT(opaque, 60);
  EXPECT_EQ(same, opaque) << "the printer picture is on the Print button";

  QTest::mouseClick(preview->Button(kIdPreviewClose), Qt::LeftButton);
  QCoreApplication::processEvents();
  ExpectWhole();
  EXPECT_EQ(frame.GetMdiArea()->currentSubWindow(), active);
  EXPECT_EQ(frame.GetActiveMasterView(), view);
  EXPECT_EQ(TabTexts(frame), tabs);
  EXPECT_TRUE(frame.GetTabManager().GetTabBar()->isVisible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(view->GetWidget()->isAncestorOf(frame.focusWidget()) || view->GetWidget() == frame.focusWidget())
      << "the keys go back to the view";
  EXPECT_TRUE(active->isMaximized());
  EXPECT_TRUE(child_buttons_shown()) << "the maximised window's buttons are back in the menu bar";
}

// The program's preview bar and right-click menu carry the printing
// commands' own pictures; Page Setup from the menu, switched to portrait,
// redraws the preview standing.
TEST_F(AppPreviewTest, TheRightClickMenuRunsPageSetupAndThePreviewTurnsToPortrait) {
  OpenTwoModels();
  CPrintPreview* preview = ShowPreview();
  ASSERT_NE(preview, nullptr);
  for (const int id : {kIdPreviewZoomIn, kIdPreviewZoomOut, kIdFilePageSetup}) {
    SCOPED_TRACE(id);
    ASSERT_NE(preview->Button(id)->CurrentIcon(), nullptr);
    EXPECT_TRUE(SamePicture(*preview->Button(id)->CurrentIcon(), PrintCommandPicture(id)));
  }
  EXPECT_TRUE(SamePicture(*preview->Button(kIdPreviewPrint)->CurrentIcon(), PrintCommandPicture(kIdFilePrint)));
  EXPECT_EQ(preview->Button(kIdPreviewZoomIn)->toolTip(), "Show the page larger");
  ASSERT_EQ(preview->PreviewWidget()->orientation(), QPageLayout::Landscape);

  CScriptedModalRunner runner;
  CScopedDialogEnvironment dialogs(nullptr, runner.AsRunner());
  runner.Then([](QDialog& shown) {
    auto& setup = dynamic_cast<CPageSetupDialog&>(shown);
    setup.PortraitButton()->click();
    setup.OkButton()->click();
  });
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    seen = true;
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 4);
    const std::pair<QString, int> expected[] = {
        {"Page Set&up...", kIdFilePageSetup}, {"&Print...", kIdFilePrint}, {"", 0}, {"&Close", kIdPreviewClose}};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(items[i]->text(), expected[i].first);
      EXPECT_EQ(items[i]->isSeparator(), expected[i].second == 0);
      if (expected[i].second != 0) {
        EXPECT_TRUE(SamePicture(items[i]->icon(), PrintCommandPicture(expected[i].second)));
      }
    }
    menu->hide();
    items[0]->trigger();
  });
  QWidget* page = preview->PreviewWidget()->childAt(preview->PreviewWidget()->rect().center());
  ASSERT_NE(page, nullptr);
  QContextMenuEvent click(QContextMenuEvent::Mouse, page->rect().center(), page->mapToGlobal(page->rect().center()));
  QApplication::sendEvent(page, &click);
  QTest::qWait(50);
  ASSERT_TRUE(seen) << "no menu came up";
  EXPECT_EQ(runner.titles(), QStringList{"Page Setup"});
  QCoreApplication::processEvents();
  EXPECT_EQ(app.GetPrinting()->GetPreview(), preview) << "Page Setup keeps the preview";
  EXPECT_EQ(preview->PreviewWidget()->orientation(), QPageLayout::Portrait);
  GrabPicture(Frame(), "main_window_print_preview_portrait.png");
}

// Whatever ends the preview leaves a main window to work on: the model
// closed, its view's window closed, another model opened, a new model, a
// new window of the model, or quitting. A second preview request while one
// shows keeps the one shown. While it shows, the commands of the hidden
// views rest: the views' own print commands are disabled.
// The report's preview bar has seven buttons, more than a 1024-pixel window
// holds in one row: it made the main window 1070 pixels wide, and the
// window stayed so. The bar goes on in a second row instead; the preview,
// Page Setup and the preview's end leave the window's size as it was, and
// every button is whole inside it.
TEST_F(AppPreviewTest, ThePreviewAndPageSetupLeaveTheMainWindowsSize) {
  OpenTwoModels();
  ASSERT_TRUE(Run(kIdViewInfoViewer));
  QCoreApplication::processEvents();
  CMainFrame& frame = Frame();
  frame.showNormal();
  frame.resize(1024, 768);
  QCoreApplication::processEvents();
  const QSize size = frame.size();
  ASSERT_EQ(size.width(), 1024);

  CPrintPreview* preview = ShowPreview();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->HasPageButtons());
  QCoreApplication::processEvents();
  EXPECT_EQ(frame.size(), size);
  GrabPicture(frame, "report_preview_in_1024_pixels.png");
  for (const int id : preview->ButtonIds()) {
    const QWidget* button = preview->Button(id);
    const QRect place(button->mapTo(preview, QPoint(0, 0)), button->size());
    EXPECT_TRUE(preview->rect().contains(place)) << button->property("text").toString().toStdString();
  }

  CScriptedModalRunner runner;
  CScopedDialogEnvironment dialogs(nullptr, runner.AsRunner());
  runner.Then([](QDialog& shown) { dynamic_cast<CPageSetupDialog&>(shown).OkButton()->click(); });
  ASSERT_TRUE(Run(kIdFilePageSetup));
  QCoreApplication::processEvents();
  EXPECT_EQ(frame.size(), size);
  QTest::mouseClick(preview->Button(kIdPreviewClose), Qt::LeftButton);
  QCoreApplication::processEvents();
  ExpectWhole();
  EXPECT_EQ(frame.size(), size);
}

TEST_F(AppPreviewTest, OddMomentsEndThePreviewAndLeaveTheMainWindowWhole) {
  CTeskraDoc* document = nullptr;
  QMdiSubWindow* window = nullptr;
  CMasterView* view = nullptr;
  struct Row {
    const char* name;
    std::function<void()> act;
    bool ends = true;
  };
  const Row rows[] = {
      {"Print Preview again", [&] { EXPECT_TRUE(view->OnCommand(kIdFilePrintPreview)); }, false},
      {"the model closed", [&] { app.GetDocumentHost().CloseDocument(*document); }},
      {"the view's window closed", [&] { window->close(); }},
      {"another model opened",
       [&] { EXPECT_NE(app.OpenDocumentFile(ExampleModel("tunnel_square_three_joints.tkx")), nullptr); }},
      {"File New", [&] { EXPECT_TRUE(Run(kIdFileNew)); }},
      {"a new window of the model",
       [&] {
         auto* frame = new CUniversalFrame(app.GetDocumentHost(), app.GetRegistry().ViewKinds(), *document, &Frame());
         Frame().GetMdiArea()->addSubWindow(frame);
         ASSERT_TRUE(frame->CreateClient(false));
         frame->show();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    document = app.OpenDocumentFile(ExampleModel("tunnel_horseshoe_rock_bolts.tkx"));
    ASSERT_NE(document, nullptr);
    QCoreApplication::processEvents();
    window = Frame().GetMdiArea()->currentSubWindow();
    view = Frame().GetActiveMasterView();
    ASSERT_NE(view, nullptr);
    CPrintPreview* preview = ShowPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(Frame().GetRouter().IsCommandEnabled(kIdFilePrint));
    const qsizetype pages = Frame().centralWidget()->findChildren<CPrintPreview*>().size();
    row.act();
    // A window closes, and its view goes, once the events are through: on a
    // loaded machine under the sanitizers that can take seconds.
    if (row.ends) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return app.GetPrinting()->GetPreview() == nullptr; }, 10000));
    } else {
      // A second request leaves the preview, and it stacks none.
      QCoreApplication::processEvents();
      ASSERT_EQ(app.GetPrinting()->GetPreview(), preview);
      EXPECT_EQ(Frame().centralWidget()->findChildren<CPrintPreview*>().size(), pages);
      QTest::mouseClick(preview->Button(kIdPreviewClose), Qt::LeftButton);
    }
    ExpectWhole();
    EXPECT_TRUE(Frame().GetRouter().IsCommandEnabled(kIdFilePrint) ||
                Frame().GetMdiArea()->subWindowList().isEmpty());
  }

  // Quitting: the preview ends before the models are asked about.
  ASSERT_NE(ShowPreview(), nullptr);
  EXPECT_TRUE(Frame().close());
  EXPECT_EQ(app.GetPrinting()->GetPreview(), nullptr);
  EXPECT_FALSE(Frame().IsInPrintPreview());
  EXPECT_TRUE(Frame().menuBar()->isVisibleTo(&Frame()));
}

}  // namespace
