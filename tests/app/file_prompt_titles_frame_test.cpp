// Every file prompt is titled with its purpose. Some once carried the
// generic "Save As" or "Open": the stereonet's Export 2D DXF, the
// Coordinate Table's Import and Export, the Info Viewer's Save Text and
// Save Rich Text. Each is chosen here as the user chooses it, and the title
// of the file dialog that comes up is read from the dialog itself.

#include <functional>
#include <memory>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QTimer>

#include "app/view_selection.h"
#include "dialogs/enter_coordinates_dialog.h"
#include "model/view_kinds.h"
#include "platform_qt/qt_prompts.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/widgets/active_window.h"
#include "views/info_viewer.h"
#include "widgets/flat_button.h"
#include "widgets/printable_rich_edit.h"

namespace {

class FilePromptTitlesFrameTest : public StartedProgramTest {
 protected:
  // Runs `open`, which brings up a file dialog; gives the dialog's title and
  // closes it with Cancel. Empty when no file dialog came while `open` ran.
  static QString TitleOfFilePrompt(const std::function<void()>& open) {
    const auto title = std::make_shared<QString>();
    const auto waiting = std::make_shared<bool>(true);
    WhenFileDialogShows(title, waiting);
    open();
    *waiting = false;
    return *title;
  }
  static void WhenFileDialogShows(const std::shared_ptr<QString>& title, const std::shared_ptr<bool>& waiting) {
    QTimer::singleShot(10, [title, waiting] {
      if (!*waiting) return;
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) {
        WhenFileDialogShows(title, waiting);
        return;
      }
      *title = dialog->windowTitle();
      dialog->reject();
    });
  }

  void ChooseFromMenu(const QString& title, const QString& item, const QString& sub_item = {}) {
    QMenu* menu = OpenMenuBarMenu(*main, title);
    ASSERT_NE(menu, nullptr);
    if (sub_item.isEmpty()) {
      ASSERT_TRUE(ClickMenuItem(*menu, item));
      return;
    }
    QMenu* submenu = OpenSubmenu(*menu, item);
    ASSERT_NE(submenu, nullptr);
    ASSERT_TRUE(ClickMenuItem(*submenu, sub_item));
  }

  // A right click in the report, then the item of its menu.
  void ChooseFromReportMenu(const QString& item) {
    auto* viewer = dynamic_cast<CInfoViewer*>(ActiveFrame()->GetActiveView());
    ASSERT_NE(viewer, nullptr);
    QTimer::singleShot(0, [item] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) ClickMenuItem(*menu, item);
    });
    QWidget* text_area = viewer->GetRichEdit()->viewport();
    const QPoint at(40, 40);
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, text_area->mapToGlobal(at));
    QCoreApplication::sendEvent(text_area, &right);
  }

  // The real file dialogs, for the whole test.
  CQtPrompts file_dialogs;
  CScopedDialogEnvironment real_prompts{&file_dialogs};
};

TEST_F(FilePromptTitlesFrameTest, EachFilePromptIsTitledWithItsPurpose) {
  QString import_title;
  QString export_title;
  const auto coordinate_table = [&] {
    dialogs.Then([&](QDialog& shown) {
      auto& table = dynamic_cast<CEnterCoordinatesDialog&>(shown);
      ASSERT_TRUE(MakeActive(table));
      import_title = TitleOfFilePrompt([&] { QTest::mouseClick(table.ImportButton(), Qt::LeftButton); });
      export_title = TitleOfFilePrompt([&] { QTest::mouseClick(table.ExportButton(), Qt::LeftButton); });
      QTest::mouseClick(table.CancelButton(), Qt::LeftButton);
    });
    ChooseFromMenu("&Opening", "Coordinate Table...");
  };
  const struct {
    const char* name;
    int view_button;  // on the view toolbar
    std::function<QString()> title_shown;
    const char* expected;
  } rows[] = {
      {"stereonet's Export 2D DXF", kIdViewStereonet,
       [&] { return TitleOfFilePrompt([&] { ChooseFromMenu("&File", "&Export", "Export 2D &DXF..."); }); },
       "Export 2D DXF"},
      {"Coordinate Table's Import", kIdViewOpeningSection,
       [&] {
         coordinate_table();
         return import_title;
       },
       "Import Coordinates"},
      {"Coordinate Table's Export", kIdViewOpeningSection, [&] { return export_title; }, "Export Coordinates"},
      {"Info Viewer's Save Text", kIdViewInfoViewer,
       [&] { return TitleOfFilePrompt([&] { ChooseFromReportMenu("Save as .txt file..."); }); }, "Save Text"},
      {"Info Viewer's Save Rich Text", kIdViewInfoViewer,
       [&] { return TitleOfFilePrompt([&] { ChooseFromReportMenu("&Save as .rtf file..."); }); },
       "Save Rich Text"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ClickButton(1, row.view_button);
    EXPECT_EQ(row.title_shown(), row.expected);
    Settle();
  }
  EXPECT_TRUE(dialogs.AllStepsUsed());
}

}  // namespace
