/*
 * Drives the display options dialog with clicks and typed text, and checks what reaches the
 * document and the registry. A test queues a step in the scripted runner, then runs the command;
 * the runner hands the opened dialog to that step, which must end it with accept or reject. Steps
 * look at the document while the dialog is still open, and the test looks again after it has
 * closed, so live changes, OK and Cancel are told apart. A dialog opened from within a step needs
 * its own step queued before the click that opens it.
 */
#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "dialogs/display_options_dialog.h"
#include "dialogs/display_options_table.h"
#include "dialogs/set_defaults_dialog.h"
#include "document/settings_defaults_key.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/document/document_fixture.h"
#include "platform/memory_registry_store.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/colour_picker.h"
#include "widgets/flat_combo_box.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/scripted_modal_runner.h"

namespace {

// Control ids, passed to the dialog's lookups such as CheckBox, Picker and SpinEdit. One id can
// serve two lookups: kOpacityEdit finds both the spin control and its edit.
constexpr int kShowJointColours = 16598;
constexpr int kWireFrame = 16597;
constexpr int kVertexMarkers = 16113;
constexpr int kVertexLines = 16114;
constexpr int kEqualArea = 16322;
constexpr int kBackgroundPicker = 16342;
constexpr int kWedgeOnePicker = 16356;
constexpr int kSafetyFactorDecimals = 16242;
constexpr int kOpacityEdit = 16579;
constexpr int kWedgeFontButton = 16577;
constexpr int kWedgeFontText = 16243;
constexpr COLORREF kBlack = 0x000000;

// Qt emits activated only when the user chooses an entry, not when setCurrentIndex is called. The
// signal is therefore sent by hand after the index is in place, as a real choice would do.
void ChooseListItem(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// The square example with the program's defaults key, as the running
// program has it, in a registry of the test's own.
class DisplayOptionsDialogTest : public DocumentTest {
 protected:
  // The key is set before the document is created, so the document never runs with another
  // defaults key in force.
  void SetUp() override {
    DocumentTest::SetUp();
    SetSettingsDefaultsKey(kAppDefaultsRegistryKey);
    document = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
  }

  // Runs the command with one scripted step that acts on the dialog and
  // ends it with OK (true) or Cancel.
  bool Run(const std::function<void(CDisplayOptionsDialog&)>& act) {
    // Capturing act by reference holds because the step runs before RunDisplayOptions returns. The
    // cast to a reference throws std::bad_cast if some other dialog is shown, so a wrong dialog
    // can't go unnoticed.
    runner.Then([&](QDialog& shown) { act(dynamic_cast<CDisplayOptionsDialog&>(shown)); });
    return RunDisplayOptions(*document, nullptr);
  }

  // Returns a reference to the options, not a snapshot. A test that needs an earlier state to
  // compare with or restore must take a copy first.
  const CDisplayOptions& Shown() const { return document->GetDisplayOptions(); }

  // The order of these members matters. The environment is built from the runner, so the runner
  // must come first; destruction goes the other way, with the document gone before the environment
  // and the environment before the runner.
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&host.prompts, runner.AsRunner()};
  std::unique_ptr<CTeskraDoc> document;
};

// Every change the user makes shows in the document while the dialog is
// still open, switches that rule each other included; OK keeps it.
TEST_F(DisplayOptionsDialogTest, EachChangeIsAppliedToTheDocumentAtOnce) {
  // In each row, before sets up the options the case starts from, act is what the user does, and
  // expect is checked twice: while the dialog is open and after OK.
  const struct {
    const char* name;
    std::function<void(CDisplayOptions&)> before;
    std::function<void(CDisplayOptionsDialog&)> act;
    std::function<void(const CDisplayOptions&)> expect;
  } rows[] = {
      {"joint colours turn the wire frames off", [](CDisplayOptions& o) { o.m_wireframe_wedges = 1; },
       [](CDisplayOptionsDialog& d) {
         // Starting from wire frames on, one click must leave joint colours at 1 and wire frames
         // at 0, in the document as well as in the boxes.
         ClickIndicator(d.CheckBox(kShowJointColours));
         EXPECT_FALSE(d.CheckBox(kWireFrame)->isChecked()) << "the box follows in the same refresh";
       },
       [](const CDisplayOptions& o) {
         EXPECT_EQ(o.GetColourByJoint(), 1);
         EXPECT_EQ(o.m_wireframe_wedges, 0);
       }},
      {"no markers without lines", [](CDisplayOptions& o) { o.SetVertexLines(false); },
       [](CDisplayOptionsDialog& d) {
         // With the lines off at the start, the click on the markers box switches the lines on and
         // leaves the markers at 0.
         ClickIndicator(d.CheckBox(kVertexMarkers));
         EXPECT_TRUE(d.CheckBox(kVertexLines)->isChecked());
       },
       [](const CDisplayOptions& o) {
         EXPECT_EQ(o.GetVertexMarkers(), 0);
         EXPECT_EQ(o.GetVertexLines(), 1);
       }},
      {"equal area projection", [](CDisplayOptions&) {},
       [](CDisplayOptionsDialog& d) { ClickIndicator(d.CheckBox(kEqualArea)); },
       [](const CDisplayOptions& o) { EXPECT_EQ(o.GetStereonetProjection(), kStereonetEqualArea); }},
      {"black 3D background", [](CDisplayOptions&) {},
       [](CDisplayOptionsDialog& d) { PickPaletteColour(d.Picker(kBackgroundPicker), PaletteIndexOf(kBlack)); },
       [](const CDisplayOptions& o) { EXPECT_EQ(o.m_colour_background_opengl, kBlack); }},
      {"five decimals of the factor of safety", [](CDisplayOptions&) {},
       [](CDisplayOptionsDialog& d) { ChooseListItem(d.DecimalList(kSafetyFactorDecimals), 5); },
       [](const CDisplayOptions& o) { EXPECT_EQ(o.m_decimal_places.GetDecimals(kQuantitySafetyFactor), 5); }},
      {"one spin step of the opacity is ten per cent", [](CDisplayOptions&) {},
       [](CDisplayOptionsDialog& d) {
         // The example's opacity is 40, so one step up must show 50.
         d.Spin(kOpacityEdit)->Step(1);
         EXPECT_EQ(d.SpinEdit(kOpacityEdit)->text(), "50");
       },
       [](const CDisplayOptions& o) { EXPECT_EQ(o.m_tunnel_alpha_percent, 50); }},
  };
  // Read once ahead of all rows, so neither the preparing calls to ApplyDisplayOptions nor the
  // dialog runs may add an undo step.
  const int undo_index = document->GetUndoManager().GetCurrentIndex();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // OK keeps a row's changes, so each row starts from what the one before it left, adjusted only
    // by its own before.
    CDisplayOptions start = Shown();
    row.before(start);
    document->ApplyDisplayOptions(start);
    // Counted after the preparing ApplyDisplayOptions, so that only notices sent while the dialog
    // is in use can satisfy the check below.
    const int notices = host.display_option_notices;
    const bool ok = Run([&](CDisplayOptionsDialog& dialog) {
      row.act(dialog);
      // Checked before accept, which proves that the change did not wait for OK.
      row.expect(Shown());
      EXPECT_GT(host.display_option_notices, notices) << "the Input Data roll-up is told";
      dialog.accept();
    });
    EXPECT_TRUE(ok);
    row.expect(Shown());
  }
  EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), undo_index) << "no undo step";
  EXPECT_FALSE(document->IsModified());
}

// Cancel after changes on several pages, a font among them, gives the
// document every option it had; the page last shown opens next time.
TEST_F(DisplayOptionsDialogTest, CancelPutsBackEveryOptionAndThePageIsRemembered) {
  // This must be a copy: the document's options change while the dialog is open, and a reference
  // would change with them.
  const CDisplayOptions before = Shown();
  // A value that is no page index, so the last check fails if the second dialog's step never runs.
  int tab_next_time = -1;
  runner.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CDisplayOptionsDialog&>(shown);
    EXPECT_EQ(dialog.Tabs()->currentIndex(), kDisplayPageGeneral);
    ChooseListItem(dialog.DecimalList(kSafetyFactorDecimals), 7);
    // The font dialog opens on top of this one during the click below, so its step has to be
    // queued first. The checks after the click rely on the font dialog having been accepted by
    // then.
    runner.Then([](QDialog& fonts) {
      QFont chosen("DejaVu Sans");
      chosen.setPointSize(15);
      chosen.setBold(true);
      static_cast<QFontDialog&>(fonts).setCurrentFont(chosen);
      fonts.accept();
    });
    QTest::mouseClick(dialog.Button(kWedgeFontButton), Qt::LeftButton);
    EXPECT_EQ(dialog.Label(kWedgeFontText)->text(), " DejaVu Sans, 15 pt, Bold");
    // Both variables are filled by GetOpenGLFont; only the size is compared here.
    CLogFont font;
    int points = 0;
    Shown().GetOpenGLFont(font, points);
    EXPECT_EQ(points, 15) << "the 3D views take the font at once";
    ClickTab(dialog.Tabs(), kDisplayPageWedgeViews);
    PickPaletteColour(dialog.Picker(kBackgroundPicker), PaletteIndexOf(kBlack));
    ClickTab(dialog.Tabs(), kDisplayPageSupport);
    EXPECT_EQ(dialog.GetPage(), kDisplayPageSupport);
    // Makes sure that there is something to undo. Without a real difference, the comparison after
    // Cancel would pass even if Cancel did nothing.
    EXPECT_NE(Shown(), before);
    // Lets pending layout and paint events run, so that the picture shows the page just selected.
    QCoreApplication::processEvents();
    GrabPicture(dialog, "display_options_support_page.png");
    dialog.reject();
  });
  EXPECT_FALSE(RunDisplayOptions(*document, nullptr));
  EXPECT_EQ(Shown(), before);
  // A second run that changes nothing and only reads which tab is current on opening. It also
  // shows that the page is remembered although the first run was cancelled.
  runner.Then([&](QDialog& shown) {
    tab_next_time = dynamic_cast<CDisplayOptionsDialog&>(shown).Tabs()->currentIndex();
    shown.reject();
  });
  EXPECT_FALSE(RunDisplayOptions(*document, nullptr));
  EXPECT_EQ(tab_next_time, kDisplayPageSupport);
}

// A typed opacity beyond 100 is refused with the range message: it is not
// applied, and the tab stays until it is corrected.
TEST_F(DisplayOptionsDialogTest, AnOpacityOutOfRangeKeepsTheTabAndIsNotApplied) {
  // The result of Run is not needed here; the opacity found in the document afterwards shows that
  // OK took effect.
  Run([&](CDisplayOptionsDialog& dialog) {
    ClickTab(dialog.Tabs(), kDisplayPageWedgeViews);
    dialog.SpinEdit(kOpacityEdit)->setText("150");
    // With 150 in the edit the click on the other tab must have no effect, so the current tab is
    // still the wedge views page.
    ClickTab(dialog.Tabs(), kDisplayPageSupport);
    EXPECT_EQ(dialog.Tabs()->currentIndex(), kDisplayPageWedgeViews);
    // Comparing the whole list also proves that exactly one message has appeared so far.
    EXPECT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{"Please enter an integer between 0 and 100."});
    // Apply is tried with 150 still in the edit and must leave the document at its old 40.
    QTest::mouseClick(dialog.Button(kDisplayApplyId), Qt::LeftButton);
    EXPECT_EQ(Shown().m_tunnel_alpha_percent, 40);
    // With 70 the tab change goes through, but the document stays at 40 until accept applies the
    // new value.
    dialog.SpinEdit(kOpacityEdit)->setText("70");
    ClickTab(dialog.Tabs(), kDisplayPageSupport);
    EXPECT_EQ(dialog.Tabs()->currentIndex(), kDisplayPageSupport);
    EXPECT_EQ(Shown().m_tunnel_alpha_percent, 40) << "a tab change reads, it does not apply";
    dialog.accept();
  });
  EXPECT_EQ(Shown().m_tunnel_alpha_percent, 70);
}

// The "Default" entry of a picker: the stored default background, but the
// colour wedge 1 had when the dialog opened; after "Defaults..." every
// picker's default is the colour just stored.
TEST_F(DisplayOptionsDialogTest, PickerDefaultsFollowTheStoredDefaults) {
  // The registry and the document are given different colours for wedge 1, 0x654321 and 0x00AA00,
  // so the default shown by its picker tells which of the two it came from.
  CDisplayOptions stored;
  stored.m_colour_background_opengl = 0x123456;
  stored.m_wedge_colour[0] = 0x654321;
  stored.SaveToRegistry();
  CDisplayOptions start = Shown();
  start.m_wedge_colour[0] = 0x00AA00;
  document->ApplyDisplayOptions(start);
  Run([&](CDisplayOptionsDialog& dialog) {
    EXPECT_EQ(dialog.Picker(kBackgroundPicker)->GetDefaultColour(), 0x123456u);
    EXPECT_EQ(dialog.Picker(kWedgeOnePicker)->GetDefaultColour(), 0x00AA00u);
    // Changes the background in the dialog before the defaults are stored, so that the value
    // stored can be told from the old 0x123456.
    PickPaletteColour(dialog.Picker(kBackgroundPicker), PaletteIndexOf(kBlack));
    // Queued ahead of the click on the defaults button, which opens this second dialog. It is
    // accepted with its preselected choice, which stores the current options.
    runner.Then([](QDialog& ask) {
      auto& defaults = dynamic_cast<CSetDefaultsDialog&>(ask);
      EXPECT_EQ(defaults.windowTitle(), "Set Defaults for Display Options");
      EXPECT_TRUE(defaults.MakeDefaultButton()->isChecked());
      defaults.accept();
    });
    QTest::mouseClick(dialog.Button(kDisplayDefaultsId), Qt::LeftButton);
    EXPECT_EQ(dialog.Picker(kBackgroundPicker)->GetDefaultColour(), kBlack);
    dialog.reject();
  });
  // Read back into a fresh object. The wedge colour is now 0x00AA00 in place of 0x654321, which
  // shows that the whole set of options was stored and not just the colour picked last.
  CDisplayOptions reread;
  reread.LoadFromRegistry();
  EXPECT_EQ(reread.m_colour_background_opengl, kBlack) << "stored although the dialog was cancelled";
  EXPECT_EQ(reread.m_wedge_colour[0], 0x00AA00u);
  // The stored defaults survive the Cancel, while the document returns to the options it had on
  // opening.
  EXPECT_EQ(Shown(), start);
}

// "Restore original program defaults" shows the program's defaults in the
// document at once; Cancel gives the document its own options back, while
// the stored defaults stay the program's.
TEST_F(DisplayOptionsDialogTest, RestoringProgramDefaultsThenCancelKeepsTheDocumentAndResetsTheRegistry) {
  // Both the registry and the document start away from the program's defaults, and with different
  // tunnel colours. A reset of either one, or a mix-up between the two, then shows in the final
  // comparisons.
  CDisplayOptions stored;
  stored.m_colour_tunnel = 0x112233;
  stored.m_decimal_places.GetDecimalsRef(kQuantityVolume) = 6;
  stored.SaveToRegistry();
  CDisplayOptions start = Shown();
  start.m_colour_tunnel = 0x445566;
  start.m_north_arrow = 0;
  document->ApplyDisplayOptions(start);
  Run([&](CDisplayOptionsDialog& dialog) {
    // This step chooses restoring instead of the preselected choice, then accepts. It has to be in
    // the queue before the button is clicked.
    runner.Then([](QDialog& ask) {
      auto& defaults = dynamic_cast<CSetDefaultsDialog&>(ask);
      ClickIndicator(defaults.RestoreButton());
      defaults.accept();
    });
    QTest::mouseClick(dialog.Button(kDisplayDefaultsId), Qt::LeftButton);
    // A default-constructed CDisplayOptions holds the program's defaults, so it serves as the
    // expected value here and for the registry below.
    EXPECT_EQ(Shown(), CDisplayOptions()) << "the program's defaults show at once";
    // The document started with the north arrow off, so a checked box proves that the controls
    // were refreshed along with the document.
    EXPECT_TRUE(dialog.CheckBox(16593)->isChecked()) << "North Arrow";
    dialog.reject();
  });
  EXPECT_EQ(Shown(), start);
  CDisplayOptions reread;
  reread.LoadFromRegistry();
  EXPECT_EQ(reread, CDisplayOptions());
}

// The legend's fill colour is offered only with its border; "Show
// Optimization" only with the developer features.
TEST_F(DisplayOptionsDialogTest, ControlsOfferedOnlyWhereTheyMeanSomething) {
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    // Set before the dialog opens, so each pass gets a new dialog that is created under the
    // setting it tests.
    host.developer_features = developer;
    Run([&](CDisplayOptionsDialog& dialog) {
      ClickTab(dialog.Tabs(), kDisplayPageWedgeViews);
      EXPECT_EQ(dialog.CheckBox(kDisplayShowOptimizationId)->isVisible(), developer);
      ClickTab(dialog.Tabs(), kDisplayPageSupport);
      // The legend border is off at first. Ticking its box must enable the fill picker and its
      // label at once, with no Apply in between; both are found under the same id.
      EXPECT_FALSE(dialog.Picker(kDisplayLegendFillId)->isEnabled());
      ClickIndicator(dialog.CheckBox(kDisplayLegendBorderId));
      EXPECT_TRUE(dialog.Picker(kDisplayLegendFillId)->isEnabled());
      EXPECT_TRUE(dialog.Label(kDisplayLegendFillId)->isEnabled());
      dialog.reject();
    });
  }
}

// The joint colours are labelled with the joints selected as A, B and C.
TEST_F(DisplayOptionsDialogTest, JointColoursNameTheSelectedJoints) {
  Run([&](CDisplayOptionsDialog& dialog) {
    const CJointSetList& joints = document->GetJointSetList();
    // The labels are expected in the orientation format the document currently uses, so the test
    // follows the decimals set there.
    const std::string format = Shown().m_decimal_places.GetFormat(kQuantityOrientation);
    // The pickers for slots 0, 1 and 2, in that order. Slot 0 must be labelled with a text
    // starting "J1: ", slot 2 with "J3: ".
    const int pickers[] = {16245, 16247, 16249};
    for (int slot = 0; slot < 3; ++slot) {
      const QString label = dialog.Label(pickers[slot])->text();
      EXPECT_EQ(label.toStdString(), joints.FormatJointLabel("J", slot, format));
      EXPECT_TRUE(label.startsWith(QString("J%1: ").arg(slot + 1))) << label.toStdString();
    }
    QCoreApplication::processEvents();
    GrabPicture(dialog, "display_options_general_page.png");
    dialog.reject();
  });
}

// The stored values of options, by name, as "Defaults..." writes them.
std::map<std::string, teskra::platform::RegistryValue> StoredValues(const CDisplayOptions& options) {
  // The values go into a store that lives only for this call, so the registry the test works with
  // is not touched. The scope is declared after the store and therefore ends before it.
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope(&store);
  // Saves a temporary copy, so the caller's options can stay const.
  CDisplayOptions(options).SaveToRegistry();
  std::map<std::string, teskra::platform::RegistryValue> values;
  const auto listed = store.ListValues(teskra::platform::Hive::CurrentUser,
                                       std::string(kAppDefaultsRegistryKey) + "\\DisplayOptions");
  // If the key can't be listed, the result is an empty map and not a failure here.
  for (const auto& named : listed.value_or(std::vector<teskra::platform::NamedRegistryValue>{}))
    values[named.name] = named.value;
  return values;
}

// Gives the names that are new in after or hold another value there. A name found only in before
// is not reported. If only the projection differs, the result is {"equal_area"}.
std::set<std::string> ChangedNames(const CDisplayOptions& before, const CDisplayOptions& after) {
  const auto old_values = StoredValues(before);
  std::set<std::string> changed;
  for (const auto& [name, value] : StoredValues(after)) {
    const auto found = old_values.find(name);
    if (found == old_values.end() || !(found->second == value)) changed.insert(name);
  }
  return changed;
}

// Each control edits the option stored under its own name and no other: a
// click on each check box, and a colour picked in each picker, changes
// exactly the named stored value. The table is the controls' ids and the
// stored names as the program's settings files have them, written out here
// rather than taken from the dialog's own table.
TEST_F(DisplayOptionsDialogTest, EachControlEditsTheOptionStoredUnderItsName) {
  const struct {
    int id;
    const char* stored;
  } checks[] = {
      {16322, "equal_area"},        {16064, "m_stereo_unused_joints"},
      {16334, "m_grayscale"},       {16787, "m_opengl_tunnel"},
      {16089, "m_auto_rotate"},     {16603, "m_numbers_beside_wedges"},
      {16580, "m_holes_in_tunnel"}, {16591, "m_lines_on_tunnel"},
      {16030, "m_opengl_view_label_text"}, {16034, "m_opengl_stress_legend"},
      {16035, "m_opengl_stress_show_elements"}, {16593, "m_north_arrow"},
      {16128, "m_opengl_excavation_face"}, {16594, "m_opengl_axes"},
      {16695, "m_sliding_vector"},  {16597, "m_wireframe_wedges"},
      {16657, "m_grey_sidebar_text"}, {16057, "m_show_wedges"},
      {16385, "m_bAxes"},           {16343, "coords show"},
      {16346, "coords bk transparent"}, {16599, "m_bolt_force_diagram"},
      {16048, "m_bolt_force_colouring"}, {16051, "m_bolt_joint_intersection"},
      {16702, "m_opengl_shotcrete_wedges"}, {16042, "m_opengl_shotcrete_tunnel"},
      {16788, "border for ends support legend"}, {16704, "m_optimization_pick_views"},
      {16700, "m_optimization_contours_text"}, {16703, "m_optimization_cross_hairs"},
      {16697, "m_optimization_grid_lines"}, {16698, "m_optimization_legend"},
      {16699, "m_optimization_ruler"}, {16701, "m_optimization_loc_chart"},
      {16113, "m_optimization_2D_markers"}, {16114, "m_optimization_2D_lines"},
      {16598, "m_colour_by_joint"},
  };
  const struct {
    int id;
    const char* stored;
  } colours[] = {
      {16245, "Joint Colour 0"}, {16247, "Joint Colour 1"}, {16249, "Joint Colour 2"},
      {16356, "wedge_colour_0"}, {16347, "wedge_colour_1"}, {16349, "wedge_colour_2"},
      {16357, "wedge_colour_3"}, {16351, "wedge_colour_4"}, {16362, "wedge_colour_5"},
      {16354, "wedge_colour_6"}, {16355, "wedge_colour_7"}, {16358, "wedge_colour_8"},
      {16360, "wedge_colour_9"}, {16342, "m_colour_background_opengl"}, {16339, "m_colour_tunnel"},
      {16340, "m_colour_tunnel_edges"}, {16341, "m_colour_displacement_arrows"},
      {16350, "m_colour_gl_measure_line"}, {16338, "m_colour_background_opening_section"},
      {16345, "m_colour_db_tunnel"}, {16017, "coords text color"}, {16344, "coords bk color"},
      {16352, "color fill ends support legend"},
  };
  // Tests one control in one dialog run: bring up its page, act on it, accept, compare the stored
  // names, then put the old options back.
  const auto run = [&](int id, const std::function<void(CDisplayOptionsDialog&)>& act, const char* stored) {
    SCOPED_TRACE(id);
    const CDisplayOptions before = Shown();
    Run([&](CDisplayOptionsDialog& dialog) {
      // Clicks need a visible control, and the controls are spread over several pages, so the
      // pages are opened in turn until the control shows. The id is tried as a check box, then as
      // a picker; an id that is neither must belong to a spin edit.
      for (int page = 0; page < kDisplayPageCount; ++page) {
        ClickTab(dialog.Tabs(), page);
        QWidget* control = dialog.CheckBox(id) != nullptr ? static_cast<QWidget*>(dialog.CheckBox(id))
                           : dialog.Picker(id) != nullptr  ? static_cast<QWidget*>(dialog.Picker(id))
                                                           : dialog.SpinEdit(id);
        if (control->isVisible()) break;
      }
      act(dialog);
      dialog.accept();
    });
    // Comparing whole sets fails both for a control that changes nothing and for one that changes
    // a second option as well.
    EXPECT_EQ(ChangedNames(before, Shown()), std::set<std::string>{stored});
    // Restores the options so that the next control is tested from the same state and changes
    // don't pile up.
    document->ApplyDisplayOptions(before);
  };
  const struct {
    int edit_id;
    const char* stored;
  } numbers[] = {{16579, "m_tunnel_alpha_percent"},
                 {16037, "m_fade_items_percent"},
                 {16586, "m_optimization_min_bubble_size"},
                 {16583, "m_optimization_max_bubble_size"}};
  for (const auto& row : numbers) {
    // The typed number is left in the edit and only taken over by accept. It has to differ from
    // each of the four current values, or no stored name would change.
    run(row.edit_id, [&](CDisplayOptionsDialog& dialog) { dialog.SpinEdit(row.edit_id)->setText("37"); },
        row.stored);
  }
  // Must be on before the "Show Optimization" row below, as that box is hidden without it and
  // could not be clicked.
  host.developer_features = true;
  for (const auto& row : checks)
    run(row.id, [&](CDisplayOptionsDialog& dialog) { ClickIndicator(dialog.CheckBox(row.id)); }, row.stored);
  run(kDisplayShowOptimizationId,
      [](CDisplayOptionsDialog& dialog) { ClickIndicator(dialog.CheckBox(kDisplayShowOptimizationId)); },
      "m_opengl_optimization");
  // The legend's fill picker is enabled only while the border is on, so the border is applied
  // before the colour rows. Each run restores the options it found, so the border stays on for all
  // of them.
  CDisplayOptions bordered = Shown();
  bordered.m_ends_support_legend_border = 1;
  document->ApplyDisplayOptions(bordered);
  for (const auto& row : colours) {
    run(row.id,
        [&](CDisplayOptionsDialog& dialog) {
          CColourPicker* picker = dialog.Picker(row.id);
          const COLORREF black = 0x000000;
          // Picking the colour a picker already has would change nothing, so a black picker gets
          // white and any other gets black.
          PickPaletteColour(picker, PaletteIndexOf(picker->GetColour() == black ? 0xFFFFFF : black));
        },
        row.stored);
  }
}

// Each decimal list sets the decimals of its own quantity.
TEST_F(DisplayOptionsDialogTest, EachDecimalListSetsItsQuantity) {
  const struct {
    int id;
    int quantity;
  } lists[] = {{16348, kQuantityCoordinates}, {16242, kQuantitySafetyFactor}, {16019, kQuantityWeight},
               {16021, kQuantityLength},      {16023, kQuantityArea},         {16105, kQuantityAngle},
               {16107, kQuantityForce},       {16109, kQuantityScaling},      {16110, kQuantityOrientation},
               {16111, kQuantityVolume}};
  for (const auto& row : lists) {
    SCOPED_TRACE(row.id);
    // Copied before the dialog runs, both to build the expected value and to restore it at the
    // end.
    const CDecimalPlaces before = Shown().m_decimal_places;
    Run([&](CDisplayOptionsDialog& dialog) {
      EXPECT_EQ(dialog.DecimalList(row.id)->currentIndex(), before.GetDecimals(row.quantity));
      // The entry's index is the number of decimals, so entry 11 means 11 decimals.
      ChooseListItem(dialog.DecimalList(row.id), 11);
      dialog.accept();
    });
    // Built from the old values with one quantity changed. Comparing the whole object proves that
    // the other quantities kept theirs.
    CDecimalPlaces expected = before;
    expected.GetDecimalsRef(row.quantity) = 11;
    EXPECT_EQ(Shown().m_decimal_places, expected);
    CDisplayOptions restored = Shown();
    restored.m_decimal_places = before;
    document->ApplyDisplayOptions(restored);
  }
}

}  // namespace
