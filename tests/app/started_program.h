#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "dialogs/field_stress_dialog.h"
#include "dialogs/warning_dialog.h"
#include "document/teskra_doc.h"
#include "platform/recording_prompts.h"
#include "tests/app/menu_clicks.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "widgets/app_registry.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

// The program started on the square example as a user starts it: the real
// main window with every library's commands and menus, the model in one
// maximised window on the 3D wedge view. Settings go to a folder of the
// test's own; dialogs run from `dialogs`' script.
class StartedProgramTest : public ::testing::Test {
 protected:
  static QString Example(const char* name) { return QString(TESKRA_SOURCE_DIR) + "/examples/" + name; }

  // The model the program starts on.
  virtual const char* StartExample() const { return "tunnel_square_three_joints.tkx"; }

  void SetUp() override {
    ASSERT_TRUE(app.InitInstance({Example(StartExample())}));
    main = app.GetMainFrame();
    main->resize(1200, 900);
    main->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QCoreApplication::processEvents();
  }

  CUniversalFrame* ActiveFrame() const { return dynamic_cast<CUniversalFrame*>(main->GetMdiArea()->currentSubWindow()); }
  QAction* Action(int id) { return app.GetRegistry().Commands().GetAction(id); }
  // The button of the command on the first (0) or second (1) toolbar.
  QToolButton* Button(int toolbar, int id) {
    return qobject_cast<QToolButton*>(main->GetToolbar(toolbar)->widgetForAction(Action(id)));
  }
  // A click on the button, after which the program settles (a new window
  // lays out, the update pass runs).
  void ClickButton(int toolbar, int id) {
    main->GetRouter().RunUpdatePass();
    QToolButton* button = Button(toolbar, id);
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isEnabled()) << id;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    Settle();
  }
  // The item chosen from the menu bar's menu (ChooseMenuBarItem), after
  // which the program settles.
  bool ChooseFromMenu(const QString& menu_title, const QString& item) {
    const bool chosen = ChooseMenuBarItem(*main, menu_title, item);
    Settle();
    return chosen;
  }
  // File > Open clicked with the path chosen in the Open prompt; the
  // opened model, or null when the active window holds another.
  CTeskraDoc* OpenFromFileMenu(const std::string& path) {
    prompts.AnswerFiles(std::vector<std::string>{path});
    QMenu* file = OpenMenuBarMenu(*main, "&File");
    if (file == nullptr || !ClickMenuItem(*file, "&Open...")) return nullptr;
    Settle();
    CUniversalFrame* frame = ActiveFrame();
    if (frame == nullptr || frame->GetDocument().GetPathName() != std::filesystem::path(path)) return nullptr;
    return &frame->GetDocument();
  }
  // Analysis > Field Stress... past its warning; `step` works the dialog.
  void OpenFieldStress(const std::function<void(CFieldStressDialog&)>& step) {
    dialogs.Then([](QDialog& shown) {
      ASSERT_TRUE(MakeActive(shown));
      QTest::mouseClick(dynamic_cast<CWarningDialog&>(shown).OkButton(), Qt::LeftButton);
    });
    dialogs.Then([step](QDialog& shown) {
      auto& dialog = dynamic_cast<CFieldStressDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      step(dialog);
    });
    ASSERT_TRUE(ChooseFromMenu("&Analysis", "&Field Stress..."));
    ASSERT_TRUE(dialogs.AllStepsUsed());
  }
  // Escape where the focus is, which ends a running mode.
  void PressEscape() {
    ASSERT_TRUE(MakeActive(*main));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Escape);
    Settle();
  }
  void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    main->GetRouter().RunUpdatePass();
  }

  teskra::platform::TempConfigFolder config;
  teskra::platform::RecordingPrompts prompts;
  CScriptedModalRunner dialogs;
  CScopedDialogEnvironment environment{&prompts, dialogs.AsRunner()};
  CTeskraApp app{prompts};
  CMainFrame* main = nullptr;
};
