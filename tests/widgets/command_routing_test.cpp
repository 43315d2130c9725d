#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "widgets/cmd_ui.h"
#include "widgets/command_map.h"
#include "widgets/command_router.h"
#include "widgets/command_table.h"
#include "widgets/document_command_map.h"
#include "widgets/master_view.h"
#include "widgets/menu_table.h"
#include "widgets/view_frame.h"

namespace {

constexpr int kIdShared = 44074;     // handled by the view and by the document
constexpr int kIdDocumentOnly = 44075;
constexpr int kIdFrameOnly = 44076;
constexpr int kIdMainAndApp = 44077;
constexpr int kIdAppOnly = 44078;
constexpr int kIdNobody = 44079;
constexpr int kIdRangeFirst = 44100;
constexpr int kIdRangeLast = 44109;

// A view whose commands the test switches on and off.
class CTestView : public QWidget, public CMasterView {
 public:
  CTestView() { SetViewKind(kViewOpeningSection); }
  QWidget* GetWidget() override { return this; }
  bool OnCommand(int id) override { return commands.OnCommand(id); }
  bool OnUpdateCommand(CCmdUi& ui) override { return commands.OnUpdateCommand(ui); }

  CCommandMap commands;
};

class CTestFrame : public QMdiSubWindow, public IViewFrame {
 public:
  CTestFrame() {
    setWidget(view);
    setAttribute(Qt::WA_DeleteOnClose, false);
  }
  CMasterView* GetActiveView() const override { return view; }
  int GetViewKind() const override { return view->GetViewKind(); }
  bool OnCommand(int id) override { return commands.OnCommand(id); }
  bool OnUpdateCommand(CCmdUi& ui) override { return commands.OnUpdateCommand(ui); }

  CTestView* view = new CTestView;
  CCommandMap commands;
};

// One document in one frame of an MDI area, with every stage of the chain
// writing what ran into `ran`.
class CommandRouting : public testing::Test {
 protected:
  void SetUp() override {
    for (const int id : {kIdShared, kIdDocumentOnly, kIdFrameOnly, kIdMainAndApp, kIdAppOnly, kIdNobody}) {
      table.Add({id, QString("Command %1").arg(id), {}, {}, {}, {}});
    }
    frame->view->Bind(&document, nullptr);
    frame->view->commands.On(kIdShared, [this] { ran.push_back("view"); });
    documents.On(kIdShared, [this](CTeskraDoc&) { ran.push_back("document"); })
        .On(kIdDocumentOnly, [this](CTeskraDoc& doc) { ran.push_back(doc.GetTitle()); });
    frame->commands.On(kIdFrameOnly, [this] { ran.push_back("frame"); });
    main_frame.On(kIdMainAndApp, [this] { ran.push_back("main frame"); });
    application.On(kIdMainAndApp, [this] { ran.push_back("application"); })
        .On(kIdAppOnly, [this] { ran.push_back("application"); });
    area.addSubWindow(frame);
    area.show();
    area.setActiveSubWindow(frame);
    router.SetMdiArea(&area);
    router.SetMainFrameTarget(&main_frame);
    router.SetApplicationTarget(&application);
  }

  bool Enabled(int id) {
    router.RunUpdatePass();
    return table.GetAction(id)->isEnabled();
  }

  CHeadlessDocumentHost host;
  CTeskraDoc document{host};
  CCommandTable table;
  CDocumentCommandMap documents;
  CCommandRouter router{table, documents};
  QMdiArea area;
  CTestFrame* frame = new CTestFrame;
  CCommandMap main_frame;
  CCommandMap application;
  std::vector<std::string> ran;
};

TEST_F(CommandRouting, TheViewRunsACommandItSharesWithTheDocumentElseTheDocumentDoes) {
  EXPECT_TRUE(router.RouteCommand(kIdShared));
  EXPECT_EQ(ran, std::vector<std::string>{"view"});

  frame->view->commands = CCommandMap();
  ran.clear();
  EXPECT_TRUE(router.RouteCommand(kIdShared));
  EXPECT_EQ(ran, std::vector<std::string>{"document"});
}

TEST_F(CommandRouting, EachStageRunsWhatOnlyItHandlesAndTheFirstOfTwoWins) {
  struct Row {
    int id;
    const char* runner;
  };
  const Row rows[] = {
      {kIdDocumentOnly, "Untitled"},
      {kIdFrameOnly, "frame"},
      {kIdMainAndApp, "main frame"},
      {kIdAppOnly, "application"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.runner);
    ran.clear();
    EXPECT_TRUE(Enabled(row.id));
    EXPECT_TRUE(router.RouteCommand(row.id));
    EXPECT_EQ(ran, std::vector<std::string>{row.runner});
  }
}

TEST_F(CommandRouting, AnIdNobodyHandlesIsDisabledAndDoesNothing) {
  EXPECT_FALSE(Enabled(kIdNobody));
  EXPECT_FALSE(router.RouteCommand(kIdNobody));
  EXPECT_FALSE(router.RouteCommand(kIdRangeFirst));  // not even in the table
  EXPECT_TRUE(ran.empty());
}

// The view's update handler decides even though the document would enable
// the command, and a disabled command does not run from its shortcut.
TEST_F(CommandRouting, TheFirstUpdateHandlerDecidesAndADisabledCommandDoesNotRun) {
  bool view_allows = false;
  frame->view->commands.OnUpdate(kIdShared, [&](CCmdUi& ui) { ui.Enable(view_allows); });
  EXPECT_FALSE(Enabled(kIdShared));
  table.GetAction(kIdShared)->trigger();
  EXPECT_FALSE(router.RouteCommand(kIdShared));
  EXPECT_TRUE(ran.empty());

  view_allows = true;
  EXPECT_TRUE(Enabled(kIdShared));
  table.GetAction(kIdShared)->trigger();
  EXPECT_EQ(ran, std::vector<std::string>{"view"});
}

// Every changed signal repaints menus and toolbars: a pass over commands
// whose state stays must not emit one.
TEST_F(CommandRouting, APassThatChangesNothingEmitsNoChange) {
  int checked_state = 1;
  QString text = "First";
  documents.OnUpdate(kIdDocumentOnly, [&](CTeskraDoc&, CCmdUi& ui) {
    ui.Enable(true);
    ui.SetCheck(checked_state);
    ui.SetText(text + "\tCtrl+D");
  });
  router.RunUpdatePass();
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (QAction* action : table.Actions()) spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::changed));
  router.RunUpdatePass();
  for (const auto& spy : spies) EXPECT_EQ(spy->count(), 0);

  QAction* action = table.GetAction(kIdDocumentOnly);
  EXPECT_TRUE(action->isChecked());
  EXPECT_EQ(action->text().toStdString(), "First");
  QSignalSpy changes(action, &QAction::changed);
  checked_state = 0;
  router.RunUpdatePass();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_FALSE(action->isChecked());
}

TEST_F(CommandRouting, ARangeHandlerTakesEveryIdOfItsRange) {
  std::vector<int> shown;
  application.OnRange(kIdRangeFirst, kIdRangeLast, [&](int id) { shown.push_back(id); })
      .OnUpdateRange(kIdRangeFirst, kIdRangeLast, [](CCmdUi& ui) { ui.Enable(ui.GetId() % 2 == 0); });
  for (int id = kIdRangeFirst - 1; id <= kIdRangeLast + 1; ++id) router.RouteCommand(id);
  EXPECT_EQ(shown, (std::vector<int>{44100, 44102, 44104, 44106, 44108}));
}

// Typing into a dialog or the prompt line moves the focus away from the MDI
// area; commands must still go to the view the user was working in.
TEST_F(CommandRouting, FocusInADialogLeavesTheActiveViewAsItWas) {
  QDialog dialog;
  dialog.show();
  dialog.activateWindow();
  QApplication::setActiveWindow(&dialog);
  EXPECT_EQ(router.GetActiveView(), frame->view);
  EXPECT_TRUE(router.RouteCommand(kIdShared));
  EXPECT_EQ(ran, std::vector<std::string>{"view"});
}

TEST_F(CommandRouting, WithoutAFrameOnlyTheMainFrameAndTheApplicationAreAsked) {
  area.removeSubWindow(frame);
  delete frame;
  EXPECT_EQ(router.GetActiveView(), nullptr);
  EXPECT_FALSE(Enabled(kIdDocumentOnly));
  EXPECT_TRUE(router.RouteCommand(kIdMainAndApp));
  EXPECT_EQ(ran, std::vector<std::string>{"main frame"});
}

TEST_F(CommandRouting, AMenuIsBroughtUpToDateWhenItOpensAndAButtonInTheIdlePass) {
  bool allowed = false;
  application.OnUpdate(kIdAppOnly, [&](CCmdUi& ui) {
    ui.Enable(allowed);
    ui.SetCheck(allowed ? 1 : 0);
  });
  QMenu menu;
  QMenu* sub_menu = menu.addMenu("Sub");
  sub_menu->addAction(table.GetAction(kIdAppOnly));
  router.WatchMenu(&menu);
  emit sub_menu->aboutToShow();
  EXPECT_FALSE(table.GetAction(kIdAppOnly)->isEnabled());
  allowed = true;
  emit sub_menu->aboutToShow();
  EXPECT_TRUE(table.GetAction(kIdAppOnly)->isEnabled());

  QPushButton button("Panel");
  router.AddButton(kIdAppOnly, &button);
  allowed = false;
  router.RunUpdatePass();
  EXPECT_FALSE(button.isEnabled());
  allowed = true;
  router.RunUpdatePass();
  EXPECT_TRUE(button.isEnabled());
  EXPECT_TRUE(button.isChecked());
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(ran, std::vector<std::string>{"application"});
}

// A menu place that names a command under its own caption runs the command,
// takes its state from the update handler whether the menu is watched or
// not, and keeps its caption when the handler renames the command; a
// command whose handlers went away is grey and unchecked.
TEST_F(CommandRouting, ACaptionedMenuItemRunsAndFollowsItsCommand) {
  bool allowed = false;
  application.OnUpdate(kIdAppOnly, [&](CCmdUi& ui) {
    ui.Enable(allowed);
    ui.SetCheck(allowed ? 1 : 0);
    ui.SetText("Renamed");
  });
  CMenuTable menus;
  menus.AddCommand("Switch", kIdAppOnly, "Switch to &It");
  QMenu watched;
  QMenu context;
  menus.Fill("Switch", watched, table);
  menus.Fill("Switch", context, table);
  router.WatchMenu(&watched);
  ASSERT_EQ(watched.actions().size(), 1);
  ASSERT_EQ(context.actions().size(), 1);
  QAction* item = watched.actions().front();
  QAction* context_item = context.actions().front();
  EXPECT_NE(item, table.GetAction(kIdAppOnly));
  emit watched.aboutToShow();
  EXPECT_FALSE(item->isEnabled());
  allowed = true;
  emit watched.aboutToShow();
  EXPECT_TRUE(item->isEnabled());
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(item->text(), "Switch to &It");
  router.RunUpdatePass();
  EXPECT_TRUE(context_item->isEnabled()) << "the unwatched menu follows the command's action";
  EXPECT_EQ(context_item->text(), "Switch to &It");
  context_item->trigger();
  EXPECT_EQ(ran, std::vector<std::string>{"application"});

  router.SetApplicationTarget(nullptr);
  router.RunUpdatePass();
  EXPECT_FALSE(table.GetAction(kIdAppOnly)->isEnabled());
  EXPECT_FALSE(table.GetAction(kIdAppOnly)->isChecked()) << "no button stays pressed";
  EXPECT_FALSE(context_item->isChecked());
}

// A command's further key stays when its entry is given again.
TEST_F(CommandRouting, AFurtherKeyOutlivesANewEntryForTheCommand) {
  table.AddKey(kIdAppOnly, QKeySequence(Qt::CTRL | Qt::Key_Insert));
  table.Add({kIdAppOnly, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), {}, {}, {}});
  EXPECT_EQ(table.GetAction(kIdAppOnly)->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}));
  table.Add({kIdAppOnly, "&Copy", {}, {}, {}, {}});
  EXPECT_EQ(table.GetAction(kIdAppOnly)->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Insert)});
}

// Runs the event loop as the program does, waiting for events (QTest::qWait
// polls and never lets the loop go idle).
void RunEventLoopFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The idle pass follows a change without any user event, yet an idle
// program does not keep running passes.
TEST_F(CommandRouting, TheIdlePassFollowsChangesAtMostEveryHundredMilliseconds) {
  int passes = 0;
  bool allowed = false;
  application.OnUpdate(kIdAppOnly, [&](CCmdUi& ui) {
    ++passes;
    ui.Enable(allowed);
  });
  router.StartIdleUpdates();
  RunEventLoopFor(50);
  EXPECT_FALSE(table.GetAction(kIdAppOnly)->isEnabled());

  // A burst of events: passes follow, but not one per event. The bound is
  // taken from the time the burst really lasted, which a loaded machine
  // stretches; one pass per 100 ms plus the first one is the most allowed.
  passes = 0;
  QTimer ticker;
  ticker.start(5);
  QElapsedTimer burst;
  burst.start();
  RunEventLoopFor(500);
  ticker.stop();
  EXPECT_GE(passes, 2);
  EXPECT_LE(passes, burst.elapsed() / 100 + 2);

  allowed = true;
  RunEventLoopFor(250);
  EXPECT_TRUE(table.GetAction(kIdAppOnly)->isEnabled());

  // Left alone, the loop may still wake for the window system now and then,
  // but a pass must not schedule the next one: that would be six here.
  passes = 0;
  RunEventLoopFor(600);
  EXPECT_LE(passes, 2);
}

}  // namespace
