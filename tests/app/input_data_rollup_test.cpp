#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "app/dock_form.h"
#include "app/prompt_bar.h"
#include "dialogs/end_pressure_dialog.h"
#include "document/model_text_writer.h"
#include "document/undo_files.h"
#include "dialogs/input_data_rollup.h"
#include "document/edit_modes.h"
#include "model/end_support_entities.h"
#include "model/opening_section_entity.h"
#include "platform/shell.h"
#include "platform_qt/qt_colour.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/prompt_line_typing.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "views/section_command_ids.h"
#include "views/views_registration.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/rollup_caption.h"
#include "widgets/scripted_modal_runner.h"

namespace {

constexpr int kIdCombinationAnalyzer = 44246;

// Every commit recomputes the model and then refreshes the modeless
// dialogs; the refreshes count the computations.
class ComputeCountingHost : public CAppDocumentHost {
 public:
  using CAppDocumentHost::CAppDocumentHost;
  void UpdateModelessDialogs(const CTeskraDoc& document) override {
    ++computes;
    CAppDocumentHost::UpdateModelessDialogs(document);
  }
  int computes = 0;
};

// The real main frame on the square example (trend 30, plunge 0, design
// factor of safety 1.5, three joints), with the Input Data roll-up opened
// through Analysis > Input Data as a user would.
class InputDataRollupTest : public testing::Test, public BasicMainFrameFixture<ComputeCountingHost> {
 protected:
  InputDataRollupTest()
      : BasicMainFrameFixture<ComputeCountingHost>({}, [this](CAppRegistry& registry) {
          RegisterViews(registry);
          registry.DocumentCommands().On(kIdCombinationAnalyzer, [this](CTeskraDoc&) { ++analyzer_runs; });
        }) {}

  void SetUp() override {
    SetUndoTempFolder("StravikTempTeskra3", "");
    SetUndoBaseFolder(snapshots.path());
    ASSERT_TRUE(opened);
    // The example as the first step, for undo to come back to.
    document->RecordUndoableAction("Open");
    document->SetModifiedFlag(false);
    ASSERT_NE(OpenFrame(kViewStereonet), nullptr);
    main->show();
    QCoreApplication::processEvents();
  }
  // The undo folders are the process's: later tests start from none.
  void TearDown() override {
    host.CloseDocument(*document);
    ResetUndoFileSettings();
  }

  CInputDataRollup* Open() {
    EXPECT_TRUE(main->RouteCommand(kIdInputData));
    QCoreApplication::processEvents();
    return dynamic_cast<CInputDataRollup*>(main->GetRollup(CMainFrame::kInputDataRollup));
  }
  static QLineEdit* Edit(CInputDataRollup* rollup, int id) { return qobject_cast<QLineEdit*>(FindControl(rollup, id)); }
  static void Type(CInputDataRollup* rollup, int id, const QString& text) { Edit(rollup, id)->setText(text); }
  int UndoSteps() const { return document->GetUndoManager().GetCurrentIndex(); }
  double Trend() const { return document->GetProjectSettings().GetTrend(); }
  // The roll-up is deleted from the event loop once closed.
  bool RollupGone() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return main->GetRollup(CMainFrame::kInputDataRollup) == nullptr;
  }
  void SavePicture(QWidget& widget, const std::string& name) {
    QCoreApplication::processEvents();  // the layouts take the new texts in
    const std::filesystem::path folder = std::filesystem::path(TESKRA_BINARY_DIR) / "pictures" / "app";
    std::filesystem::create_directories(folder);
    widget.grab().save(QString::fromStdString((folder / name).string()));
  }

  teskra::platform::TempFolder snapshots;
  CScopedDialogEnvironment environment{&prompts};
  int analyzer_runs = 0;
};

// OK with nothing changed writes nothing: no step, no computation, the
// model still unmodified.
TEST_F(InputDataRollupTest, OkWithNothingChangedRecordsNothing) {
  CInputDataRollup* rollup = Open();
  ASSERT_NE(rollup, nullptr);
  EXPECT_EQ(rollup->windowTitle(), "Input Data");
  EXPECT_EQ(Edit(rollup, 16452)->text(), "30");
  EXPECT_EQ(Edit(rollup, 16546)->text(), "1.5");
  // Seismic force off: its coefficient and direction take no input, its
  // trend and plunge and the further coefficients are hidden.
  EXPECT_FALSE(Edit(rollup, 16278)->isEnabled());
  EXPECT_FALSE(Edit(rollup, 16212)->isVisible());
  EXPECT_FALSE(Edit(rollup, 16142)->isVisible());
  SavePicture(*rollup, "input_data_general_page.png");
  const int steps = UndoSteps();
  const int computes = host.computes;
  rollup->GetOkButton()->click();
  EXPECT_TRUE(RollupGone());
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(host.computes, computes);
  EXPECT_FALSE(document->IsModified());
}

// Apply writes the typed data at once and recomputes; Cancel then puts back
// the data and the modified flag of attach time, and no step is recorded.
TEST_F(InputDataRollupTest, ApplyThenCancelPutsBackTheDataOfAttachTime) {
  CInputDataRollup* rollup = Open();
  const int steps = UndoSteps();
  Type(rollup, 16452, "75");
  Type(rollup, 16460, "0.03");
  const int computes = host.computes;
  rollup->GetApplyButton()->click();
  EXPECT_EQ(Trend(), 75.0);
  EXPECT_EQ(document->GetProjectSettings().GetRockUnitWeight(), 0.03);
  EXPECT_EQ(host.computes, computes + 1);
  EXPECT_TRUE(document->IsModified());

  rollup->GetCancelButton()->click();
  EXPECT_TRUE(RollupGone());
  EXPECT_EQ(Trend(), 30.0);
  EXPECT_EQ(document->GetProjectSettings().GetRockUnitWeight(), 0.0265);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(UndoSteps(), steps);
}

// OK with one change computes the model once: the step recorded as the
// roll-up closes takes the results of its commit.
TEST_F(InputDataRollupTest, OkWithOneChangeComputesOnce) {
  CInputDataRollup* rollup = Open();
  const int steps = UndoSteps();
  Type(rollup, 16452, "45");
  const int computes = host.computes;
  rollup->GetOkButton()->click();
  EXPECT_TRUE(RollupGone());
  EXPECT_EQ(Trend(), 45.0);
  EXPECT_EQ(host.computes, computes + 1);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Change Input Data");
}

// Two Applies and OK make one "Change Input Data" step; undoing it gives
// back the example's data, redoing it the last applied data.
TEST_F(InputDataRollupTest, TwoAppliesAndOkRecordOneStepWithTheFinalData) {
  CInputDataRollup* rollup = Open();
  const int steps = UndoSteps();
  Type(rollup, 16452, "40");
  rollup->GetApplyButton()->click();
  Type(rollup, 16452, "50");
  Type(rollup, 16546, "2");
  rollup->GetApplyButton()->click();
  rollup->GetOkButton()->click();
  EXPECT_TRUE(RollupGone());
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Change Input Data");
  EXPECT_EQ(Trend(), 50.0);
  EXPECT_EQ(document->GetProjectSettings().GetDesignFactorOfSafety(), 2.0);
  document->OnEditUndo();
  EXPECT_EQ(Trend(), 30.0);
  EXPECT_EQ(document->GetProjectSettings().GetDesignFactorOfSafety(), 1.5);
  document->OnEditRedo();
  EXPECT_EQ(Trend(), 50.0);
}

// A value out of its label's range is refused with the range message and
// the roll-up stays open on its page; a tab change then stays too.
TEST_F(InputDataRollupTest, AnOutOfRangeValueKeepsTheRollUpAndItsPage) {
  const struct {
    int id;
    const char* text;
    const char* message;
  } rows[] = {
      {16452, "400", "Trend is out of range. The valid value range is [-360,360]."},
      {16457, "-200", "Plunge is out of range. The valid value range is [-180,180]."},
      {16546, "0", "Required Factor of Safety is out of range. The valid value range is (0,1e9]."},
  };
  CInputDataRollup* rollup = Open();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const QString before = Edit(rollup, row.id)->text();
    Type(rollup, row.id, row.text);
    const std::size_t shown = prompts.MessageTexts().size();
    rollup->GetOkButton()->click();
    ASSERT_EQ(prompts.MessageTexts().size(), shown + 1);
    EXPECT_EQ(prompts.MessageTexts().back(), row.message);
    EXPECT_TRUE(rollup->isVisible());
    rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kJointOrientationsPage);
    EXPECT_EQ(rollup->GetTabBar()->currentIndex(), CInputDataRollup::kGeneralPage);
    EXPECT_EQ(rollup->GetPages()->currentIndex(), CInputDataRollup::kGeneralPage);
    Type(rollup, row.id, before);
  }
  EXPECT_EQ(Trend(), 30.0);
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kJointOrientationsPage);
  EXPECT_EQ(rollup->GetPages()->currentIndex(), CInputDataRollup::kJointOrientationsPage);
  rollup->GetCancelButton()->click();
}

// Every number of the General page that the model file keeps is held to the
// range the model reader checks: the limit itself is taken and comes back
// unchanged when the saved model is opened again, without a warning; the
// next value above is refused with the range message, where before a design
// factor of safety of 1e12 or a rock unit weight of 1e10 was taken, saved,
// and put back to the default on opening. The seismic fields are typed with
// the direction that shows them.
TEST_F(InputDataRollupTest, EachFieldTakesTheReadersLimitAndRefusesTheNextValue) {
  using Seismic = CSeismicSettings;
  const struct {
    int id;
    int direction;  // the seismic direction that shows the field, 0 for none
    double limit;
    const char* message;
    double (*stored)(const CModelContent&);
  } rows[] = {
      {16546, 0, 1e9, "Required Factor of Safety is out of range. The valid value range is (0,1e9].",
       [](const CModelContent& c) { return c.project_settings.GetDesignFactorOfSafety(); }},
      {16460, 0, 1e9, "Unit Weight of Rock is out of range. The valid value range is (0,1e9].",
       [](const CModelContent& c) { return c.project_settings.GetRockUnitWeight(); }},
      {16463, 0, 1e9, "Unit Weight of Water is out of range. The valid value range is (0,1e9].",
       [](const CModelContent& c) { return c.project_settings.GetWaterUnitWeight(); }},
      {16452, 0, 360.0, "Trend is out of range. The valid value range is [-360,360].",
       [](const CModelContent& c) { return c.project_settings.GetTrend(); }},
      {16457, 0, 180.0, "Plunge is out of range. The valid value range is [-180,180].",
       [](const CModelContent& c) { return c.project_settings.GetPlunge(); }},
      {16278, Seismic::kLocalXyz, 1e9, "Seismic Coefficient is out of range. The valid value range is [-1e9,1e9].",
       [](const CModelContent& c) { return c.seismic.GetCoefficient(); }},
      {16142, Seismic::kLocalXyz, 1e9,
       "Seismic Coefficient 2 is out of range. The valid value range is [-1e9,1e9].",
       [](const CModelContent& c) { return c.seismic.GetCoefficientEastY(); }},
      {16143, Seismic::kLocalXyz, 1e9,
       "Seismic Coefficient 3 is out of range. The valid value range is [-1e9,1e9].",
       [](const CModelContent& c) { return c.seismic.GetCoefficientDownZ(); }},
      {16212, Seismic::kTrendPlunge, 360.0, "Trend is out of range. The valid value range is [-360,360].",
       [](const CModelContent& c) { return c.seismic.GetTrend(); }},
      {16288, Seismic::kTrendPlunge, 180.0, "Plunge is out of range. The valid value range is [-180,180].",
       [](const CModelContent& c) { return c.seismic.GetPlunge(); }},
  };
  CInputDataRollup* rollup = Open();
  ASSERT_TRUE(MakeActive(*rollup));
  qobject_cast<QAbstractButton*>(FindControl(rollup, 16277))->click();
  ASSERT_TRUE(Edit(rollup, 16278)->isEnabled());
  auto* directions = qobject_cast<QComboBox*>(FindControl(rollup, 16141));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    if (row.direction != 0) {
      directions->setCurrentIndex(directions->findData(row.direction));
      emit directions->activated(directions->currentIndex());
      ASSERT_TRUE(Edit(rollup, row.id)->isVisible());
    }
    TypeInto(Edit(rollup, row.id), FormatModelReal(std::nextafter(row.limit, HUGE_VAL)).c_str());
    const std::size_t shown = prompts.MessageTexts().size();
    QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
    ASSERT_EQ(prompts.MessageTexts().size(), shown + 1);
    EXPECT_EQ(prompts.MessageTexts().back(), row.message);
    TypeInto(Edit(rollup, row.id), FormatModelReal(row.limit).c_str());
    QTest::mouseClick(rollup->GetApplyButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.MessageTexts().size(), shown + 1);
    EXPECT_EQ(row.stored(document->GetContent()), row.limit);
  }
  QTest::mouseClick(rollup->GetOkButton(), Qt::LeftButton);
  EXPECT_TRUE(RollupGone());

  CTeskraDoc* reopened = SaveAndReopen(snapshots.path() / "limits.tkx");
  ASSERT_NE(reopened, nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ(row.stored(reopened->GetContent()), row.limit);
  }
  host.CloseDocument(*reopened);
}

// Commands of several kinds that change the model while the roll-up is open,
// each before the step that closes the roll-ups: the applied data is a step
// of its own all the same, recorded before the command's, so each Undo takes
// back only the step it names.
struct CommandWhileOpen {
  const char* name;
  int view_kind;
  void (*run)(CMainFrame& main, CTeskraDoc& document);
  const char* step;
  // Whether the command's change is in the model.
  bool (*changed)(const CTeskraDoc& document);
};

void PrintTo(const CommandWhileOpen& row, std::ostream* out) { *out << row.name; }

constexpr int kSideBarDeleteOpening = 16549;
constexpr int kSideBarAddVertices = 16550;
// The square example's section.
constexpr int kSquareVertices = 4;

// The menu bar's item chosen by clicks in the active main window.
void ChooseFromMenu(CMainFrame& main, const QString& menu, const QString& item) {
  ASSERT_TRUE(MakeActive(main));
  EXPECT_TRUE(ChooseMenuBarItem(main, menu, item));
  QCoreApplication::processEvents();
}

void ClickSideBarButton(CMainFrame& main, int id) {
  CFlatButton* button = main.GetDockForm()->GetPanelButton(id);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible() && button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);
}

// The middle of the section's first edge, where Add Vertices takes a vertex.
QString MiddleOfFirstEdge(const CTeskraDoc& document) {
  const COpeningSectionEntity& section = *document.GetOpeningSection();
  const CPoint2D a = section.GetVertexPoint(0);
  const CPoint2D b = section.GetVertexPoint(1);
  return QString("%1, %2").arg((a.x + b.x) / 2).arg((a.y + b.y) / 2);
}

bool SectionGone(const CTeskraDoc& document) { return !document.HasOpeningSection(); }
bool VertexAdded(const CTeskraDoc& document) {
  return document.GetOpeningSection()->GetVertexCount() == kSquareVertices + 1;
}

const CommandWhileOpen kCommandsWhileOpen[] = {
    {"Delete Opening Section from the Opening menu", kViewOpeningSection,
     [](CMainFrame& main, CTeskraDoc&) { ChooseFromMenu(main, "&Opening", "De&lete Opening Section"); },
     "Delete Opening Section", SectionGone},
    {"Delete Opening from the side bar", kViewOpeningSection,
     [](CMainFrame& main, CTeskraDoc&) { ClickSideBarButton(main, kSideBarDeleteOpening); }, "Delete Opening Section",
     SectionGone},
    // The vertex enters the model as it is typed, the step comes with Done.
    {"Add Vertices from the side bar, a vertex typed, Done", kViewOpeningSection,
     [](CMainFrame& main, CTeskraDoc& document) {
       ClickSideBarButton(main, kSideBarAddVertices);
       EnterOnPromptLine(main, MiddleOfFirstEdge(document));
       EXPECT_TRUE(VertexAdded(document));
       EXPECT_NE(main.GetRollup(CMainFrame::kInputDataRollup), nullptr) << "a vertex added is no step yet";
       EnterOnPromptLine(main, "");
     },
     "Add Vertex", VertexAdded},
    // The dialog's Apply puts the pressure into the model, its OK records it.
    {"End support's pressure dialog from the menu, Apply, OK", kViewEndSupportDesigner,
     [](CMainFrame& main, CTeskraDoc&) {
       CScriptedModalRunner runner;
       CScopedDialogEnvironment scripted{nullptr, runner.AsRunner()};
       runner.Then([](QDialog& shown) {
         auto& dialog = dynamic_cast<CEndPressureDialog&>(shown);
         dialog.AppliedCheck()->click();
         dialog.PressureEdit()->setText("0.2");
         QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
         QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
       });
       ChooseFromMenu(main, "&Support", "A&dd / Edit Pressure...");
       EXPECT_TRUE(runner.AllStepsUsed());
     },
     "Define pressure on ends",
     [](const CTeskraDoc& document) { return document.GetEndSupportPressure()->IsApplied(); }},
};

class InputDataRollupCommandTest : public InputDataRollupTest,
                                   public testing::WithParamInterface<CommandWhileOpen> {};

TEST_P(InputDataRollupCommandTest, TheAppliedDataIsAStepBeforeTheCommands) {
  const CommandWhileOpen& row = GetParam();
  SCOPED_TRACE(row.name);
  ASSERT_NE(OpenFrame(row.view_kind), nullptr);
  CInputDataRollup* rollup = Open();
  const int steps = UndoSteps();
  Type(rollup, 16452, "65");
  rollup->GetApplyButton()->click();
  ASSERT_FALSE(row.changed(*document));
  row.run(*main, *document);
  EXPECT_TRUE(RollupGone());
  ASSERT_TRUE(row.changed(*document));
  EXPECT_EQ(Trend(), 65.0);
  EXPECT_EQ(UndoSteps(), steps + 2);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), row.step);

  document->OnEditUndo();
  EXPECT_FALSE(row.changed(*document)) << "the first Undo takes back the command alone";
  EXPECT_EQ(Trend(), 65.0);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Change Input Data");
  document->OnEditUndo();
  EXPECT_FALSE(row.changed(*document));
  EXPECT_EQ(Trend(), 30.0);
  // Redo gives back each step as it was recorded: the applied data alone,
  // then the command's change with it.
  document->OnEditRedo();
  EXPECT_FALSE(row.changed(*document));
  EXPECT_EQ(Trend(), 65.0);
  document->OnEditRedo();
  EXPECT_TRUE(row.changed(*document));
  EXPECT_EQ(Trend(), 65.0);
}

INSTANTIATE_TEST_SUITE_P(Commands, InputDataRollupCommandTest, testing::ValuesIn(kCommandsWhileOpen),
                         [](const testing::TestParamInfo<CommandWhileOpen>& info) {
                           return "Command" + std::to_string(info.index);
                         });

// OK in the roll-up while another command runs (Add Vertices, a vertex
// already added) records the applied data alone and leaves that command
// running: its vertex goes to its own step when it is done.
TEST_F(InputDataRollupTest, OkDuringAnotherCommandKeepsItRunning) {
  ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
  CInputDataRollup* rollup = Open();
  const int steps = UndoSteps();
  Type(rollup, 16452, "65");
  rollup->GetApplyButton()->click();
  ClickSideBarButton(*main, kSideBarAddVertices);
  ASSERT_EQ(document->GetEditMode(), kEditModeAddVertices);
  EnterOnPromptLine(*main, MiddleOfFirstEdge(*document));
  ASSERT_TRUE(VertexAdded(*document));
  rollup->GetOkButton()->click();
  EXPECT_TRUE(RollupGone());
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Change Input Data");
  EXPECT_EQ(document->GetEditMode(), kEditModeAddVertices) << "the roll-up's step ends no command";
  EXPECT_TRUE(VertexAdded(*document));
  EnterOnPromptLine(*main, "");
  EXPECT_EQ(UndoSteps(), steps + 2);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Add Vertex");
  document->OnEditUndo();
  EXPECT_FALSE(VertexAdded(*document));
  EXPECT_EQ(Trend(), 65.0);
  document->OnEditUndo();
  EXPECT_EQ(Trend(), 30.0);
}

// A step that some change records while the roll-up is still open holds the
// applied data already: the roll-up then records none, so no "Change Input
// Data" step holds that change, and the step's Undo takes back both.
TEST_F(InputDataRollupTest, AStepWhileOpenTakesTheAppliedDataAlong) {
  CInputDataRollup* rollup = Open();
  const int steps = UndoSteps();
  Type(rollup, 16452, "65");
  rollup->GetApplyButton()->click();
  document->GetContent().project_settings.SetPlunge(5.0);
  document->RecordDirectChange(CTeskraDoc::kStepTunnelAxis);
  main->CloseRollups();
  EXPECT_TRUE(RollupGone());
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), CTeskraDoc::kStepTunnelAxis);
  document->OnEditUndo();
  EXPECT_EQ(Trend(), 30.0);
  EXPECT_EQ(document->GetProjectSettings().GetPlunge(), 0.0);
}

// Undo closes the roll-up through the end of the interactive command before
// it undoes: the applied data gets its own step, which the Undo takes back.
TEST_F(InputDataRollupTest, UndoWhileOpenUndoesTheAppliedData) {
  CInputDataRollup* rollup = Open();
  const int steps = UndoSteps();
  Type(rollup, 16452, "65");
  rollup->GetApplyButton()->click();
  document->OnEditUndo();
  EXPECT_TRUE(RollupGone());
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(document->GetUndoManager().GetActionName(false), "Change Input Data");
  EXPECT_EQ(Trend(), 30.0);
}

// An axis the document sets outside the roll-up (the orientation plot's pick)
// is a direct change: the roll-up closes first, its applied data recorded as
// its own step, so each Undo takes back only its own step; typing that was
// never applied goes with the roll-up.
TEST_F(InputDataRollupTest, AnAxisChangedOutsideClosesTheRollUpFirst) {
  CInputDataRollup* rollup = Open();
  const int steps = UndoSteps();
  Type(rollup, 16457, "7");
  rollup->GetApplyButton()->click();
  Type(rollup, 16452, "35");
  document->SetTunnelAxis(50.0, 10.0);
  EXPECT_TRUE(RollupGone());
  EXPECT_EQ(Trend(), 50.0);
  EXPECT_EQ(document->GetProjectSettings().GetPlunge(), 10.0);
  EXPECT_EQ(UndoSteps(), steps + 2);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), CTeskraDoc::kStepTunnelAxis);
  document->OnEditUndo();
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Change Input Data");
  EXPECT_EQ(Trend(), 30.0) << "the typed 35 was never applied";
  EXPECT_EQ(document->GetProjectSettings().GetPlunge(), 7.0);
}

// While the roll-up shows, the side bar's inputs are read-only; once it has
// closed they take input again. Opening it again brings up the one open
// and shows the page it was closed on.
TEST_F(InputDataRollupTest, TheSideBarIsReadOnlyWhileTheRollUpShows) {
  QLineEdit* side_trend = main->GetDockForm()->GetInputEdit(CDockForm::kTrend);
  EXPECT_FALSE(side_trend->isReadOnly());
  CInputDataRollup* rollup = Open();
  EXPECT_TRUE(main->IsInputDataRollupShown());
  EXPECT_TRUE(side_trend->isReadOnly());
  EXPECT_EQ(Open(), rollup);
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kJointOrientationsPage);
  rollup->GetOkButton()->click();
  EXPECT_TRUE(RollupGone());
  EXPECT_FALSE(main->IsInputDataRollupShown());
  EXPECT_FALSE(side_trend->isReadOnly());
  rollup = Open();
  EXPECT_EQ(rollup->GetPages()->currentIndex(), CInputDataRollup::kJointOrientationsPage);
  rollup->GetCancelButton()->click();
}

// The caption's Help opens the topic of the page in front.
TEST_F(InputDataRollupTest, HelpOpensThePageOfTheTabInFront) {
  teskra::platform::TempFolder pages;
  main->SetHelpFolder(pages.path());
  teskra::platform::RecordingShell shell;
  main->SetShell(shell);
  CInputDataRollup* rollup = Open();
  CRollupCaption* caption = rollup->GetCaption();
  const QPoint help = caption->GetButtonRect(CRollupCaption::kHelp).center();
  QTest::mouseClick(caption, Qt::LeftButton, {}, help);
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kJointOrientationsPage);
  QTest::mouseClick(caption, Qt::LeftButton, {}, help);
  std::vector<std::string> opened;
  for (const std::string& url : shell.opened_urls)
    opened.push_back(QUrl(QString::fromStdString(url)).fileName().toStdString());
  EXPECT_EQ(opened, (std::vector<std::string>{"Input_Data.htm", "Joint_Orientations.htm"}));
  rollup->GetCancelButton()->click();
}

// With the seismic force on, the direction decides which fields show and
// how the coefficients are named; the values pass through unchanged.
TEST_F(InputDataRollupTest, TheSeismicDirectionShowsItsFields) {
  const struct {
    int direction;
    bool axis_shown;
    bool three_shown;
    const char* first_label;
  } rows[] = {
      {CSeismicSettings::kSliding, false, false, "Seismic coefficient:"},
      {CSeismicSettings::kLocalXyz, false, true, "Seismic coefficient (X):"},
      {CSeismicSettings::kNorthEastDown, false, true, "Seismic coefficient (north):"},
      {CSeismicSettings::kTrendPlunge, true, false, "Seismic coefficient:"},
  };
  CInputDataRollup* rollup = Open();
  qobject_cast<QAbstractButton*>(FindControl(rollup, 16277))->click();
  auto* directions = qobject_cast<QComboBox*>(FindControl(rollup, 16141));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.direction);
    directions->setCurrentIndex(directions->findData(row.direction));
    EXPECT_TRUE(Edit(rollup, 16278)->isEnabled());
    EXPECT_EQ(Edit(rollup, 16212)->isVisible(), row.axis_shown);
    EXPECT_EQ(Edit(rollup, 16143)->isVisible(), row.three_shown);
    const auto* first = qobject_cast<QLabel*>(Edit(rollup, 16278)->parentWidget()->layout()->itemAt(3)->widget());
    EXPECT_EQ(first->text(), row.first_label);
  }
  Type(rollup, 16278, "0.1");
  Type(rollup, 16212, "45");
  rollup->GetOkButton()->click();
  const CSeismicSettings& seismic = document->GetContent().seismic;
  EXPECT_TRUE(seismic.IsEnabled());
  EXPECT_EQ(seismic.GetDirectionType(), CSeismicSettings::kTrendPlunge);
  EXPECT_EQ(seismic.GetCoefficient(), 0.1);
  EXPECT_EQ(seismic.GetTrend(), 45.0);
}

// Three joints make one combination: nothing to step through, nothing to analyse.
TEST_F(InputDataRollupTest, WithThreeJointsTheCombinationControlsAreHidden) {
  CInputDataRollup* rollup = Open();
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kJointOrientationsPage);
  EXPECT_EQ(rollup->GetPages()->currentIndex(), CInputDataRollup::kJointOrientationsPage);
  EXPECT_FALSE(rollup->GetCombinationEdit()->isVisible());
  EXPECT_FALSE(rollup->GetCombinationSpin()->isVisible());
  EXPECT_FALSE(rollup->GetAnalyzerButton()->isVisible());
  rollup->GetCancelButton()->click();
}

// Five joints with A, B, C = 2, 4, 5 are combination 9 of 10: of the sorted
// triples of 0..4 in lexicographic order, (1, 3, 4) comes after (0, x, y)
// (six of them) and (1, 2, 3), (1, 2, 4), so it is the ninth; C(5, 3) = 10.
class InputDataJointsTest : public InputDataRollupTest {
 protected:
  void SetUp() override {
    InputDataRollupTest::SetUp();
    CJointSetList& joints = document->GetContent().joint_sets;
    for (double direction : {120.0, 240.0}) {
      CJointSet set;
      set.SetDip(60.0);
      set.SetDipDirection(direction);
      set.SetJointPropertyName(joints.GetJointSet(0)->GetJointPropertyName());
      joints.Add(set);
    }
    joints.SetJointA(1);
    joints.SetJointB(3);
    joints.SetJointC(4);
  }
  static QStringList Items(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }
};

TEST_F(InputDataJointsTest, TheListsAndTheCombinationNumberFollowTheChoice) {
  CInputDataRollup* rollup = Open();
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kJointOrientationsPage);
  EXPECT_EQ(rollup->GetCombinationEdit()->text(), "9");
  EXPECT_EQ(rollup->GetCombinationCountLabel()->text(), "of 10");
  EXPECT_TRUE(rollup->GetCombinationSpin()->isEnabled());
  EXPECT_TRUE(rollup->GetAnalyzerButton()->isVisible());
  EXPECT_EQ(rollup->GetJointList(0)->currentText(), "2");
  EXPECT_EQ(Items(rollup->GetJointList(0)), QStringList({"1", "2", "3"}));
  EXPECT_EQ(Items(rollup->GetJointList(1)), QStringList({"1", "3", "4"}));

  const struct {
    const char* a;
    QStringList b;
    QStringList c;
    const char* number;
  } rows[] = {
      // A = 1: B and C lose 1 and gain 2; (0, 3, 4) is the sixth triple.
      {"1", {"2", "3", "4"}, {"2", "3", "5"}, "6"},
      // A = 2 again: 2 leaves B and C.
      {"2", {"1", "3", "4"}, {"1", "3", "5"}, "9"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.a);
    QComboBox* list_a = rollup->GetJointList(0);
    list_a->setCurrentIndex(list_a->findText(row.a));
    emit list_a->activated(list_a->currentIndex());
    EXPECT_EQ(Items(rollup->GetJointList(1)), row.b);
    EXPECT_EQ(Items(rollup->GetJointList(2)), row.c);
    EXPECT_EQ(rollup->GetCombinationEdit()->text(), row.number);
  }
  SavePicture(*rollup, "input_data_joint_page.png");
  // The swatch of joint A in joint A's colour.
  QLabel* swatch = qobject_cast<QLabel*>(FindControl(rollup, 16533));
  const QImage picture = rollup->grab().toImage();
  const QColor shown = picture.pixelColor(swatch->mapTo(rollup, swatch->rect().center()));
  EXPECT_EQ(shown, ToQColor(document->GetDisplayOptions().GetJointColour(0))) << shown.name().toStdString();
  rollup->GetCancelButton()->click();
}

// One step of the spin commits the next combination at once (the model is
// computed again without OK); closing then records "Change Input Data".
TEST_F(InputDataJointsTest, OneSpinStepComputesAtOnce) {
  CInputDataRollup* rollup = Open();
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kJointOrientationsPage);
  const int steps = UndoSteps();
  const int computes = host.computes;
  rollup->GetCombinationSpin()->UpButton()->click();
  EXPECT_EQ(rollup->GetCombinationEdit()->text(), "10");
  EXPECT_EQ(host.computes, computes + 1);
  // Combination 10 is the last triple, (2, 3, 4): joints 3, 4 and 5.
  const CJointSetList& joints = document->GetJointSetList();
  EXPECT_EQ(joints.GetJointA(), 2);
  EXPECT_EQ(joints.GetJointB(), 3);
  EXPECT_EQ(joints.GetJointC(), 4);
  EXPECT_EQ(rollup->GetJointList(0)->currentText(), "3");
  // At the end the spin stays, and nothing is computed again.
  rollup->GetCombinationSpin()->UpButton()->click();
  EXPECT_EQ(host.computes, computes + 1);
  // The caption's Close keeps what was committed (Cancel would put back the
  // joints of attach time).
  CRollupCaption* caption = rollup->GetCaption();
  QTest::mouseClick(caption, Qt::LeftButton, {}, caption->GetButtonRect(CRollupCaption::kClose).center());
  EXPECT_TRUE(RollupGone());
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Change Input Data");
  EXPECT_EQ(document->GetJointSetList().GetJointA(), 2);
}

// The Combination Analyzer button commits and closes the roll-up, and the
// analyzer's command reaches the document after it.
TEST_F(InputDataJointsTest, TheAnalyzerButtonClosesThroughOkAndRunsTheAnalyzer) {
  CInputDataRollup* rollup = Open();
  rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kJointOrientationsPage);
  const int steps = UndoSteps();
  rollup->GetCombinationSpin()->DownButton()->click();
  rollup->GetAnalyzerButton()->click();
  EXPECT_EQ(analyzer_runs, 0) << "posted, not run inside the click";
  EXPECT_TRUE(RollupGone());
  QCoreApplication::processEvents();
  EXPECT_EQ(analyzer_runs, 1);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Change Input Data");
}

}  // namespace
