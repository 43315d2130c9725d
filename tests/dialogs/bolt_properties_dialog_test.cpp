// The Bolt Properties dialog as the document's command runs it: a copy of the
// model's properties and force diagrams edited tab by tab, committed on OK
// with every installed bolt kept on its property.
#include <cmath>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/add_property_dialog.h"
#include "dialogs/bolt_capacity_fields.h"
#include "dialogs/bolt_properties_command.h"
#include "dialogs/bolt_properties_dialog.h"
#include "dialogs/support_function_dialog.h"
#include "document/model_file.h"
#include "document/model_text_writer.h"
#include "document/model_value_ranges.h"
#include "foundation/text/printf_text.h"
#include "foundation/text/range_label.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/spot_bolts_entity.h"
#include "platform_qt/qt_colour.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/horseshoe_spare_property.h"
#include "tests/dialogs/support_dialog_fixture.h"
#include "tests/dialogs/windows_1252_names.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "view3d/pane_commands.h"
#include "widgets/app_registry.h"
#include "widgets/colour_picker.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"

namespace {

using teskra::platform::MessageAnswer;

// A palette colour far from the default blue.
constexpr COLORREF kCopyColour = MakeColour(255, 0, 0);

CBoltPropertiesDialog& AsBoltProperties(QDialog& dialog) { return dynamic_cast<CBoltPropertiesDialog&>(dialog); }

QStringList TabTexts(const CBoltPropertiesDialog& dialog) {
  QStringList texts;
  for (int i = 0; i < dialog.Tabs()->count(); ++i) texts.push_back(dialog.Tabs()->tabText(i));
  return texts;
}

QStringList ComboTexts(const QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i));
  return texts;
}

void ChooseType(CBoltPropertiesDialog& dialog, int bolt_type) {
  QComboBox* combo = dialog.TypeCombo();
  const int index = combo->findData(bolt_type);
  ASSERT_GE(index, 0) << bolt_type;
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

void ChooseMethod(CBoltPropertiesDialog& dialog, int method) {
  dialog.MethodCombo()->setCurrentIndex(dialog.MethodCombo()->findData(method));
}

class BoltPropertiesDialogTest : public SupportDialogTest {
 protected:
  BoltPropertiesDialogTest() { RegisterBoltPropertiesCommand(registry); }

  void OpenFile(const std::filesystem::path& path) {
    document = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(document->OnOpenDocument(path));
  }

  // Bolt Properties as the menus and the 3D view send it.
  void RunCommand() { ASSERT_TRUE(registry.DocumentCommands().Execute(*document, kCommandBoltPropertiesDialog)); }

  // The next Add Property dialog: the option, the count (copies and
  // defaults) or the file (import), then OK.
  void ThenAdd(int option, const std::string& count_or_file) {
    runner.Then([option, count_or_file](QDialog& shown) {
      auto& add = dynamic_cast<CAddPropertyDialog&>(shown);
      EXPECT_EQ(shown.windowTitle(), "Add Bolt Property");
      ClickIndicator(add.GetOptionButton(option));
      QLineEdit* edit = option == CAddPropertyDialog::kImportFromFile ? add.GetFileEdit() : add.GetCountEdit();
      edit->setText(QString::fromStdString(count_or_file));
      add.GetOkButton()->click();
    });
  }

  // A model file of the square example's unit system (or another) holding
  // only the given bolt properties and force diagrams.
  std::string WriteBoltFile(const char* name, const CBoltPropertyList& properties, int unit_system = kUnitsMetricMPa) {
    CModelFile file;
    file.m_content.project_settings.SetUnitSystem(unit_system, true);
    file.m_content.bolt_properties = properties;
    const std::filesystem::path path = folder / name;
    EXPECT_TRUE(file.Write(path, "3.0"));
    return path.string();
  }

  CAppRegistry registry;
};

CBoltProperty NamedProperty(const std::string& name, int type, int diagram) {
  CBoltProperty property(kUnitsMetricMPa);
  property.SetName(name);
  property.SetType(type);
  property.GetUserDefined().SetBoltForceDiagramId(diagram);
  return property;
}

// "Copy current properties" three times beside Bolt Property 1 and 3 takes
// the free numbers 2, 4 and 5, each with the values of the tab shown; the
// tab shown stays, and none of the copies is in use, so each can go again.
TEST_F(BoltPropertiesDialogTest, CopiesTakeTheFreeNumbersAndCanBeDeletedAgain) {
  Open("tunnel_square_three_joints.tkx");
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    ASSERT_TRUE(MakeActive(shown));
    TypeInto(dialog.NameEdit(), "  Bolt Property 3 ");
    EXPECT_EQ(dialog.Tabs()->tabText(0), "  Bolt Property 3 ") << "the tab follows the name as it is typed";
    ChooseType(dialog, kBoltCableBolt);
    TypeInto(dialog.FieldEdit(16158), "0.45");
    PickPaletteColour(dialog.ColourPicker(), PaletteIndexOf(kCopyColour));
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_EQ(TabTexts(dialog), (QStringList{"Bolt Property 3", "Bolt Property 1"})) << "trimmed when saved";
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_EQ(TabTexts(dialog), (QStringList{"Bolt Property 3", "Bolt Property 1", "Bolt Property 2",
                                             "Bolt Property 4", "Bolt Property 5"}));
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
    const QImage picture = GrabPicture(shown, "bolt_properties_dialog.png");
    const QPoint swatch = dialog.ColourPicker()->mapTo(&shown, dialog.ColourPicker()->rect().center());
    EXPECT_TRUE(NearColour(picture.pixelColor(swatch * picture.devicePixelRatio()), ToQColor(kCopyColour)));
    ClickTab(dialog.Tabs(), 3);
    EXPECT_EQ(dialog.NameEdit()->text(), "Bolt Property 4");
    EXPECT_EQ(dialog.TypeCombo()->currentText(), "Cable Bolt");
    EXPECT_EQ(dialog.FieldEdit(16158)->text(), "0.45");
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(TabTexts(dialog), (QStringList{"Bolt Property 3", "Bolt Property 1", "Bolt Property 2",
                                             "Bolt Property 5"}));
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 3);
    EXPECT_EQ(dialog.NameEdit()->text(), "Bolt Property 5") << "the tab now at that place is shown";
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ThenAdd(CAddPropertyDialog::kAddDefaults, "1");
  ThenAdd(CAddPropertyDialog::kCopyCurrent, "3");
  RunCommand();
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const CBoltPropertyList& properties = document->GetBoltProperties();
  ASSERT_EQ(properties.GetSize(), 4);
  EXPECT_EQ(properties.GetProperty(1)->GetType(), kBoltMechanicallyAnchored) << "defaults, not a copy";
  EXPECT_EQ(properties.GetProperty(3)->GetName(), "Bolt Property 5");
  EXPECT_EQ(properties.GetProperty(3)->GetType(), kBoltCableBolt);
  EXPECT_DOUBLE_EQ(properties.GetProperty(3)->GetCableBolt().GetTensileCapacity(), 0.45);
  EXPECT_EQ(properties.GetProperty(3)->GetColour(), kCopyColour);
  EXPECT_EQ(properties.GetProperty(0)->GetColour(), kCopyColour);
  EXPECT_EQ(UndoList(), std::vector<std::string>{"Bolt Properties"});
}

// Each tab added used to lay out every tab again, so thousands took minutes.
// Adding 1999 defaults to a model's one gives a tab per property, in order
// and laid out; the last can be shown and deleted, and OK is one step.
TEST_F(BoltPropertiesDialogTest, AddingUpToTwoThousandGivesATabEachAndOkIsOneStep) {
  Open("tunnel_square_three_joints.tkx");
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    ASSERT_TRUE(MakeActive(shown));
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    QApplication::processEvents();
    const QStringList tabs = TabTexts(dialog);
    ASSERT_EQ(tabs.size(), 2000);
    EXPECT_EQ(tabs[1], "Bolt Property 2");
    EXPECT_EQ(tabs[1999], "Bolt Property 2000");
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 0) << "the tab shown stays";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
    EXPECT_GT(dialog.Tabs()->tabRect(1999).left(), dialog.Tabs()->tabRect(1998).left()) << "laid out";
    dialog.Tabs()->setCurrentIndex(1999);
    EXPECT_EQ(dialog.NameEdit()->text(), "Bolt Property 2000");
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Tabs()->count(), 1999);
    EXPECT_EQ(dialog.NameEdit()->text(), "Bolt Property 1999");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ThenAdd(CAddPropertyDialog::kAddDefaults, "1999");
  RunCommand();
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const CBoltPropertyList& properties = document->GetBoltProperties();
  ASSERT_EQ(properties.GetSize(), 1999);
  EXPECT_EQ(properties.GetProperty(1998)->GetName(), "Bolt Property 1999");
  EXPECT_EQ(UndoList(), std::vector<std::string>{"Bolt Properties"});

  // Opened on the model that now holds them, every property has its tab.
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    EXPECT_EQ(TabTexts(dialog).size(), 1999);
    EXPECT_GT(dialog.Tabs()->tabRect(1998).left(), dialog.Tabs()->tabRect(1997).left()) << "laid out";
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  RunCommand();
  EXPECT_EQ(UndoList().size(), 1u);
}

// The file's Dowel and Curve clash with the model's (brought in by a first
// import): the second import names them Dowel (1) and Curve (1), and its
// user-defined property uses its own Curve (1), not the model's Curve.
TEST_F(BoltPropertiesDialogTest, AnImportRenamesClashingNamesAndKeepsItsBoltsOnItsOwnDiagrams) {
  Open("tunnel_square_three_joints.tkx");
  CBoltPropertyList file_list;
  file_list.SetSize(0);
  file_list.Add(NamedProperty("Dowel", kBoltUserDefined, 1));
  // Not user-defined now, but switched to it later it must find its own
  // diagram; a property without a diagram must stay without one.
  file_list.Add(NamedProperty("Anchor", kBoltGroutedDowel, 0));
  file_list.Add(NamedProperty("Plain", kBoltUserDefined, -1));
  file_list.SetForceDiagrams({{{{0, 1}, {1, 2}}, "Other"}, {{{0, 5}, {3, 5}}, "Curve"}});
  const std::string path = WriteBoltFile("dowels.tkx", file_list);
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    const QString original = dialog.Tabs()->tabText(0);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_EQ(TabTexts(dialog), (QStringList{original, "Dowel", "Anchor", "Plain", "Dowel (1)", "Anchor (1)",
                                             "Plain (1)"}));
    EXPECT_EQ(ComboTexts(dialog.DiagramCombo()), (QStringList{"Other", "Curve", "Other (1)", "Curve (1)"}));
    ClickTab(dialog.Tabs(), 4);
    EXPECT_EQ(dialog.TypeCombo()->currentText(), "User-Defined");
    EXPECT_EQ(dialog.DiagramCombo()->currentText(), "Curve (1)");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ThenAdd(CAddPropertyDialog::kImportFromFile, path);
  ThenAdd(CAddPropertyDialog::kImportFromFile, path);
  RunCommand();
  EXPECT_TRUE(runner.AllStepsUsed());
  const CBoltPropertyList& properties = document->GetBoltProperties();
  ASSERT_EQ(properties.GetSize(), 7);
  ASSERT_EQ(properties.GetForceDiagramCount(), 4);
  const auto diagram_of = [&properties](int property) {
    const CBoltForceDiagram* diagram =
        properties.GetForceDiagram(properties.GetProperty(property)->GetUserDefined().GetBoltForceDiagramId());
    return diagram != nullptr ? diagram->name : std::string("none");
  };
  EXPECT_EQ(diagram_of(1), "Curve");
  EXPECT_EQ(diagram_of(2), "Other");
  EXPECT_EQ(diagram_of(3), "none");
  EXPECT_EQ(diagram_of(4), "Curve (1)");
  EXPECT_EQ(diagram_of(5), "Other (1)");
  EXPECT_EQ(diagram_of(6), "none");
  EXPECT_EQ(properties.GetForceDiagram(3)->points, (CPoint2DArray{{0, 5}, {3, 5}}));
}

// Capacities are never converted between unit systems: a Metric Tonnes file
// brings nothing into an MPa model and says why; a file that is no model
// brings nothing either and says what is wrong with it.
TEST_F(BoltPropertiesDialogTest, AFileOfAnotherUnitSystemOrNoModelImportsNothing) {
  Open("tunnel_square_three_joints.tkx");
  CBoltPropertyList file_list;
  file_list.SetForceDiagrams({{{{0, 1}, {1, 1}}, "Tonnes curve"}});
  const std::string tonnes = WriteBoltFile("tonnes.tkx", file_list, kUnitsMetricTonnes);
  const std::filesystem::path garbage = folder / "garbage.tkx";
  WriteText(garbage, "not a model\n");
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Tabs()->count(), 1);
    EXPECT_EQ(dialog.DiagramCombo()->count(), 0);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ThenAdd(CAddPropertyDialog::kImportFromFile, tonnes);
  ThenAdd(CAddPropertyDialog::kImportFromFile, garbage.string());
  RunCommand();
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "No bolt properties were imported: the file's values are in " +
                                UnitSystemName(kUnitsMetricTonnes) + " units and this model's are in " +
                                UnitSystemName(kUnitsMetricMPa) + " units.",
                            CModelFile::kMessageNotModelFile}));
  EXPECT_EQ(document->GetBoltProperties().GetSize(), 1);
  EXPECT_TRUE(UndoList().empty()) << "OK without a change records nothing";
}

// The square example with its bolt properties announced as three but only
// one block given, that block's tensile capacity unreadable and its plate
// capacity 0.37, and two force diagrams announced without a block.
std::filesystem::path WriteDamagedBoltFile(const std::filesystem::path& folder) {
  std::string text = FileText(ExampleModel("tunnel_square_three_joints.tkx"));
  const std::pair<std::string, std::string> changes[] = {
      {"start bolt properties:\r\n  num: 1", "start bolt properties:\r\n  num: 3"},
      {"      tensile capacity: 0.1\r\n      plate capacity: 0.1\r\n      anchor",
       "      tensile capacity: nan\r\n      plate capacity: 0.37\r\n      anchor"},
      {"start user bfd:\r\n  num: 0", "start user bfd:\r\n  num: 2"},
  };
  for (const auto& [from, to] : changes) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  const std::filesystem::path path = folder / "damaged bolts.tkx";
  WriteText(path, text);
  return path;
}

// Import reads the file as File > Open does: what Open would say comes
// first, under the file's name, and only the property the file holds a
// block for is added, its unreadable capacity at its default as Open gives
// it; the two announced diagrams without a block add nothing.
TEST_F(BoltPropertiesDialogTest, AnImportSaysWhatOpenSaysAndTakesOnlyTheBlocksTheFileHolds) {
  const std::filesystem::path damaged = WriteDamagedBoltFile(folder);
  std::string open_warning;
  {
    CTeskraDoc opened(host);
    ASSERT_TRUE(opened.OnOpenDocument(damaged));
    ASSERT_EQ(Messages().size(), 1u);
    open_warning = Messages().front();
    EXPECT_NE(open_warning.find("tensile capacity"), std::string::npos) << open_warning;
    host.prompts = teskra::platform::RecordingPrompts{};
  }
  Open("tunnel_square_three_joints.tkx");
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_EQ(TabTexts(dialog), (QStringList{"Bolt Property 1", "Bolt Property 1 (1)"}));
    EXPECT_EQ(dialog.DiagramCombo()->count(), 0);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ThenAdd(CAddPropertyDialog::kImportFromFile, damaged.string());
  RunCommand();
  EXPECT_TRUE(runner.AllStepsUsed());
  ASSERT_EQ(Messages().size(), 1u);
  const std::string message = Messages().front();
  EXPECT_EQ(message.rfind("Import from " + damaged.string() + ":\n\n" + open_warning, 0), 0u) << message;
  EXPECT_NE(message.find("2 of the 3 bolt properties the file announces have no block in it and are not imported."),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("2 of the 2 bolt force diagrams the file announces have no block in it and are not "
                         "imported."),
            std::string::npos)
      << message;
  const CBoltPropertyList& properties = document->GetBoltProperties();
  ASSERT_EQ(properties.GetSize(), 2);
  const CMechanicallyAnchoredParams& imported = properties.GetProperty(1)->GetMechanicallyAnchored();
  EXPECT_EQ(imported.GetPlateCapacity(), 0.37);
  EXPECT_EQ(imported.GetTensileCapacity(),
            CBoltProperty(kUnitsMetricMPa).GetMechanicallyAnchored().GetTensileCapacity());
  EXPECT_EQ(properties.GetForceDiagramCount(), 0);
}

// Either example imports without a word: the reader finds nothing to say
// about a file the program wrote.
TEST_F(BoltPropertiesDialogTest, AnImportOfEitherExampleSaysNothing) {
  Open("tunnel_square_three_joints.tkx");
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Tabs()->count(), 3);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ThenAdd(CAddPropertyDialog::kImportFromFile, ExampleModel("tunnel_square_three_joints.tkx").string());
  ThenAdd(CAddPropertyDialog::kImportFromFile, ExampleModel("tunnel_horseshoe_rock_bolts.tkx").string());
  RunCommand();
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// 1995 properties beside a diagram of 99990 points: a count past the five
// left is refused in the Add Property dialog with the room, which stays
// open for a count that fits; an import of six properties, or of a diagram
// whose points do not fit, adds nothing and says why; a full list refuses
// Add at once.
TEST_F(BoltPropertiesDialogTest, AddAndImportStopAtTheListsLimit) {
  Open("tunnel_square_three_joints.tkx");
  CBoltPropertyList six;
  six.SetSize(0);
  for (int i = 0; i < 6; ++i) six.Add(NamedProperty("Imported " + std::to_string(i), kBoltMechanicallyAnchored, -1));
  const std::string six_file = WriteBoltFile("six.tkx", six);
  CBoltPropertyList eleven_points;
  eleven_points.SetSize(1);
  CBoltForceDiagram curve{{}, "Curve"};
  for (int k = 0; k < 11; ++k) curve.points.push_back({0.1 * k, 1.0});
  eleven_points.SetForceDiagrams({curve});
  const std::string points_file = WriteBoltFile("eleven points.tkx", eleven_points);
  CBoltPropertyList& properties = document->GetContent().bolt_properties;
  for (int i = 1; i < 1995; ++i) properties.Add(NamedProperty(FormatText("Held %d", i), kBoltMechanicallyAnchored, -1));
  CBoltForceDiagram held{{}, "Held"};
  for (int k = 0; k < 99990; ++k) held.points.push_back({0.001 * k, 1.0});
  properties.SetForceDiagrams({held});

  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Tabs()->count(), 1995) << "the imports added nothing";
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Tabs()->count(), 2000);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Tabs()->count(), 2000);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ThenAdd(CAddPropertyDialog::kImportFromFile, six_file);
  ThenAdd(CAddPropertyDialog::kImportFromFile, points_file);
  runner.Then([](QDialog& shown) {
    auto& add = dynamic_cast<CAddPropertyDialog&>(shown);
    ClickIndicator(add.GetOptionButton(CAddPropertyDialog::kAddDefaults));
    add.GetCountEdit()->setText("6");
    add.GetOkButton()->click();
    EXPECT_EQ(shown.result(), 0) << "the count is refused and can be mended";
    add.GetCountEdit()->setText("5");
    add.GetOkButton()->click();
    EXPECT_EQ(shown.result(), QDialog::Accepted);
  });
  RunCommand();
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "No bolt properties were imported: the file holds 6. The list holds 1995 of 2000 bolt "
                            "properties; at most 5 more can be added.",
                            "No bolt properties were imported: the file's bolt force diagrams hold 11 points. The "
                            "bolt force diagrams hold 99990 of 100000 points; at most 10 more can be added.",
                            "The list holds 1995 of 2000 bolt properties; at most 5 more can be added.",
                            "The list holds 2000 of 2000 bolt properties; the list is full.",
                        }));
  EXPECT_EQ(document->GetBoltProperties().GetSize(), 2000);
}

// The horseshoe's only property is used by its pattern and its end pattern:
// it can go neither as the last property nor once another is added.
TEST_F(BoltPropertiesDialogTest, APropertyInUseOrTheLastOneIsNotDeleted) {
  Open("tunnel_horseshoe_rock_bolts.tkx");
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    EXPECT_FALSE(dialog.DeleteButton()->isEnabled()) << "the last property stays";
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.DeleteButton()->isEnabled());
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Tabs()->count(), 2);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  ThenAdd(CAddPropertyDialog::kAddDefaults, "1");
  RunCommand();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"This property is currently used for installed bolt pattern"}));
  EXPECT_EQ(document->GetBoltProperties().GetSize(), 1) << "Cancel leaves the model alone";
  EXPECT_TRUE(UndoList().empty());
}

// Each type keeps its own capacities and its own shear and method settings:
// a trip to another type and back shows what was typed before.
TEST_F(BoltPropertiesDialogTest, SwitchingTheTypeAndBackKeepsBothTypesValues) {
  Open("tunnel_horseshoe_rock_bolts.tkx");
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    ASSERT_TRUE(MakeActive(shown));
    EXPECT_EQ(dialog.TypeCombo()->currentText(), "Grouted Dowel");
    EXPECT_TRUE(dialog.TypeGroup(kBoltGroutedDowel)->isVisible());
    TypeInto(dialog.FieldEdit(16157), "0.31");
    ClickIndicator(dialog.UseShearBox());
    EXPECT_TRUE(dialog.ShearEdit()->isEnabled());
    TypeInto(dialog.ShearEdit(), "0.05");
    ChooseMethod(dialog, kEfficiencyLinearTensionShear);

    ChooseType(dialog, kBoltCableBolt);
    EXPECT_FALSE(dialog.TypeGroup(kBoltGroutedDowel)->isVisible());
    EXPECT_TRUE(dialog.TypeGroup(kBoltCableBolt)->isVisible());
    EXPECT_FALSE(dialog.UseShearBox()->isChecked()) << "the cable bolt's own setting";
    EXPECT_FALSE(dialog.ShearEdit()->isEnabled());
    EXPECT_EQ(dialog.ShearEdit()->text(), "0.02");
    EXPECT_EQ(dialog.MethodCombo()->currentText(), "Cosine Tension/Shear");
    TypeInto(dialog.FieldEdit(16158), "0.7");
    ClickIndicator(dialog.EfficiencyBox());
    EXPECT_FALSE(dialog.MethodCombo()->isEnabled());

    ChooseType(dialog, kBoltGroutedDowel);
    EXPECT_EQ(dialog.FieldEdit(16157)->text(), "0.31");
    EXPECT_TRUE(dialog.UseShearBox()->isChecked());
    EXPECT_EQ(dialog.ShearEdit()->text(), "0.05");
    EXPECT_EQ(dialog.MethodCombo()->currentText(), "Linear Tension/Shear");
    EXPECT_TRUE(dialog.EfficiencyBox()->isChecked());
    EXPECT_EQ(dialog.FieldEdit(16158)->text(), "0.7");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunCommand();
  const CBoltProperty& property = *document->GetBoltProperties().GetProperty(0);
  EXPECT_EQ(property.GetType(), kBoltGroutedDowel);
  EXPECT_DOUBLE_EQ(property.GetGroutedDowel().GetTensileCapacity(), 0.31);
  EXPECT_TRUE(property.GetGroutedDowel().IsUseShearStrength());
  EXPECT_DOUBLE_EQ(property.GetGroutedDowel().GetShearStrength(), 0.05);
  EXPECT_EQ(property.GetGroutedDowel().GetEfficiencyMethod(), kEfficiencyLinearTensionShear);
  EXPECT_DOUBLE_EQ(property.GetCableBolt().GetTensileCapacity(), 0.7);
  EXPECT_FALSE(property.GetCableBolt().IsEfficiencyFactor());
  EXPECT_FALSE(property.GetCableBolt().IsUseShearStrength());
  EXPECT_EQ(UndoList(), std::vector<std::string>{"Bolt Properties"});
}

// Only the fields of the type shown are checked: a bad value there keeps
// the tab in front and the dialog open; the same text in a hidden type's field
// or in the bond length the radio switched off is never refused.
TEST_F(BoltPropertiesDialogTest, ARefusedValueKeepsTheTabAndOnlyTheShownFieldsAreChecked) {
  Open("tunnel_horseshoe_rock_bolts.tkx");
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    ASSERT_TRUE(MakeActive(shown));
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    ASSERT_EQ(dialog.Tabs()->count(), 2);
    // The cable bolt's field, then hidden.
    ChooseType(dialog, kBoltCableBolt);
    TypeInto(dialog.FieldEdit(16158), "-1");
    ChooseType(dialog, kBoltGroutedDowel);
    ClickIndicator(dialog.BondLengthButton());
    TypeInto(dialog.FieldEdit(16148), "abc");
    ClickIndicator(dialog.BondPercentButton());
    EXPECT_FALSE(dialog.FieldEdit(16148)->isEnabled());
    TypeInto(dialog.FieldEdit(16147), "120");
    ClickTab(dialog.Tabs(), 1);
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 0) << "percent of length is out of [0,100]";
    EXPECT_TRUE(dialog.FieldEdit(16147)->hasFocus());
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Tabs()->count(), 2) << "no Add Property dialog while a value is refused";
    TypeInto(dialog.FieldEdit(16147), "100");
    ClickIndicator(dialog.BondLengthButton());
    EXPECT_FALSE(dialog.FieldEdit(16147)->isEnabled());
    EXPECT_TRUE(dialog.FieldEdit(16148)->isEnabled());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(shown.isVisible()) << "the length now counts and is no number";
    TypeInto(dialog.FieldEdit(16148), "1.5");
    ClickTab(dialog.Tabs(), 1);
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 1) << "the cable bolt's -1 is hidden";
    TypeInto(dialog.NameEdit(), "  ");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(shown.isVisible()) << "a blank name";
    TypeInto(dialog.NameEdit(), "Anchor");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ThenAdd(CAddPropertyDialog::kAddDefaults, "1");
  RunCommand();
  const std::vector<std::string> messages = Messages();
  // The tab change and Add refused on the percentage, OK on the length,
  // then on the blank name.
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_NE(messages[0].find("[0,100]"), std::string::npos) << messages[0];
  EXPECT_EQ(messages[1], messages[0]);
  EXPECT_EQ(messages[2], "Please enter a number.");
  EXPECT_EQ(messages[3], "Please enter a name for this bolt property");
  EXPECT_EQ(document->GetBoltProperties().GetProperty(1)->GetName(), "Anchor");
  const CBoltProperty& dowel = *document->GetBoltProperties().GetProperty(0);
  EXPECT_TRUE(dowel.GetGroutedDowel().IsPhysicalBondLength());
  EXPECT_DOUBLE_EQ(dowel.GetGroutedDowel().GetBondLengthPhysical(), 1.5);
  EXPECT_DOUBLE_EQ(dowel.GetGroutedDowel().GetBondLengthPercent(), 100.0) << "the refused 120 never got in";
}

// A name typed with a character the model file's single-byte text lacks is
// refused at OK: the dialog stays on the tab with the name and the colour
// picked as they were; the old name typed again commits the colour. A name
// of the code page's letters and signs is taken with the colour.
TEST_F(BoltPropertiesDialogTest, ATypedNameWithACharacterTheFileTextLacksIsRefusedAndTheTabKept) {
  for (const TypedName& row : kTypedNames) {
    SCOPED_TRACE(row.case_name);
    Open("tunnel_horseshoe_rock_bolts.tkx");
    host.prompts = teskra::platform::RecordingPrompts{};
    host.prompts.AnswerMessage(MessageAnswer::Ok);
    const CBoltProperty before = *document->GetBoltProperties().GetProperty(0);
    ASSERT_NE(before.GetColour(), kCopyColour);
    runner.Then([&](QDialog& shown) {
      CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
      ASSERT_TRUE(MakeActive(shown));
      PickPaletteColour(dialog.ColourPicker(), PaletteIndexOf(kCopyColour));
      TypeInto(dialog.NameEdit(), row.typed);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      if (row.lacking == nullptr) return;
      EXPECT_EQ(Messages(), std::vector<std::string>{NameRefusal(row.lacking)});
      ASSERT_TRUE(shown.isVisible());
      EXPECT_EQ(dialog.NameEdit()->text().toStdString(), row.typed);
      EXPECT_TRUE(dialog.NameEdit()->hasFocus());
      EXPECT_EQ(dialog.ColourPicker()->GetColour(), kCopyColour);
      TypeInto(dialog.NameEdit(), before.GetName().c_str());
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      EXPECT_FALSE(shown.isVisible());
    });
    RunCommand();
    EXPECT_TRUE(runner.AllStepsUsed());
    const CBoltProperty& property = *document->GetBoltProperties().GetProperty(0);
    EXPECT_EQ(property.GetName(), row.lacking == nullptr ? row.typed : before.GetName());
    EXPECT_EQ(property.GetColour(), kCopyColour);
    EXPECT_EQ(property.GetType(), before.GetType());
    EXPECT_EQ(UndoList(), std::vector<std::string>{"Bolt Properties"});
    if (row.lacking == nullptr) {
      EXPECT_TRUE(Messages().empty());
    }
  }

  // A name read from a model file stays through OK.
  const std::string file_name = "\xCF\x83" "1 anchor";
  CBoltPropertyList file_list;
  file_list.SetSize(0);
  file_list.Add(NamedProperty(file_name, kBoltGroutedDowel, -1));
  OpenFile(WriteBoltFile("sigma.tkx", file_list));
  host.prompts = teskra::platform::RecordingPrompts{};
  ASSERT_EQ(document->GetBoltProperties().GetProperty(0)->GetName(), file_name);
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    ASSERT_TRUE(MakeActive(shown));
    PickPaletteColour(dialog.ColourPicker(), PaletteIndexOf(kCopyColour));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunCommand();
  EXPECT_TRUE(runner.AllStepsUsed());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(document->GetBoltProperties().GetProperty(0)->GetName(), file_name);
  EXPECT_EQ(document->GetBoltProperties().GetProperty(0)->GetColour(), kCopyColour);
}

// Every capacity of every bolt type, both bond lengths of the grouted dowel
// and the shear strength take the largest value the model reader takes and
// refuse the next one up with the range message; OK commits them all, and
// the model saved with them opens again without a warning and with every
// value as typed.
TEST_F(BoltPropertiesDialogTest, EachFieldTakesTheReadersLargestValueAndTheModelOpensAgainUnchanged) {
  Open("tunnel_horseshoe_rock_bolts.tkx");
  const auto refuse_then_take = [this](QDialog& shown, QLineEdit* edit, const std::string& label, double value) {
    const std::size_t messages = Messages().size();
    const double next = std::nextafter(value, HUGE_VAL);
    TypeInto(edit, FormatModelReal(next).c_str());
    QTest::mouseClick(AsBoltProperties(shown).OkButton(), Qt::LeftButton);
    EXPECT_TRUE(shown.isVisible());
    std::string expected;
    ASSERT_FALSE(CheckValueAgainstLabel(next, label, expected));
    ASSERT_EQ(Messages().size(), messages + 1);
    EXPECT_EQ(Messages().back(), expected);
    TypeInto(edit, FormatModelReal(value).c_str());
  };
  runner.Then([&](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    ASSERT_TRUE(MakeActive(shown));
    for (const CBoltCapacityField& field : BoltCapacityFields()) {
      SCOPED_TRACE(field.control_id);
      ChooseType(dialog, field.bolt_type);
      if (field.control_id == kBondLengthPercentId) ClickIndicator(dialog.BondPercentButton());
      if (field.control_id == kBondLengthId) ClickIndicator(dialog.BondLengthButton());
      refuse_then_take(shown, dialog.FieldEdit(field.control_id), ModelRangeLabel(field.name, field.range),
                       field.range.high);
    }
    if (!dialog.UseShearBox()->isChecked()) ClickIndicator(dialog.UseShearBox());
    refuse_then_take(shown, dialog.ShearEdit(), ModelRangeLabel("Shear Strength", model_range::kMagnitude),
                     kMaxModelMagnitude);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(shown.isVisible());
  });
  RunCommand();
  EXPECT_TRUE(runner.AllStepsUsed());
  const std::unique_ptr<CTeskraDoc> reopened = SaveAndReopen(*document);
  ASSERT_NE(reopened, nullptr);
  const CTeskraDoc* const models[] = {document.get(), reopened.get()};
  for (const CTeskraDoc* model : models) {
    SCOPED_TRACE(model == document.get() ? "committed" : "reopened");
    const CBoltProperty& property = *model->GetBoltProperties().GetProperty(0);
    for (const CBoltCapacityField& field : BoltCapacityFields()) {
      SCOPED_TRACE(field.control_id);
      EXPECT_EQ(field.get(property), field.range.high);
    }
    // The shear strength belongs to the type shown last, the Swellex.
    EXPECT_TRUE(property.GetSwellex().IsUseShearStrength());
    EXPECT_EQ(property.GetSwellex().GetShearStrength(), kMaxModelMagnitude);
  }
}

// With an unused property put before the one the pattern and the end
// pattern use, deleting it moves their property to index 0: both still use
// the same property by name, in one step.
TEST_F(BoltPropertiesDialogTest, DeletingAnUnusedPropertyKeepsThePatternsOnTheirProperty) {
  const std::filesystem::path path = folder / "horseshoe_spare.tkx";
  WriteText(path, HorseshoeWithSpareProperty(FileText(ExampleModel("tunnel_horseshoe_rock_bolts.tkx"))));
  OpenFile(path);
  ASSERT_EQ(document->GetBoltProperties().GetSize(), 2);
  ASSERT_EQ(document->GetBoltPatterns()->GetPattern(0)->GetBoltPropertyIndex(), 1);
  // A spot bolt on the same property, which must follow it too.
  CSpotBolt spot;
  spot.SetExcavationPoint(2.5, 1.5, 0.0, false);
  spot.SetRockPoint(4.5, 1.5, 0.0);
  spot.SetBoltPropertyIndex(1);
  document->GetSpotBolts()->SetSpotBolts({spot});
  const auto undo_before = UndoList().size();
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    EXPECT_EQ(TabTexts(dialog), (QStringList{"Spare", "Grouted dowel 25 mm"}));
    ClickTab(dialog.Tabs(), 0);
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(TabTexts(dialog), (QStringList{"Grouted dowel 25 mm"}));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  RunCommand();
  const CBoltPropertyList& properties = document->GetBoltProperties();
  ASSERT_EQ(properties.GetSize(), 1);
  const int pattern = document->GetBoltPatterns()->GetPattern(0)->GetBoltPropertyIndex();
  const int end_pattern = document->GetEndBoltPattern()->GetPattern().GetBoltProperty();
  ASSERT_EQ(pattern, 0);
  ASSERT_EQ(end_pattern, 0);
  EXPECT_EQ(document->GetSpotBolts()->GetSpotBolt(0)->GetBoltPropertyIndex(), 0);
  EXPECT_EQ(properties.GetProperty(pattern)->GetName(), "Grouted dowel 25 mm");
  EXPECT_EQ(UndoList().size(), undo_before + 1);
  EXPECT_EQ(UndoTop(), "Bolt Properties");
}

// A diagram another user-defined bolt uses cannot go; one that only the
// shown property uses can, after the question, and the shown property then
// names no diagram: OK asks for one and the dialog stays.
TEST_F(BoltPropertiesDialogTest, DeletingTheShownPropertysDiagramAsksForAnotherAtTheNextSave) {
  Open("tunnel_square_three_joints.tkx");
  CBoltPropertyList file_list;
  file_list.SetSize(0);
  file_list.Add(NamedProperty("On B", kBoltUserDefined, 1));
  file_list.Add(NamedProperty("On A", kBoltUserDefined, 0));
  file_list.SetForceDiagrams({{{{0, 1}, {1, 1}}, "A"}, {{{0, 2}, {1, 2}}, "B"}});
  const std::string path = WriteBoltFile("curves.tkx", file_list);
  runner.Then([](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    ClickTab(dialog.Tabs(), 1);
    ASSERT_EQ(dialog.NameEdit()->text(), "On B");
    EXPECT_EQ(dialog.DiagramCombo()->currentText(), "B");
    // A: used by "On A", not the tab shown.
    dialog.DiagramCombo()->setCurrentIndex(0);
    QTest::mouseClick(dialog.DeleteDiagramButton(), Qt::LeftButton);
    EXPECT_EQ(ComboTexts(dialog.DiagramCombo()), (QStringList{"A", "B"}));
    // B: first answered No, then Yes.
    dialog.DiagramCombo()->setCurrentIndex(1);
    QTest::mouseClick(dialog.DeleteDiagramButton(), Qt::LeftButton);
    EXPECT_EQ(ComboTexts(dialog.DiagramCombo()), (QStringList{"A", "B"}));
    QTest::mouseClick(dialog.DeleteDiagramButton(), Qt::LeftButton);
    EXPECT_EQ(ComboTexts(dialog.DiagramCombo()), (QStringList{"A"}));
    EXPECT_EQ(dialog.DiagramCombo()->currentIndex(), -1);
    EXPECT_FALSE(dialog.DeleteDiagramButton()->isEnabled()) << "the last diagram stays";
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(shown.isVisible());
    dialog.DiagramCombo()->setCurrentIndex(0);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ThenAdd(CAddPropertyDialog::kImportFromFile, path);
  host.prompts.AnswerMessage(MessageAnswer::No);
  host.prompts.AnswerMessage(MessageAnswer::Yes);
  RunCommand();
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"This Bolt Force Diagram cannot be deleted because it is used by \"On A\" support",
                                      "Remove this Bolt Force Diagram?", "Remove this Bolt Force Diagram?",
                                      "Please select Bolt Force Diagram from the list"}));
  const CBoltPropertyList& properties = document->GetBoltProperties();
  ASSERT_EQ(properties.GetForceDiagramCount(), 1);
  EXPECT_EQ(properties.GetProperty(1)->GetUserDefined().GetBoltForceDiagramId(), 0);
  EXPECT_EQ(properties.GetProperty(2)->GetUserDefined().GetBoltForceDiagramId(), 0);
  EXPECT_EQ(properties.GetForceDiagram(0)->name, "A");
}

// A user-defined bolt needs a diagram: OK without any asks for one with the
// focus on "New...", whose dialog gets the force diagram's units and names;
// Cancel there adds nothing; "Edit..." opens on the chosen diagram and a
// new name shows in the list at once.
TEST_F(BoltPropertiesDialogTest, NewAndEditRunTheForceDiagramEditor) {
  Open("tunnel_square_three_joints.tkx");
  runner.Then([this](QDialog& shown) {
    CBoltPropertiesDialog& dialog = AsBoltProperties(shown);
    ASSERT_TRUE(MakeActive(shown));
    ChooseType(dialog, kBoltUserDefined);
    EXPECT_FALSE(dialog.DiagramCombo()->isEnabled());
    EXPECT_FALSE(dialog.EditDiagramButton()->isEnabled());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(dialog.NewDiagramButton()->hasFocus());
    QTest::mouseClick(dialog.NewDiagramButton(), Qt::LeftButton);
    EXPECT_EQ(ComboTexts(dialog.DiagramCombo()), QStringList{"User Defined 1"});
    EXPECT_EQ(dialog.DiagramCombo()->currentIndex(), 0);
    EXPECT_TRUE(dialog.EditDiagramButton()->isEnabled());
    EXPECT_FALSE(dialog.ShearGroup()->isHidden()) << "a user-defined bolt has its shear settings";
    GrabPicture(shown, "bolt_properties_user_defined.png");
    QTest::mouseClick(dialog.NewDiagramButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.DiagramCombo()->count(), 1) << "cancelled";
    QTest::mouseClick(dialog.EditDiagramButton(), Qt::LeftButton);
    EXPECT_EQ(ComboTexts(dialog.DiagramCombo()), QStringList{"Curve"});
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(runner.titles().size(), 4) << "the three editors' steps below ran";
  });
  runner.Then([](QDialog& shown) {
    auto& editor = dynamic_cast<CSupportFunctionDialog&>(shown);
    ASSERT_TRUE(MakeActive(shown));
    EXPECT_EQ(editor.NameEdit()->text(), "User Defined 1");
    EXPECT_EQ(editor.Grid()->GetItemText(0, 1), "Distance (m)");
    EXPECT_EQ(editor.Grid()->GetItemText(0, 2), "Capacity (MN)");
    TypeCell(*editor.Grid(), 1, 1, "0");
    TypeCell(*editor.Grid(), 1, 2, "0.2");
    TypeCell(*editor.Grid(), 2, 1, "3");
    TypeCell(*editor.Grid(), 2, 2, "0.1");
    QTest::mouseClick(editor.OkButton(), Qt::LeftButton);
  });
  runner.Then([](QDialog& shown) {
    auto& editor = dynamic_cast<CSupportFunctionDialog&>(shown);
    EXPECT_EQ(editor.NameEdit()->text(), "User Defined 2") << "User Defined 1 is in use";
    QTest::mouseClick(editor.CancelButton(), Qt::LeftButton);
  });
  runner.Then([](QDialog& shown) {
    auto& editor = dynamic_cast<CSupportFunctionDialog&>(shown);
    ASSERT_TRUE(MakeActive(shown));
    EXPECT_EQ(editor.NameEdit()->text(), "User Defined 1") << "its own name is free to keep";
    EXPECT_EQ(editor.Grid()->GetItemText(2, 1), "3");
    editor.NameEdit()->setText("Curve");
    QTest::mouseClick(editor.OkButton(), Qt::LeftButton);
  });
  RunCommand();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Please define Bolt Force Diagram for this bolt model"});
  const CBoltPropertyList& properties = document->GetBoltProperties();
  ASSERT_EQ(properties.GetForceDiagramCount(), 1);
  EXPECT_EQ(properties.GetForceDiagram(0)->name, "Curve");
  EXPECT_EQ(properties.GetForceDiagram(0)->points, (CPoint2DArray{{0, 0.2}, {3, 0.1}}));
  EXPECT_EQ(properties.GetProperty(0)->GetType(), kBoltUserDefined);
  EXPECT_EQ(properties.GetProperty(0)->GetUserDefined().GetBoltForceDiagramId(), 0);
  EXPECT_EQ(UndoList(), std::vector<std::string>{"Bolt Properties"});
}

}  // namespace
