#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "platform/recording_prompts.h"
#include "tests/app/menu_clicks.h"
#include "tests/platform/temp_folder.h"
#include "widgets/app_registry.h"
#include "widgets/dialog_environment.h"
#include "widgets/scripted_modal_runner.h"

// The program started on the square example as a user starts it: the real
// main window with every library's commands and menus, the model in one
// maximised window on the 3D wedge view. Settings go to a folder of the
// test's own; dialogs run from `dialogs`' script.
class StartedProgramTest : public ::testing::Test {
 protected:
  static QString Example(const char* name) { return QString(TESKRA_SOURCE_DIR) + "/examples/" + name; }

  void SetUp() override {
    ASSERT_TRUE(app.InitInstance({Example("tunnel_square_three_joints.tkx")}));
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
  // The menu bar's menu opened by a click and its item clicked, after which
  // the program settles; false, with the menu closed, when the item is
  // missing or disabled.
  bool ChooseFromMenu(const QString& menu_title, const QString& item) {
    QMenu* menu = OpenMenuBarMenu(*main, menu_title);
    if (menu == nullptr) return false;
    const QAction* action = MenuItem(*menu, item);
    if (action == nullptr || !action->isEnabled()) {
      menu->close();
      return false;
    }
    const bool clicked = ClickMenuItem(*menu, item);
    Settle();
    return clicked;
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
