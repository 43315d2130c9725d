#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include "dialogs/display_options_dialog.h"
#include "dialogs/display_options_table.h"
#include "dialogs/set_defaults_dialog.h"
#include "document/settings_defaults_key.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/document/document_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/colour_picker.h"
#include "widgets/flat_combo_box.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/scripted_modal_runner.h"

namespace {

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

void ChooseListItem(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// The square example with the program's defaults key, as the running
// program has it, in a registry of the test's own.
class DisplayOptionsDialogTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    SetSettingsDefaultsKey(kAppDefaultsRegistryKey);
    document = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
  }

  // Runs the command with one scripted step that acts on the dialog and
  // ends it with OK (true) or Cancel.
  bool Run(const std::function<void(CDisplayOptionsDialog&)>& act) {
    runner.Then([&](QDialog& shown) { act(dynamic_cast<CDisplayOptionsDialog&>(shown)); });
    return RunDisplayOptions(*document, nullptr);
  }

  const CDisplayOptions& Shown() const { return document->GetDisplayOptions(); }

  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&host.prompts, runner.AsRunner()};
  std::unique_ptr<CTeskraDoc> document;
};

// Every change the user makes shows in the document while the dialog is
// still open, switches that rule each other included; OK keeps it.
TEST_F(DisplayOptionsDialogTest, EachChangeIsAppliedToTheDocumentAtOnce) {
  const struct {
    const char* name;
    std::function<void(CDisplayOptions&)> before;
    std::function<void(CDisplayOptionsDialog&)> act;
    std::function<void(const CDisplayOptions&)> expect;
  } rows[] = {
      {"joint colours turn the wire frames off", [](CDisplayOptions& o) { o.m_wireframe_wedges = 1; },
       [](CDisplayOptionsDialog& d) {
         ClickIndicator(d.CheckBox(kShowJointColours));
         EXPECT_FALSE(d.CheckBox(kWireFrame)->isChecked()) << "the box follows in the same refresh";
       },
       [](const CDisplayOptions& o) {
         EXPECT_EQ(o.GetColourByJoint(), 1);
         EXPECT_EQ(o.m_wireframe_wedges, 0);
       }},
      {"no markers without lines", [](CDisplayOptions& o) { o.SetVertexLines(false); },
       [](CDisplayOptionsDialog& d) {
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
         d.Spin(kOpacityEdit)->Step(1);
         EXPECT_EQ(d.SpinEdit(kOpacityEdit)->text(), "50");
       },
       [](const CDisplayOptions& o) { EXPECT_EQ(o.m_tunnel_alpha_percent, 50); }},
  };
  const int undo_index = document->GetUndoManager().GetCurrentIndex();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CDisplayOptions start = Shown();
    row.before(start);
    document->ApplyDisplayOptions(start);
    const int notices = host.display_option_notices;
    const bool ok = Run([&](CDisplayOptionsDialog& dialog) {
      row.act(dialog);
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
  const CDisplayOptions before = Shown();
  int tab_next_time = -1;
  runner.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CDisplayOptionsDialog&>(shown);
    EXPECT_EQ(dialog.Tabs()->currentIndex(), kDisplayPageGeneral);
    ChooseListItem(dialog.DecimalList(kSafetyFactorDecimals), 7);
    runner.Then([](QDialog& fonts) {
      QFont chosen("DejaVu Sans");
      chosen.setPointSize(15);
      chosen.setBold(true);
      static_cast<QFontDialog&>(fonts).setCurrentFont(chosen);
      fonts.accept();
    });
    QTest::mouseClick(dialog.Button(kWedgeFontButton), Qt::LeftButton);
    EXPECT_EQ(dialog.Label(kWedgeFontText)->text(), " DejaVu Sans, 15 pt, Bold");
    CLogFont font;
    int points = 0;
    Shown().GetOpenGLFont(font, points);
    EXPECT_EQ(points, 15) << "the 3D views take the font at once";
    ClickTab(dialog.Tabs(), kDisplayPageWedgeViews);
    PickPaletteColour(dialog.Picker(kBackgroundPicker), PaletteIndexOf(kBlack));
    ClickTab(dialog.Tabs(), kDisplayPageSupport);
    EXPECT_EQ(dialog.GetPage(), kDisplayPageSupport);
    EXPECT_NE(Shown(), before);
    QCoreApplication::processEvents();
    GrabPicture(dialog, "display_options_support_page.png");
    dialog.reject();
  });
  EXPECT_FALSE(RunDisplayOptions(*document, nullptr));
  EXPECT_EQ(Shown(), before);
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
  Run([&](CDisplayOptionsDialog& dialog) {
    ClickTab(dialog.Tabs(), kDisplayPageWedgeViews);
    dialog.SpinEdit(kOpacityEdit)->setText("150");
    ClickTab(dialog.Tabs(), kDisplayPageSupport);
    EXPECT_EQ(dialog.Tabs()->currentIndex(), kDisplayPageWedgeViews);
    EXPECT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{"Please enter an integer between 0 and 100."});
    QTest::mouseClick(dialog.Button(kDisplayApplyId), Qt::LeftButton);
    EXPECT_EQ(Shown().m_tunnel_alpha_percent, 40);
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
    PickPaletteColour(dialog.Picker(kBackgroundPicker), PaletteIndexOf(kBlack));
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
  CDisplayOptions reread;
  reread.LoadFromRegistry();
  EXPECT_EQ(reread.m_colour_background_opengl, kBlack) << "stored although the dialog was cancelled";
  EXPECT_EQ(reread.m_wedge_colour[0], 0x00AA00u);
  EXPECT_EQ(Shown(), start);
}

// "Restore original program defaults" shows the program's defaults in the
// document at once; Cancel gives the document its own options back, while
// the stored defaults stay the program's.
TEST_F(DisplayOptionsDialogTest, RestoringProgramDefaultsThenCancelKeepsTheDocumentAndResetsTheRegistry) {
  CDisplayOptions stored;
  stored.m_colour_tunnel = 0x112233;
  stored.m_decimal_places.GetDecimalsRef(kQuantityVolume) = 6;
  stored.SaveToRegistry();
  CDisplayOptions start = Shown();
  start.m_colour_tunnel = 0x445566;
  start.m_north_arrow = 0;
  document->ApplyDisplayOptions(start);
  Run([&](CDisplayOptionsDialog& dialog) {
    runner.Then([](QDialog& ask) {
      auto& defaults = dynamic_cast<CSetDefaultsDialog&>(ask);
      ClickIndicator(defaults.RestoreButton());
      defaults.accept();
    });
    QTest::mouseClick(dialog.Button(kDisplayDefaultsId), Qt::LeftButton);
    EXPECT_EQ(Shown(), CDisplayOptions()) << "the program's defaults show at once";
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
    host.developer_features = developer;
    Run([&](CDisplayOptionsDialog& dialog) {
      ClickTab(dialog.Tabs(), kDisplayPageWedgeViews);
      EXPECT_EQ(dialog.CheckBox(kDisplayShowOptimizationId)->isVisible(), developer);
      ClickTab(dialog.Tabs(), kDisplayPageSupport);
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
    const std::string format = Shown().m_decimal_places.GetFormat(kQuantityOrientation);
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

}  // namespace
