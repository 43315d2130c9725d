// Closing a model's window in the program's main window, by every way the
// user has. The last window of a modified model asks "Save changes to
// <title>?" however it is closed: Cancel keeps the window and the change, a
// save that fails keeps them too, No lets the change go, Yes saves it.
// Ctrl+W and the tab's menu used to close the window at once, and the
// change was gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include "app/dock_form.h"
#include "app/main_frame.h"
#include "app/mdi_tab_bar.h"
#include "app/prompt_bar.h"
#include "app/universal_frame.h"
#include "app/view_selection.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "tests/app/initial_view_preference.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/platform/temp_folder.h"
#include "tests/qt_support/gl_required.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/widget_pictures.h"
#include "view3d/opengl_view.h"

namespace {

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;

// The example's first joint set dips 45 degrees; the change makes it 71.
constexpr double kChangedDip = 71.0;

class CloseWindowFrameTest : public StartedProgramTest {
 public:
  CMainFrame& Main() { return *main; }
  bool Choose(const QString& menu, const QString& item) { return ChooseFromMenu(menu, item); }
  // The view chosen by its button on the view toolbar.
  void ShowView(int id) { ClickButton(1, id); }
  using StartedProgramTest::Settle;

 protected:
  void SetUp() override {
    TESKRA_REQUIRE_GL();
    StartedProgramTest::SetUp();
  }

  // A copy of the example opened by File > Open, unchanged.
  CTeskraDoc* OpenCopy(const std::string& name) {
    const fs::path path = models.path() / name;
    fs::copy_file(Example("tunnel_square_three_joints.tkx").toStdString(), path);
    return OpenFromFileMenu(path.string());
  }

  // The same with its first joint's dip changed as an edit changes it: the
  // window shows a modified model.
  CUniversalFrame* OpenChangedCopy(const std::string& name) {
    CTeskraDoc* document = OpenCopy(name);
    if (document == nullptr) return nullptr;
    document->GetContent().joint_sets.GetJointSet(0)->SetDip(kChangedDip);
    document->RecordUndoableAction("Joint Orientations");
    Settle();
    return ActiveFrame();
  }

  // A closed window goes when the event loop comes round.
  void SettleClosed() {
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
  }

  bool IsOpen(const CTeskraDoc* document) {
    const std::vector<CTeskraDoc*> documents = app.GetDocumentHost().GetDocuments();
    return std::find(documents.begin(), documents.end(), document) != documents.end();
  }

  // A value of the model the file holds, read into a model of its own; -1
  // when the file does not open.
  double Stored(const fs::path& path, double (*value)(const CTeskraDoc&)) {
    CAppDocumentHost& host = app.GetDocumentHost();
    CTeskraDoc& read = host.AddDocument();
    const double stored = read.OnOpenDocument(path) ? value(read) : -1.0;
    host.CloseDocument(read);
    return stored;
  }
  double StoredDip(const fs::path& path) {
    return Stored(path, [](const CTeskraDoc& read) { return read.GetContent().joint_sets.GetJointSet(0)->GetDip(); });
  }
  double StoredTrend(const fs::path& path) {
    return Stored(path, [](const CTeskraDoc& read) { return read.GetTunnelTrend(); });
  }

  int Count(const std::string& text) {
    const std::vector<std::string> texts = prompts.MessageTexts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }

  teskra::platform::TempFolder models;
};

// -- The ways of closing a window

// Ctrl and the key pressed where the focus is, as the user presses it.
void PressWithCtrl(Qt::Key key) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, key, Qt::ControlModifier);
}

void PressCtrlW(CloseWindowFrameTest&, CUniversalFrame&) { PressWithCtrl(Qt::Key_W); }

// -- Where the focus is when a close key is pressed

// The widget takes the focus as a click gives it.
void GiveFocus(QWidget& widget) {
  widget.setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(&widget == QApplication::focusWidget() || widget.isAncestorOf(QApplication::focusWidget()));
}

// The window's active view, of the kind its view button shows.
void FocusView(CloseWindowFrameTest& test, CUniversalFrame& frame, int view_button, int kind) {
  if (frame.GetViewKind() != kind) test.ShowView(view_button);
  ASSERT_EQ(frame.GetViewKind(), kind);
  ASSERT_NE(frame.GetActiveView(), nullptr);
  GiveFocus(*frame.GetActiveView()->GetWidget());
}

// The perspective pane of "4 Views", which a model opens on.
void FocusThreeDPane(CloseWindowFrameTest&, CUniversalFrame& frame) {
  ASSERT_EQ(frame.GetViewKind(), kView3DWedges);
  auto* pane = dynamic_cast<COpenGLView*>(frame.GetActiveView());
  ASSERT_TRUE(pane != nullptr && pane->GetRenderer().GetCamera().IsPerspective());
  GiveFocus(*pane);
}

void FocusPromptLine(CloseWindowFrameTest& test, CUniversalFrame&) {
  QLineEdit* field = test.Main().GetPromptBar()->GetEdit();
  ASSERT_TRUE(field->isVisible());
  GiveFocus(*field);
}

void FocusSideBar(CloseWindowFrameTest& test, CUniversalFrame&) {
  GiveFocus(*test.Main().GetDockForm()->GetInputEdit(CDockForm::kPlunge));
}

void FocusInfoViewer(CloseWindowFrameTest& test, CUniversalFrame& frame) {
  FocusView(test, frame, kIdViewInfoViewer, kViewInfoViewer);
}

void FocusOpeningSection(CloseWindowFrameTest& test, CUniversalFrame& frame) {
  FocusView(test, frame, kIdViewOpeningSection, kViewOpeningSection);
}

void FocusPerimeterSupport(CloseWindowFrameTest& test, CUniversalFrame& frame) {
  FocusView(test, frame, kIdViewPerimeterSupport, kViewPerimeterDesigner);
}

void FocusEndSupport(CloseWindowFrameTest& test, CUniversalFrame& frame) {
  FocusView(test, frame, kIdViewEndSupport, kViewEndSupportDesigner);
}

template <void (*place)(CloseWindowFrameTest&, CUniversalFrame&), Qt::Key key>
void PressCloseKey(CloseWindowFrameTest& test, CUniversalFrame& frame) {
  place(test, frame);
  PressWithCtrl(key);
}

// "Close" of the menu a right click on the window's tab opens.
void CloseFromTabMenu(CloseWindowFrameTest& test, CUniversalFrame& frame) {
  CMdiTabBar* tabs = test.Main().GetTabManager().GetTabBar();
  ASSERT_TRUE(tabs != nullptr && tabs->isVisible());
  int index = 0;
  while (index < tabs->count() && tabs->GetWindow(index) != &frame) ++index;
  ASSERT_LT(index, tabs->count());
  const QPoint on_tab = tabs->tabRect(index).center();
  QContextMenuEvent right(QContextMenuEvent::Mouse, on_tab, tabs->mapToGlobal(on_tab));
  QCoreApplication::sendEvent(tabs, &right);
  QMenu* menu = frame.systemMenu();
  ASSERT_TRUE(menu != nullptr && QTest::qWaitForWindowExposed(menu));
  ASSERT_TRUE(ClickMenuItem(*menu, "&Close"));
}

// "Close" of the window menu of the child window's caption.
void CloseFromWindowMenu(CloseWindowFrameTest&, CUniversalFrame& frame) {
  frame.showSystemMenu();
  QMenu* menu = frame.systemMenu();
  ASSERT_TRUE(menu != nullptr && QTest::qWaitForWindowExposed(menu));
  ASSERT_TRUE(ClickMenuItem(*menu, "&Close"));
}

// Where the child window's style puts the X of the caption the window draws
// itself, in the window's own coordinates: the caption's options as the
// window builds them for painting and for finding the control under the
// mouse (a border of 4 pixels round the caption unless the style draws none).
QRect CaptionCloseButton(const CUniversalFrame& frame) {
  QStyleOptionTitleBar option;
  option.initFrom(&frame);
  option.subControls = QStyle::SC_All;
  option.titleBarFlags = frame.windowFlags();
  option.titleBarState = frame.windowState();
  option.text = frame.windowTitle();
  option.icon = frame.windowIcon();
  if (frame.isActiveWindow() && frame.mdiArea()->activeSubWindow() == &frame) {
    option.state |= QStyle::State_Active;
    option.titleBarState |= QStyle::State_Active;
  }
  QStyle* style = frame.style();
  const bool border = !style->styleHint(QStyle::SH_TitleBar_NoBorder, &option, &frame);
  const int inset = border ? 4 : 0;
  const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &option, &frame);
  option.rect = QRect(inset, inset, frame.width() - 2 * inset, height - inset);
  return style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, &frame);
}

// The windows tiled side by side by Window > Tile Vertically: a maximised
// child window shows no caption of its own, a tiled one does. The X of the
// frame's caption, as a point of the frame; a picture of the tiled windows
// and one of the frame with the X framed in red are written for a person to
// look at.
QPoint TileAndFindCaptionX(CloseWindowFrameTest& test, CUniversalFrame& frame) {
  EXPECT_TRUE(test.Choose("&Window", "&Tile Vertically"));
  EXPECT_FALSE(frame.isMaximized());
  EXPECT_GE(test.Main().GetMdiArea()->subWindowList().size(), 2) << "tiled beside the started model's window";
  const QRect x = CaptionCloseButton(frame);
  EXPECT_TRUE(x.isValid());
  QImage picture = frame.grab().toImage();
  QPainter marks(&picture);
  marks.setPen(Qt::red);
  marks.drawRect(x.adjusted(-2, -2, 1, 1));
  marks.end();
  SavePicture(picture, "close_window_tiled_caption.png");
  GrabPicture(*test.Main().GetMdiArea(), "close_window_tiled.png");
  return x.center();
}

// The pointer moved onto the X of the tiled window's caption, from the
// middle of the window, and clicked there.
void ClickCaptionXOfTiledWindow(CloseWindowFrameTest& test, CUniversalFrame& frame) {
  const QPoint x = TileAndFindCaptionX(test, frame);
  QTest::mouseMove(&frame, frame.rect().center());
  QTest::mouseMove(&frame, x);
  QTest::qWait(20);
  QTest::mouseClick(&frame, Qt::LeftButton, {}, x);
}

// The X clicked where the pointer rests since before the window was tiled
// under it (Window > Tile with the pointer still, then a click without a
// move): the window has seen no move over its caption before the press.
void ClickCaptionXTiledUnderRestingPointer(CloseWindowFrameTest& test, CUniversalFrame& frame) {
  const QPoint x = TileAndFindCaptionX(test, frame);
  const QPoint global = frame.mapToGlobal(x);
  // Maximised again, as its caption's button does, with the pointer brought
  // to rest over the spot where the X comes when it is tiled once more; the
  // menus are clicked without moving the pointer.
  frame.showMaximized();
  test.Settle();
  QCursor::setPos(global);
  QTest::qWait(20);
  ASSERT_TRUE(test.Choose("&Window", "&Tile Vertically"));
  ASSERT_EQ(frame.mapToGlobal(x), global) << "tiled as before";
  ASSERT_EQ(QCursor::pos(), global);
  QTest::mouseClick(&frame, Qt::LeftButton, {}, x);
}

void ChooseFileClose(CloseWindowFrameTest& test, CUniversalFrame&) {
  ASSERT_TRUE(test.Choose("&File", "&Close"));
}

struct Route {
  const char* name;
  const char* test_name;
  void (*close)(CloseWindowFrameTest&, CUniversalFrame&);
};

const Route kRoutes[] = {
    {"Ctrl+W in a 3D pane", "CtrlWInA3DPane", PressCloseKey<FocusThreeDPane, Qt::Key_W>},
    {"Ctrl+W in the prompt line", "CtrlWInThePromptLine", PressCloseKey<FocusPromptLine, Qt::Key_W>},
    {"the tab menu's Close", "TabMenuClose", CloseFromTabMenu},
    {"the window menu's Close", "WindowMenuClose", CloseFromWindowMenu},
    {"File > Close", "FileClose", ChooseFileClose},
    {"the X of the tiled window's caption", "CaptionX", ClickCaptionXOfTiledWindow},
    {"the X of a window tiled under the resting pointer", "CaptionXUnderRestingPointer",
     ClickCaptionXTiledUnderRestingPointer},
};

// -- What the user answers

struct Outcome {
  const char* name;
  std::vector<MessageAnswer> answers;  // the question's, then any message after it
  bool write_protected;                // the model's file cannot be written
  bool stays;                          // the window and the change stay
  bool saved;                          // the file holds the change
};

const Outcome kOutcomes[] = {
    {"Cancel", {MessageAnswer::Cancel}, false, true, false},
    {"Yes, the save fails", {MessageAnswer::Yes, MessageAnswer::Ok}, true, true, false},
    {"No", {MessageAnswer::No}, false, false, false},
    {"Yes", {MessageAnswer::Yes}, false, false, true},
};

// Each way of closing is a test of its own: all seven with their four
// answers in one test took a minute and a half under the sanitizers.
class CloseRouteTest : public CloseWindowFrameTest, public testing::WithParamInterface<Route> {};

TEST_P(CloseRouteTest, EveryWayOfClosingAModifiedModelAsksToSaveIt) {
  const Route& route = GetParam();
  int file = 0;
  for (const Outcome& outcome : kOutcomes) {
    SCOPED_TRACE(std::string(route.name) + ", " + outcome.name);
    const std::string name = "model" + std::to_string(++file) + ".tkx";
    CUniversalFrame* opened = OpenChangedCopy(name);
    ASSERT_NE(opened, nullptr);
    const QPointer<CUniversalFrame> frame(opened);
    CTeskraDoc* document = &frame->GetDocument();
    ASSERT_TRUE(document->IsModified());
    const fs::path path = document->GetPathName();
    const std::string question = "Save changes to " + document->GetTitle() + "?";
    if (outcome.write_protected) {
      fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    for (const MessageAnswer answer : outcome.answers) prompts.AnswerMessage(answer);
    ASSERT_TRUE(MakeActive(*main));

    route.close(*this, *frame);
    SettleClosed();

    EXPECT_EQ(Count(question), 1);
    EXPECT_TRUE(prompts.AllAnswersUsed());
    EXPECT_EQ(frame != nullptr, outcome.stays);
    EXPECT_EQ(IsOpen(document), outcome.stays);
    if (outcome.stays && IsOpen(document)) {
      EXPECT_TRUE(document->IsModified());
      EXPECT_EQ(document->GetContent().joint_sets.GetJointSet(0)->GetDip(), kChangedDip);
    }
    EXPECT_EQ(StoredDip(path) == kChangedDip, outcome.saved);
    // A window that stayed goes without a question, its change given up.
    if (IsOpen(document)) {
      fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
      app.GetDocumentHost().CloseDocument(*document);
    }
    prompts = teskra::platform::RecordingPrompts();
    // The started model's window fills the area again for the next round.
    if (CUniversalFrame* left = ActiveFrame()) left->showMaximized();
    Settle();
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, CloseRouteTest, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<Route>& info) { return std::string(info.param.test_name); });

// -- Both close keys wherever the focus is

const std::pair<Qt::Key, const char*> kCloseKeys[] = {{Qt::Key_W, "Ctrl+W"}, {Qt::Key_F4, "Ctrl+F4"}};

struct Place {
  const char* name;
  void (*focus)(CloseWindowFrameTest&, CUniversalFrame&);
};

const Place kPlaces[] = {
    {"a 3D pane", FocusThreeDPane},
    {"the prompt line", FocusPromptLine},
    {"the side bar", FocusSideBar},
    {"the Info Viewer", FocusInfoViewer},
    {"the Opening Section view", FocusOpeningSection},
    {"the Perimeter Support Designer", FocusPerimeterSupport},
    {"the End Support Designer", FocusEndSupport},
};

// Ctrl+W and Ctrl+F4 close the window from each place as its window menu's
// Close does: the question comes, Cancel keeps the window and the change,
// Yes saves and closes. The desktop's standard Close key is Ctrl+W alone,
// and Ctrl+F4 once did nothing wherever the focus was.
TEST_F(CloseWindowFrameTest, BothCloseKeysCloseTheWindowWhereverTheFocusIs) {
  int file = 0;
  for (const Place& place : kPlaces) {
    for (const auto& [key, key_name] : kCloseKeys) {
      SCOPED_TRACE(std::string(key_name) + " in " + place.name);
      CUniversalFrame* opened = OpenChangedCopy("keys" + std::to_string(++file) + ".tkx");
      ASSERT_NE(opened, nullptr);
      const QPointer<CUniversalFrame> frame(opened);
      CTeskraDoc* document = &frame->GetDocument();
      const fs::path path = document->GetPathName();
      const std::string question = "Save changes to " + document->GetTitle() + "?";
      ASSERT_TRUE(MakeActive(*main));

      // Cancel first, then the same key once more and Yes.
      int asked = 0;
      for (const MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Yes}) {
        const bool stays = answer == MessageAnswer::Cancel;
        prompts.AnswerMessage(answer);
        ASSERT_NO_FATAL_FAILURE(place.focus(*this, *frame));
        PressWithCtrl(key);
        SettleClosed();
        EXPECT_EQ(Count(question), ++asked);
        ASSERT_EQ(!frame.isNull(), stays);
        ASSERT_EQ(IsOpen(document), stays);
        if (stays) {
          EXPECT_TRUE(document->IsModified());
        }
      }
      EXPECT_EQ(StoredDip(path), kChangedDip);
      EXPECT_TRUE(prompts.AllAnswersUsed());
      prompts = teskra::platform::RecordingPrompts();
      if (CUniversalFrame* left = ActiveFrame()) left->showMaximized();
      Settle();
    }
  }
}

// A model's window that is not its last closes without the question: the
// model stays in its other window, still modified; the last one asks.
TEST_F(CloseWindowFrameTest, OnlyTheLastWindowOfAModelAsks) {
  CUniversalFrame* first = OpenChangedCopy("two_windows.tkx");
  ASSERT_NE(first, nullptr);
  CTeskraDoc* document = &first->GetDocument();
  ASSERT_TRUE(Choose("&Window", "&New Window"));
  CUniversalFrame* second = ActiveFrame();
  ASSERT_TRUE(second != nullptr && second != first);
  ASSERT_EQ(&second->GetDocument(), document);
  const std::string question = "Save changes to " + document->GetTitle() + "?";

  ASSERT_TRUE(MakeActive(*main));
  PressCtrlW(*this, *second);
  SettleClosed();
  EXPECT_EQ(Count(question), 0);
  ASSERT_TRUE(IsOpen(document));
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(app.GetDocumentHost().GetFrames(*document), std::vector<CUniversalFrame*>{first});

  prompts.AnswerMessage(MessageAnswer::Cancel);
  main->GetMdiArea()->setActiveSubWindow(first);
  Settle();
  ASSERT_EQ(ActiveFrame(), first);
  PressCtrlW(*this, *first);
  SettleClosed();
  EXPECT_EQ(Count(question), 1);
  EXPECT_TRUE(IsOpen(document));
  EXPECT_TRUE(prompts.AllAnswersUsed());
}

// An unchanged model's window closes without a question.
TEST_F(CloseWindowFrameTest, AnUnchangedModelClosesWithoutAQuestion) {
  CUniversalFrame* frame = ActiveFrame();
  ASSERT_NE(frame, nullptr);
  CTeskraDoc* document = &frame->GetDocument();
  ASSERT_FALSE(document->IsModified());
  ASSERT_TRUE(MakeActive(*main));
  PressCtrlW(*this, *frame);
  SettleClosed();
  EXPECT_FALSE(IsOpen(document));
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

// Exit asks for the modified model: Cancel keeps the program, the window
// and the change; No ends the program with the change given up.
TEST_F(CloseWindowFrameTest, ExitAsksForTheModifiedModel) {
  CUniversalFrame* frame = OpenChangedCopy("exit.tkx");
  ASSERT_NE(frame, nullptr);
  CTeskraDoc* document = &frame->GetDocument();
  const fs::path path = document->GetPathName();
  const std::string question = "Save changes to " + document->GetTitle() + "?";

  prompts.AnswerMessage(MessageAnswer::Cancel);
  ASSERT_TRUE(Choose("&File", "E&xit"));
  EXPECT_EQ(Count(question), 1);
  EXPECT_TRUE(main->isVisible());
  ASSERT_TRUE(IsOpen(document));
  EXPECT_TRUE(document->IsModified());

  prompts.AnswerMessage(MessageAnswer::No);
  ASSERT_TRUE(Choose("&File", "E&xit"));
  EXPECT_EQ(Count(question), 2);
  EXPECT_FALSE(main->isVisible());
  EXPECT_TRUE(app.GetDocumentHost().GetDocuments().empty());
  EXPECT_NE(StoredDip(path), kChangedDip);
  EXPECT_TRUE(prompts.AllAnswersUsed());
}

// A trend typed into the side bar and closed at once, before the side bar's
// pause applies it: the model counts as changed, the question comes, and
// the typed trend is kept or saved. A close by key or by the desktop routes
// no command, so the typing once stayed in the box and the model closed
// unasked with it.
struct TypedThenClosed {
  const char* name;
  void (*close)(CloseWindowFrameTest&);
  MessageAnswer answer;
  bool stays;  // the window, the program and the typed trend stay
};

void PressCtrlWInTheBox(CloseWindowFrameTest& test) {
  ASSERT_EQ(QApplication::focusWidget(), test.Main().GetDockForm()->GetInputEdit(CDockForm::kTrend));
  PressWithCtrl(Qt::Key_W);
}

// As the desktop closes the main window (its caption's X, Alt+F4).
void CloseTheMainWindow(CloseWindowFrameTest& test) { test.Main().close(); }

// The program ends with the last row.
const TypedThenClosed kTypedThenClosed[] = {
    {"Ctrl+W in the box, Cancel", PressCtrlWInTheBox, MessageAnswer::Cancel, true},
    {"Ctrl+W in the box, Yes", PressCtrlWInTheBox, MessageAnswer::Yes, false},
    {"the main window closed, Cancel", CloseTheMainWindow, MessageAnswer::Cancel, true},
    {"the main window closed, Yes", CloseTheMainWindow, MessageAnswer::Yes, false},
};

TEST_F(CloseWindowFrameTest, ATrendTypedJustBeforeTheCloseIsAskedAbout) {
  constexpr double kTyped = 125.0;  // the example's trend is 30
  QLineEdit* box = main->GetDockForm()->GetInputEdit(CDockForm::kTrend);
  int file = 0;
  for (const TypedThenClosed& row : kTypedThenClosed) {
    SCOPED_TRACE(row.name);
    CTeskraDoc* document = OpenCopy("typed" + std::to_string(++file) + ".tkx");
    ASSERT_NE(document, nullptr);
    ASSERT_FALSE(document->IsModified());
    const fs::path path = document->GetPathName();
    const std::string question = "Save changes to " + document->GetTitle() + "?";
    prompts.AnswerMessage(row.answer);
    ASSERT_TRUE(MakeActive(*main));
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "125");
    ASSERT_TRUE(main->GetDockForm()->GetApplyTimer().isActive()) << "the typing still waits for its pause";

    row.close(*this);
    SettleClosed();

    EXPECT_EQ(Count(question), 1);
    EXPECT_TRUE(prompts.AllAnswersUsed());
    EXPECT_EQ(IsOpen(document), row.stays);
    EXPECT_EQ(main->isVisible(), row.stays || row.close != CloseTheMainWindow);
    if (row.stays && IsOpen(document)) {
      EXPECT_TRUE(document->IsModified());
      EXPECT_EQ(document->GetTunnelTrend(), kTyped);
      EXPECT_EQ(document->GetUndoManager().GetActionList(true).front(), "Tunnel Axis Orientation");
      app.GetDocumentHost().CloseDocument(*document);
    }
    EXPECT_EQ(StoredTrend(path) == kTyped, !row.stays);
    prompts = teskra::platform::RecordingPrompts();
    Settle();
  }
}

// -- Under a print preview

struct PreviewedView {
  const char* name;
  int button;
  int kind;
};

const PreviewedView kPreviewedViews[] = {
    {"the 3D Wedge View", kIdView3DWedgeView, kView3DWedges},
    {"the Tunnel Axis Plot's chart", kIdViewTunnelAxisPlot, kViewOptimizationChart},
};

// Ctrl+W and Ctrl+F4 under the print preview of a 3D view and of a chart
// window, each view clicked into before its preview as the user works in
// it: the preview ends and the window closes as it would without one,
// asking for its modified model; the side bar then shows the window that
// remains (the started model's axis, 30 and 0), and nothing once no window
// remains. Under a chart's preview the keys once did nothing, and after a 3D
// view's the side bar kept the closed model's axis in grey.
TEST_F(CloseWindowFrameTest, BothCloseKeysUnderAPrintPreviewCloseItsWindow) {
  CDockForm& side_bar = *main->GetDockForm();
  QLineEdit* trend = side_bar.GetInputEdit(CDockForm::kTrend);
  QLineEdit* plunge = side_bar.GetInputEdit(CDockForm::kPlunge);
  const auto preview = [this](CUniversalFrame& frame, const PreviewedView& previewed) {
    if (frame.GetViewKind() != previewed.kind) ShowView(previewed.button);
    ASSERT_EQ(frame.GetViewKind(), previewed.kind);
    QWidget& view = *frame.GetActiveView()->GetWidget();
    QWidget* target = view.childAt(view.rect().center()) != nullptr ? view.childAt(view.rect().center()) : &view;
    // The study's progress window came and went; the main window is the
    // active one again, as the desktop makes it.
    ASSERT_TRUE(MakeActive(*main));
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&view, view.rect().center()));
    Settle();
    ASSERT_TRUE(Choose("&File", "Print Pre&view"));
    ASSERT_TRUE(main->IsInPrintPreview());
  };
  int file = 0;
  for (const PreviewedView& previewed : kPreviewedViews) {
    for (const auto& [key, key_name] : kCloseKeys) {
      SCOPED_TRACE(std::string(key_name) + " under the preview of " + previewed.name);
      CUniversalFrame* opened = OpenChangedCopy("preview" + std::to_string(++file) + ".tkx");
      ASSERT_NE(opened, nullptr);
      const QPointer<CUniversalFrame> frame(opened);
      CTeskraDoc* document = &frame->GetDocument();
      document->SetTunnelAxis(77, 12);
      // Three trends and three plunges: the chart's study runs quickly.
      document->GetContent().optimization.SetNumTrend(3);
      document->GetContent().optimization.SetNumPlunge(3);
      Settle();
      ASSERT_EQ(trend->text(), "77");
      const std::string question = "Save changes to " + document->GetTitle() + "?";
      ASSERT_NO_FATAL_FAILURE(preview(*frame, previewed));

      prompts.AnswerMessage(MessageAnswer::No);
      PressWithCtrl(key);
      SettleClosed();
      EXPECT_FALSE(main->IsInPrintPreview());
      EXPECT_EQ(Count(question), 1);
      EXPECT_TRUE(frame.isNull());
      EXPECT_FALSE(IsOpen(document));
      EXPECT_EQ(trend->text(), "30") << "the side bar shows the window that remains";
      EXPECT_EQ(plunge->text(), "0");
      EXPECT_TRUE(trend->isEnabled());
      EXPECT_TRUE(prompts.AllAnswersUsed());
      prompts = teskra::platform::RecordingPrompts();
      if (CUniversalFrame* left = ActiveFrame()) left->showMaximized();
      Settle();
    }
  }

  // The started model's own window, unchanged: it closes without a
  // question, and the side bar shows no model.
  CUniversalFrame* last = ActiveFrame();
  ASSERT_NE(last, nullptr);
  CTeskraDoc* document = &last->GetDocument();
  ASSERT_NO_FATAL_FAILURE(preview(*last, kPreviewedViews[0]));
  PressWithCtrl(Qt::Key_W);
  SettleClosed();
  EXPECT_FALSE(main->IsInPrintPreview());
  EXPECT_FALSE(IsOpen(document));
  EXPECT_TRUE(main->GetMdiArea()->subWindowList().isEmpty());
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_EQ(trend->text(), "");
  EXPECT_EQ(plunge->text(), "");
  EXPECT_FALSE(trend->isEnabled());
  GrabPicture(*main, "close_window_last_under_preview.png");
}

// -- Exit over several windows

// File > Exit, or the desktop closing the main window (its caption's X,
// Alt+F4), with the windows opened in a given order. Every modified model is
// asked about before any window closes: Exit once closed each window as it
// came, so the unchanged windows before the first modified one were gone
// when the user cancelled at its question.
struct ExitCase {
  const char* name;
  // The windows opened after the started (unchanged) model's, in order: U an
  // unchanged model, M a changed one, W a second window of the model before
  // it, N a new model.
  const char* windows;
  bool by_desktop;  // the desktop closes the main window, else File > Exit
  std::vector<MessageAnswer> answers;  // the questions', and Ok to a failed save's message
  int write_protected;                 // the changed model (1, 2, ...) whose file cannot be written; 0 none
  int questions;                       // questions asked, one per changed model in window order
  bool ends;                           // the program ends, else every window stays
  const char* saved;                   // per changed model: 'y' its file holds the change
};

void PrintTo(const ExitCase& row, std::ostream* out) { *out << row.name; }

const ExitCase kExitCases[] = {
    {"new and unchanged before the changed one, Cancel", "NUMU", false, {MessageAnswer::Cancel}, 0, 1, false, "n"},
    {"unchanged before, between and after, Yes then Cancel", "UMUMU", false,
     {MessageAnswer::Yes, MessageAnswer::Cancel}, 0, 2, false, "yn"},
    {"unchanged before, between and after, No then Yes", "UMUMU", false, {MessageAnswer::No, MessageAnswer::Yes}, 0,
     2, true, "ny"},
    {"unchanged before, between and after, closed by the desktop, Yes then No", "UMUMU", true,
     {MessageAnswer::Yes, MessageAnswer::No}, 0, 2, true, "yn"},
    {"two windows of one model, closed by the desktop, Cancel", "UMWU", true, {MessageAnswer::Cancel}, 0, 1, false,
     "n"},
    {"two windows of one model, Yes", "UMWU", false, {MessageAnswer::Yes}, 0, 1, true, "y"},
    {"a failed save counts as Cancel", "MUM", false, {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok}, 2,
     2, false, "yn"},
};

class ExitOrderTest : public CloseWindowFrameTest, public testing::WithParamInterface<ExitCase> {
 protected:
  // Models open on the Opening Section view: the order of the windows is
  // what counts here, not their 3D panes.
  void SetUp() override {
    StoreInitialView("Opening Section");
    CloseWindowFrameTest::SetUp();
  }

  // The window for the row's letter, opened as the user opens it; the
  // changed models' paths are collected in order.
  void OpenWindow(char kind, int number) {
    const std::string name = std::string(1, static_cast<char>(std::tolower(kind))) + std::to_string(number) + ".tkx";
    switch (kind) {
      case 'U': ASSERT_NE(OpenCopy(name), nullptr); break;
      case 'M': {
        CUniversalFrame* frame = OpenChangedCopy(name);
        ASSERT_NE(frame, nullptr);
        changed.push_back(frame->GetDocument().GetPathName());
        break;
      }
      case 'W': ASSERT_TRUE(Choose("&Window", "&New Window")); break;
      case 'N': ASSERT_TRUE(Choose("&File", "&New")); break;
      default: FAIL() << kind;
    }
  }

  std::vector<std::string> Questions() {
    std::vector<std::string> questions;
    for (const std::string& text : prompts.MessageTexts()) {
      if (text.starts_with("Save changes to ")) questions.push_back(text);
    }
    return questions;
  }

  std::vector<fs::path> changed;
};

TEST_P(ExitOrderTest, EveryModifiedModelIsAskedAboutBeforeAnyWindowCloses) {
  const ExitCase& row = GetParam();
  int number = 0;
  for (const char* kind = row.windows; *kind != '\0'; ++kind) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow(*kind, ++number));
  }
  ASSERT_EQ(std::string(row.saved).size(), changed.size());
  std::vector<QPointer<QMdiSubWindow>> windows;
  for (QMdiSubWindow* window : main->GetMdiArea()->subWindowList()) windows.emplace_back(window);
  ASSERT_EQ(windows.size(), std::string(row.windows).size() + 1) << "the started model's window and the row's";
  const std::vector<CTeskraDoc*> documents = app.GetDocumentHost().GetDocuments();
  if (row.write_protected > 0) {
    fs::permissions(changed.at(row.write_protected - 1), fs::perms::owner_read | fs::perms::group_read);
  }
  for (const MessageAnswer answer : row.answers) prompts.AnswerMessage(answer);

  if (row.by_desktop) {
    QCloseEvent close;
    QCoreApplication::sendEvent(main->windowHandle(), &close);
  } else {
    ASSERT_TRUE(Choose("&File", "E&xit"));
  }
  SettleClosed();

  std::vector<std::string> asked;
  for (int i = 0; i < row.questions; ++i) {
    asked.push_back("Save changes to " + changed.at(i).filename().string() + "?");
  }
  EXPECT_EQ(Questions(), asked);
  EXPECT_TRUE(prompts.AllAnswersUsed());
  EXPECT_EQ(main->isVisible(), !row.ends);
  if (row.ends) {
    EXPECT_TRUE(app.GetDocumentHost().GetDocuments().empty());
  } else {
    EXPECT_EQ(app.GetDocumentHost().GetDocuments(), documents);
    for (const QPointer<QMdiSubWindow>& window : windows) EXPECT_FALSE(window.isNull());
  }
  for (std::size_t i = 0; i < changed.size(); ++i) {
    SCOPED_TRACE(changed[i].filename().string());
    EXPECT_EQ(StoredDip(changed[i]) == kChangedDip, row.saved[i] == 'y');
  }
  if (row.write_protected > 0) {
    fs::permissions(changed.at(row.write_protected - 1), fs::perms::owner_write, fs::perm_options::add);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowOrders, ExitOrderTest, testing::ValuesIn(kExitCases));

}  // namespace
