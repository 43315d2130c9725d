#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QGridLayout>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include "dialogs/add_property_dialog.h"
#include "dialogs/input_data_rollup.h"
#include "dialogs/joint_property_fields.h"
#include "dialogs/plot_function_dialog.h"
#include "dialogs/strength_model_pictures.h"
#include "document/headless_document_host.h"
#include "document/model_text_writer.h"
#include "document/undo_files.h"
#include "foundation/text/range_label.h"
#include "tests/app/input_data_rollup_opener.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/windows_1252_names.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/widget_pictures.h"
#include "views/views_registration.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "tests/widgets/active_window.h"
#include "views/section_command_ids.h"
#include "tests/widgets/chart_pixels.h"
#include "widgets/chart_2d.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

using teskra::platform::MessageAnswer;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The example as another model file with one line changed.
void WriteVariant(const std::filesystem::path& to, const std::string& from_name, const std::string& old_text,
                  const std::string& new_text) {
  std::string text = ReadText(std::filesystem::path(TESKRA_SOURCE_DIR) / "examples" / from_name);
  const std::size_t at = text.find(old_text);
  ASSERT_NE(at, std::string::npos) << old_text;
  text.replace(at, old_text.size(), new_text);
  std::ofstream(to) << text;
}

// The real main frame on the square example (MPa; one property, "Joint
// Properties 1", Mohr-Coulomb with cohesion 0.1 and friction 35, used by all
// three joints), with the Input Data roll-up opened from the Analysis menu
// on its Joint Properties page.
class InputDataPropertyPageTest : public testing::Test, public BasicMainFrameFixture<> {
 protected:
  InputDataPropertyPageTest() : BasicMainFrameFixture<>({}, [](CAppRegistry& registry) { RegisterViews(registry); }) {}

  void SetUp() override {
    SetUndoTempFolder("StravikTempTeskra3", "");
    SetUndoBaseFolder(snapshots.path());
    ASSERT_TRUE(opened);
    document->RecordUndoableAction("Open");
    document->SetModifiedFlag(false);
    ASSERT_NE(OpenFrame(kViewStereonet), nullptr);
    main->show();
    QCoreApplication::processEvents();
    rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointPropertiesPage);
    ASSERT_NE(rollup, nullptr);
    list = rollup->GetPropertyList();
  }
  void TearDown() override {
    host.CloseDocument(*document);
    ResetUndoFileSettings();
  }

  QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(FindControl(rollup, id)); }
  QComboBox* ModelList() const { return qobject_cast<QComboBox*>(FindControl(rollup, 16480)); }
  QAbstractButton* Button(int id) const { return qobject_cast<QAbstractButton*>(FindControl(rollup, id)); }
  void Type(int id, const QString& text) const { Edit(id)->setText(text); }
  QStringList Names() const {
    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row) names << list->topLevelItem(row)->text(0);
    return names;
  }
  int SelectedRow() const {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.size() == 1 ? list->indexOfTopLevelItem(items.front()) : -1;
  }
  void ClickRow(int row) const {
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // The model chosen in the list, as the list tells of a user's choice.
  void ChooseModel(const QString& name) const {
    QComboBox* models = ModelList();
    models->setCurrentIndex(models->findText(name));
    ASSERT_EQ(models->currentText(), name);
    emit models->activated(models->currentIndex());
  }
  // Add ... with the choice made in the dialog as a user would.
  void AddProperties(int option, const std::string& count, const std::string& file = {}) {
    runner.Then([option, count, file](QDialog& shown) {
      auto& add = dynamic_cast<CAddPropertyDialog&>(shown);
      add.GetOptionButton(option)->click();
      add.GetCountEdit()->setText(QString::fromStdString(count));
      add.GetFileEdit()->setText(QString::fromStdString(file));
      add.GetOkButton()->click();
    });
    Button(16447)->click();
    ASSERT_TRUE(runner.AllStepsUsed());
  }
  void Rename(const QString& text) {
    // The editor of an earlier rename is gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Button(16449)->click();
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  const CJointPropertyList& Working() const { return rollup->GetWorkingJointProperties(); }
  // The unit beside a field: the label that follows its edit in the row.
  QString UnitOf(int id) const {
    QWidget* edit = FindControl(rollup, id);
    auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(edit), &row, &column, &rows, &columns);
    return qobject_cast<QLabel*>(grid->itemAtPosition(row, column + 1)->widget())->text();
  }
  // The plot button, with the Plot Function dialog looked at by `step`
  // before "Done" closes it.
  void Plot(const std::function<void(CPlotFunctionDialog&)>& step) {
    runner.Then([step](QDialog& shown) {
      auto& plot = dynamic_cast<CPlotFunctionDialog&>(shown);
      step(plot);
      plot.GetDoneButton()->click();
    });
    Button(16814)->click();
    ASSERT_TRUE(runner.AllStepsUsed());
  }
  int UndoSteps() const { return document->GetUndoManager().GetCurrentIndex(); }

  teskra::platform::TempFolder snapshots;
  teskra::platform::TempFolder files;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  CInputDataRollup* rollup = nullptr;
  QTreeWidget* list = nullptr;
};

// The page shows the property of the example: its name selected, its model
// with its picture and parameter group, and the MPa and metre labels of the
// model's unit system.
TEST_F(InputDataPropertyPageTest, ShowsThePropertyWithItsModelPictureAndUnits) {
  EXPECT_EQ(Names(), QStringList{"Joint Properties 1"});
  EXPECT_EQ(list->headerItem()->text(0), "Property Name");
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(ModelList()->currentText(), "Mohr-Coulomb");
  EXPECT_EQ(Edit(16518)->text(), "35");
  EXPECT_EQ(Edit(16521)->text(), "0.1");
  EXPECT_TRUE(Edit(16518)->isVisible());
  EXPECT_FALSE(Edit(16484)->isVisible());
  EXPECT_EQ(UnitOf(16521), "MPa");
  EXPECT_EQ(UnitOf(16228), "MPa");
  EXPECT_EQ(UnitOf(16475), "MPa");
  EXPECT_EQ(UnitOf(16477), "m");
  EXPECT_EQ(UnitOf(16518), QString::fromUtf8("\u00b0"));
  // Constant water pressure: its field takes input, the elevation does not.
  EXPECT_TRUE(qobject_cast<QRadioButton*>(Button(16473))->isChecked());
  EXPECT_TRUE(Edit(16475)->isEnabled());
  EXPECT_FALSE(Edit(16477)->isEnabled());

  auto* picture = rollup->findChild<QLabel*>("strength_model_picture");
  ASSERT_NE(picture, nullptr);
  GrabPicture(*rollup, "input_data_property_page.png");
  // The picture shows the envelope of the model chosen, each model's in a
  // colour of its own: a change of model changes the picture.
  const auto curve_pixels = [&](int model) {
    const QImage shown = picture->pixmap().toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) count += NearColour(shown.pixelColor(x, y), StrengthModelCurveColour(model), 40);
    }
    return count;
  };
  EXPECT_GT(curve_pixels(kMohrCoulomb), 40);
  EXPECT_EQ(curve_pixels(kBartonBandis), 0);
  ChooseModel("Barton-Bandis");
  EXPECT_TRUE(Edit(16484)->isVisible());
  EXPECT_FALSE(Edit(16518)->isVisible());
  EXPECT_EQ(Edit(16486)->text(), "100");
  EXPECT_GT(curve_pixels(kBartonBandis), 40);
  EXPECT_EQ(curve_pixels(kMohrCoulomb), 0);
  GrabPicture(*rollup, "input_data_property_page_barton_bandis.png");
  // The elevation radio hands the input to the elevation.
  QTest::mouseClick(Button(16474), Qt::LeftButton, {}, QPoint(6, Button(16474)->height() / 2));
  EXPECT_FALSE(Edit(16475)->isEnabled());
  EXPECT_TRUE(Edit(16477)->isEnabled());
  Type(16477, "120");
  Type(16470, "10");
  rollup->GetOkButton()->click();
  const CJointProperty& saved = *document->GetContent().joint_properties.GetProperty(0);
  EXPECT_EQ(saved.GetStrengthModel(), kBartonBandis);
  EXPECT_TRUE(saved.IsGravityWaterPressure());
  EXPECT_EQ(saved.GetGroundWaterElevation(), 120.0);
  EXPECT_EQ(saved.GetWaviness(), 10.0);
  EXPECT_NEAR(saved.GetTanWaviness(), 0.17632698, 1e-8);
  EXPECT_EQ(saved.GetCohesion(), 0.1);
}

// Two default properties in the MPa example take the next free numbers and
// the MPa defaults (cohesion 0.1, JCS 100), not those of Metric Tonnes; two
// copies take the selected property's values under "(copy n)" names; OK then
// records one step with all of them.
TEST_F(InputDataPropertyPageTest, AddsDefaultsOfTheModelsUnitsAndCopies) {
  const int steps = UndoSteps();
  AddProperties(CAddPropertyDialog::kAddDefaults, "2");
  EXPECT_EQ(Names(), (QStringList{"Joint Properties 1", "Joint Properties 2", "Joint Properties 3"}));
  for (const int index : {1, 2}) {
    const CJointProperty& added = *Working().GetProperty(index);
    EXPECT_EQ(added.GetCohesion(), 0.1) << index;
    EXPECT_EQ(added.GetJcs(), 100.0) << index;
    EXPECT_EQ(added.GetStrengthModel(), kMohrCoulomb) << index;
  }
  // The selected property keeps the page.
  EXPECT_EQ(SelectedRow(), 0);
  Type(16518, "28");
  AddProperties(CAddPropertyDialog::kCopyCurrent, "2");
  EXPECT_EQ(Names().mid(3), (QStringList{"Joint Properties (copy 1)", "Joint Properties (copy 2)"}));
  // The copies carry the friction angle typed just before Add ....
  EXPECT_EQ(Working().GetProperty(3)->GetFrictionAngle(), 28.0);
  EXPECT_EQ(Working().GetProperty(4)->GetFrictionAngle(), 28.0);
  rollup->GetOkButton()->click();
  EXPECT_EQ(document->GetContent().joint_properties.GetSize(), 5);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Change Input Data");
}

// The horseshoe example's property has the name of the one in use: it joins
// as "Joint Properties 1 (1)" with its own values. A file of another unit
// system imports nothing and names both systems; a file that is no model
// file is refused with the model file's message.
TEST_F(InputDataPropertyPageTest, ImportsThePropertiesOfAModelFileOfTheSameUnits) {
  const std::string horseshoe = std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_horseshoe_rock_bolts.tkx";
  AddProperties(CAddPropertyDialog::kImportFromFile, "1", horseshoe);
  EXPECT_EQ(Names(), (QStringList{"Joint Properties 1", "Joint Properties 1 (1)"}));
  EXPECT_TRUE(prompts.MessageTexts().empty());

  const std::filesystem::path tonnes = files.path() / "tonnes.tkx";
  WriteVariant(tonnes, "tunnel_horseshoe_rock_bolts.tkx", "units: metric_mpa", "units: metric_tonnes");
  AddProperties(CAddPropertyDialog::kImportFromFile, "1", tonnes.string());
  EXPECT_EQ(Working().GetSize(), 2);
  ASSERT_EQ(prompts.MessageTexts().size(), 1u);
  const std::string message = prompts.MessageTexts().back();
  EXPECT_NE(message.find("No joint properties were imported"), std::string::npos) << message;
  EXPECT_NE(message.find("Metric Tonnes"), std::string::npos) << message;
  EXPECT_NE(message.find("Metric MPa"), std::string::npos) << message;

  const std::filesystem::path not_model = files.path() / "notes.tkx";
  std::ofstream(not_model) << "shopping list\n";
  AddProperties(CAddPropertyDialog::kImportFromFile, "1", not_model.string());
  EXPECT_EQ(Working().GetSize(), 2);
  ASSERT_EQ(prompts.MessageTexts().size(), 2u);
  EXPECT_EQ(prompts.MessageTexts().back(), CModelFile::kMessageNotModelFile);
}

// The count of a file once brought 227 properties, 226 of them defaults,
// and a cohesion of nan came in as the default without a word. The import
// now reads the file as File > Open does: Open's warning comes first, under
// the file's name, and only the one property with a block is added, its
// friction as the file gives it and its cohesion at the default Open gives.
TEST_F(InputDataPropertyPageTest, AnImportSaysWhatOpenSaysAndTakesOnlyTheBlocksTheFileHolds) {
  std::string text = ReadText(std::filesystem::path(TESKRA_SOURCE_DIR) / "examples" / "tunnel_square_three_joints.tkx");
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"start materials:\r\n  num: 1",
                                                                      "start materials:\r\n  num: 2000000000"},
                                 {"    cohesion: 0.1\r\n    friction: 35", "    cohesion: nan\r\n    friction: 31"}}) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  const std::filesystem::path damaged = files.path() / "damaged joints.tkx";
  std::ofstream(damaged, std::ios::binary) << text;
  // What File > Open says of the file, in a program without windows.
  std::string open_warning;
  {
    CHeadlessDocumentHost headless;
    CTeskraDoc opened(headless);
    ASSERT_TRUE(opened.OnOpenDocument(damaged));
    ASSERT_EQ(headless.prompts.MessageTexts().size(), 1u);
    open_warning = headless.prompts.MessageTexts().front();
    EXPECT_NE(open_warning.find("2000000000"), std::string::npos) << open_warning;
    EXPECT_NE(open_warning.find("cohesion"), std::string::npos) << open_warning;
  }
  AddProperties(CAddPropertyDialog::kImportFromFile, "1", damaged.string());
  ASSERT_EQ(prompts.MessageTexts().size(), 1u);
  const std::string message = prompts.MessageTexts().front();
  EXPECT_EQ(message.rfind("Import from " + damaged.string() + ":\n\n" + open_warning, 0), 0u) << message;
  EXPECT_NE(message.find("226 of the 227 joint properties the file announces have no block in it and are not "
                         "imported."),
            std::string::npos)
      << message;
  EXPECT_EQ(Names(), (QStringList{"Joint Properties 1", "Joint Properties 1 (1)"}));
  const CJointProperty& imported = *Working().GetProperty(1);
  EXPECT_EQ(imported.GetFrictionAngle(), 31.0);
  EXPECT_EQ(imported.GetCohesion(), CJointProperty(0, kUnitsMetricMPa).GetCohesion());
}

// Either example imports without a word.
TEST_F(InputDataPropertyPageTest, AnImportOfEitherExampleSaysNothing) {
  for (const char* example : {"tunnel_square_three_joints.tkx", "tunnel_horseshoe_rock_bolts.tkx"})
    AddProperties(CAddPropertyDialog::kImportFromFile, "1",
                  std::string(TESKRA_SOURCE_DIR) + "/examples/" + example);
  EXPECT_EQ(Working().GetSize(), 3);
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{});
}

// Beside 9995 properties: six copies are refused with the room left and
// five are taken; an import of six adds nothing; the full list refuses Add
// at once, without the Add Property dialog.
TEST_F(InputDataPropertyPageTest, AddAndImportStopAtTheListsLimit) {
  rollup->GetCancelButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  CJointPropertyList& properties = document->GetContent().joint_properties;
  for (int i = 1; i < 9995; ++i) {
    CJointProperty property(0, kUnitsMetricMPa);
    property.SetName("Held " + std::to_string(i));
    properties.Add(property);
  }
  rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointPropertiesPage);
  ASSERT_NE(rollup, nullptr);
  list = rollup->GetPropertyList();
  std::string six = ReadText(std::filesystem::path(TESKRA_SOURCE_DIR) / "examples" / "tunnel_square_three_joints.tkx");
  six.replace(six.find("start materials:\r\n  num: 1"), 26, "start materials:\r\n  num: 6");
  const std::string block = six.substr(six.find("  material 1:"), six.find("end materials:") - six.find("  material 1:"));
  for (int n = 2; n <= 6; ++n) {
    std::string copy = block;
    copy.replace(copy.find("material 1:"), 11, "material " + std::to_string(n) + ":");
    copy.replace(copy.find("end material 1:"), 15, "end material " + std::to_string(n) + ":");
    six.insert(six.find("end materials:"), copy);
  }
  const std::filesystem::path six_file = files.path() / "six.tkx";
  std::ofstream(six_file, std::ios::binary) << six;

  AddProperties(CAddPropertyDialog::kImportFromFile, "1", six_file.string());
  EXPECT_EQ(Working().GetSize(), 9995);
  runner.Then([](QDialog& shown) {
    auto& add = dynamic_cast<CAddPropertyDialog&>(shown);
    add.GetOptionButton(CAddPropertyDialog::kCopyCurrent)->click();
    add.GetCountEdit()->setText("6");
    add.GetOkButton()->click();
    EXPECT_EQ(shown.result(), 0) << "the count is refused and can be mended";
    add.GetCountEdit()->setText("5");
    add.GetOkButton()->click();
  });
  Button(16447)->click();
  ASSERT_TRUE(runner.AllStepsUsed());
  EXPECT_EQ(Working().GetSize(), 10000);
  Button(16447)->click();
  EXPECT_EQ(runner.titles().size(), 2u) << "a full list opens no Add Property dialog";
  EXPECT_EQ(prompts.MessageTexts(),
            (std::vector<std::string>{"No joint properties were imported: the file holds 6. The list holds 9995 of "
                                      "10000 joint properties; at most 5 more can be added.",
                                      "The list holds 9995 of 10000 joint properties; at most 5 more can be added.",
                                      "The list holds 10000 of 10000 joint properties; the list is full."}));
}

// A property of an older file in a Hoek-Brown model shows its group and
// picture with no list entry chosen, and keeps its model when read back.
TEST_F(InputDataPropertyPageTest, HoekBrownPropertyShowsItsGroupWithoutAListEntry) {
  const std::filesystem::path hoek = files.path() / "hoek.tkx";
  WriteVariant(hoek, "tunnel_horseshoe_rock_bolts.tkx", "strength type: mohr-coulomb", "strength type: hoek-brown");
  AddProperties(CAddPropertyDialog::kImportFromFile, "1", hoek.string());
  ASSERT_EQ(Working().GetSize(), 2);
  ClickRow(1);
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_EQ(ModelList()->currentIndex(), -1);
  EXPECT_TRUE(Edit(16493)->isVisible());
  EXPECT_FALSE(Edit(16518)->isVisible());
  Type(16498, "0.5");
  // Its plot is the envelope the analysis uses, from its tensile strength on.
  Plot([](CPlotFunctionDialog& plot) {
    EXPECT_EQ(qobject_cast<QLabel*>(FindControl(&plot, 16368))->text(), "Hoek-Brown Strength Function");
    EXPECT_LT(plot.GetPoints().front().x, 0.0);
    EXPECT_GT(plot.GetPoints().back().y, 0.0);
  });
  ClickRow(0);
  EXPECT_EQ(Working().GetProperty(1)->GetStrengthModel(), kHoekBrown);
  EXPECT_EQ(Working().GetProperty(1)->GetHoekS(), 0.5);
  EXPECT_EQ(ModelList()->currentText(), "Mohr-Coulomb");
}

// The refusals of the list, each with its message, each keeping the list as
// it was; then a rename and a delete that go through.
TEST_F(InputDataPropertyPageTest, RefusesRenamesAndDeletesThatWouldBreakTheList) {
  Button(16448)->click();
  EXPECT_EQ(prompts.MessageTexts().back(), "At least one property must be defined");
  AddProperties(CAddPropertyDialog::kAddDefaults, "1");
  ASSERT_EQ(Names(), (QStringList{"Joint Properties 1", "Joint Properties 2"}));
  // The example's joints all use the first property.
  Button(16448)->click();
  EXPECT_EQ(prompts.MessageTexts().back(),
            "Cannot delete this joint property because it is used by one of the joint planes.");
  Rename("Joint Properties 2");
  EXPECT_EQ(prompts.MessageTexts().back(), "Duplicate names are not allowed");
  Rename("   ");
  EXPECT_EQ(prompts.MessageTexts().back(), "Please enter name");
  EXPECT_EQ(Names(), (QStringList{"Joint Properties 1", "Joint Properties 2"}));
  EXPECT_EQ(Working().GetProperty(0)->GetName(), "Joint Properties 1");

  // A name with blanks round it is trimmed; the joints follow it.
  Rename("  Granite joints ");
  EXPECT_EQ(Names().front(), "Granite joints");
  for (int joint = 0; joint < 3; ++joint) {
    EXPECT_EQ(rollup->GetWorkingJointSets().GetJointSet(joint)->GetJointPropertyName(), "Granite joints");
  }
  ClickRow(1);
  ASSERT_EQ(SelectedRow(), 1);
  prompts.AnswerMessage(MessageAnswer::No);
  Button(16448)->click();
  EXPECT_EQ(prompts.MessageTexts().back(), "Delete this property?");
  EXPECT_EQ(Working().GetSize(), 2);
  prompts.AnswerMessage(MessageAnswer::Yes);
  Button(16448)->click();
  EXPECT_EQ(Names(), QStringList{"Granite joints"});
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(prompts.unscripted_count(), 4);  // the four messages with an OK button only
  rollup->GetOkButton()->click();
  EXPECT_EQ(document->GetContent().joint_sets.GetJointSet(0)->GetJointPropertyName(), "Granite joints");
  EXPECT_EQ(document->GetContent().joint_properties.GetProperty(0)->GetName(), "Granite joints");
}

// A rename typed as a user types it, ended with Enter on whatever has the
// focus: a name another property has is refused there and then, with the
// row where it was and the roll-up open.
TEST_F(InputDataPropertyPageTest, ADuplicateNameIsRefusedAtEnter) {
  // The rename field takes the focus only in the active window (xcb).
  ASSERT_TRUE(MakeActive(*rollup->window()));
  AddProperties(CAddPropertyDialog::kAddDefaults, "1");
  ClickRow(1);
  ASSERT_EQ(SelectedRow(), 1);
  prompts = {};
  QTest::mouseClick(Button(16449), Qt::LeftButton);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr) << "Rename opens the name for typing";
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "Joint Properties 1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Duplicate names are not allowed"});
  EXPECT_EQ(Names(), (QStringList{"Joint Properties 1", "Joint Properties 2"}));
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_NE(main->GetRollup(CMainFrame::kInputDataRollup), nullptr);
  // Enter once more, on the list now, closes the roll-up through OK, as
  // from any of its fields; the main window's Enter (the prompt line's
  // Done) does not take the roll-up's keys.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->window(), rollup->window());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(main->GetRollup(CMainFrame::kInputDataRollup), nullptr);
  EXPECT_EQ(document->GetContent().joint_properties.GetSize(), 2) << "OK committed the added property";
}

// A rename typed with a character the model file's single-byte text lacks is
// refused at Enter: the list and the joints keep the old name and the
// friction angle typed on the page stays; OK then commits the angle under
// the old name. A name of the code page's letters and signs is taken, the
// joints following it. A name read from the model file stays through a
// rename ended without a change.
TEST_F(InputDataPropertyPageTest, ARenameWithACharacterTheFileTextLacksIsRefusedAndThePageKept) {
  double friction = 30.0;
  const auto rename = [&](const char* typed, const std::vector<std::string>& messages, const std::string& name) {
    // The rename field takes the focus only in the active window (xcb).
    ASSERT_TRUE(MakeActive(*rollup->window()));
    prompts = {};
    const int steps = UndoSteps();
    friction += 1.0;
    const QString friction_text = QString::number(friction);
    TypeInto(Edit(16518), friction_text.toUtf8().constData());
    QTest::mouseClick(Button(16449), Qt::LeftButton);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr) << "Rename opens the name for typing";
    if (typed != nullptr) {
      QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
      TypeCharacters(editor, QString::fromUtf8(typed));
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.MessageTexts(), messages);
    EXPECT_EQ(Names(), QStringList{QString::fromStdString(name)});
    EXPECT_EQ(Edit(16518)->text(), friction_text);
    EXPECT_NE(main->GetRollup(CMainFrame::kInputDataRollup), nullptr);
    rollup->GetOkButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->GetRollup(CMainFrame::kInputDataRollup), nullptr);
    const CJointProperty& saved = *document->GetContent().joint_properties.GetProperty(0);
    EXPECT_EQ(saved.GetName(), name);
    EXPECT_EQ(saved.GetFrictionAngle(), friction);
    for (int joint = 0; joint < 3; ++joint) {
      EXPECT_EQ(document->GetContent().joint_sets.GetJointSet(joint)->GetJointPropertyName(), name) << joint;
    }
    EXPECT_EQ(UndoSteps(), steps + 1);
    rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointPropertiesPage);
    ASSERT_NE(rollup, nullptr);
    list = rollup->GetPropertyList();
  };
  for (const TypedName& row : kTypedNames) {
    SCOPED_TRACE(row.case_name);
    const std::string old_name = Working().GetProperty(0)->GetName();
    if (row.lacking != nullptr) {
      rename(row.typed, {NameRefusal(row.lacking)}, old_name);
    } else {
      rename(row.typed, {}, row.typed);
    }
  }

  SCOPED_TRACE("a name read from the model file");
  rollup->GetCancelButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const std::string file_name = "\xCF\x83" "n joints";
  document->GetContent().joint_properties.GetProperty(0)->SetName(file_name);
  for (int joint = 0; joint < 3; ++joint) {
    document->GetContent().joint_sets.GetJointSet(joint)->SetJointPropertyName(file_name);
  }
  rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointPropertiesPage);
  ASSERT_NE(rollup, nullptr);
  list = rollup->GetPropertyList();
  rename(nullptr, {}, file_name);
}

// A value out of range stops the row from changing, by mouse and keyboard
// alike: its message is shown once and the row stays selected with the
// typed value still in its field.
TEST_F(InputDataPropertyPageTest, AFieldOutOfRangeKeepsTheRowSelected) {
  AddProperties(CAddPropertyDialog::kAddDefaults, "1");
  Type(16521, "-1");
  const std::string expected = "Cohesion is out of range. The valid value range is [0,1e9].";
  ClickRow(1);
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
  ASSERT_EQ(prompts.MessageTexts().size(), 1u);
  EXPECT_EQ(prompts.MessageTexts().back(), expected);
  // The arrow keys move the current row as this does.
  list->setCurrentItem(list->topLevelItem(1));
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
  EXPECT_EQ(prompts.MessageTexts().size(), 2u);
  EXPECT_EQ(Edit(16521)->text(), "-1");
  // A click on the empty part of the list never leaves it without a property.
  Type(16521, "0.2");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 4));
  EXPECT_EQ(SelectedRow(), 0);
  ClickRow(1);
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_EQ(Working().GetProperty(0)->GetCohesion(), 0.2);
  EXPECT_EQ(prompts.MessageTexts().size(), 2u);
}

// Every field's unit and the strength plot's axes follow the model's unit
// system (a table of the four); without a face stress from an analysis the
// plot reaches the unit system's round stress: 100 t/m2, 1 MPa, 10 t/ft2,
// 20 ksf. The General page's unit weights carry the force unit too.
TEST_F(InputDataPropertyPageTest, UnitLabelsAndPlotRangeFollowTheUnitSystem) {
  struct Case {
    int units;
    const char* strength;
    const char* length;
    const char* unit_weight;
    double upper;
  };
  const Case cases[] = {
      {kUnitsMetricTonnes, "t/m2", "m", "t/m3", 100.0},
      {kUnitsMetricMPa, "MPa", "m", "MN/m3", 1.0},
      {kUnitsImperialTons, "t/ft2", "ft", "t/ft3", 10.0},
      {kUnitsImperialKsf, "ksf", "ft", "kips/ft3", 20.0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.strength);
    rollup->GetCancelButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    document->GetContent().project_settings.SetUnitSystem(row.units, false);
    document->ResetMaxFaceRatio();
    rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointPropertiesPage);
    ASSERT_NE(rollup, nullptr);
    EXPECT_EQ(UnitOf(16521).toStdString(), row.strength);
    EXPECT_EQ(UnitOf(16486).toStdString(), row.strength);
    EXPECT_EQ(UnitOf(16475).toStdString(), row.strength);
    EXPECT_EQ(UnitOf(16477).toStdString(), row.length);
    Plot([&row](CPlotFunctionDialog& plot) {
      const SChartModel& model = plot.GetChart()->Model();
      EXPECT_EQ(model.x_axis.title, std::string("Normal Stress (") + row.strength + ")");
      EXPECT_EQ(model.y_axis.title, std::string("Shear Stress (") + row.strength + ")");
      EXPECT_NEAR(plot.GetPoints().back().x, row.upper, 1e-4 * row.upper);
    });
    rollup->GetTabBar()->setCurrentIndex(CInputDataRollup::kGeneralPage);
    EXPECT_EQ(UnitOf(16460).toStdString(), row.unit_weight);
  }
}

// End to end: Barton-Bandis with JRC 10, JCS 100 and a basic friction angle
// of 30 plotted from the page; the dialog shows the envelope in red without
// markers, Ctrl+C copies its picture and "C" alone does not; OK on the
// roll-up then records one step with the new model.
TEST_F(InputDataPropertyPageTest, BartonBandisPlotThenOkRecordsOneChange) {
  const int steps = UndoSteps();
  ChooseModel("Barton-Bandis");
  Type(16484, "10");
  Type(16486, "100");
  Type(16489, "30");
  // The plot reaches twice the largest face stress of the last analysis.
  const std::optional<double> face = document->GetMaxFaceRatio();
  const double upper = face ? 2.0 * *face : 1.0;
  Plot([upper](CPlotFunctionDialog& plot) {
    EXPECT_EQ(qobject_cast<QLabel*>(FindControl(&plot, 16368))->text(), "Barton-Bandis Strength Function");
    const SChartModel& model = plot.GetChart()->Model();
    EXPECT_EQ(model.x_axis.title, "Normal Stress (MPa)");
    EXPECT_EQ(model.y_axis.title, "Shear Stress (MPa)");
    ASSERT_EQ(model.series.size(), 1u);
    EXPECT_EQ(model.series[0].style.line_colour, 0x0000FFu);
    EXPECT_EQ(model.series[0].style.marker, kMarkerNone);
    const CGraphPointArray& points = plot.GetPoints();
    ASSERT_EQ(points.size(), 51u);
    EXPECT_NEAR(points.back().x, upper, 1e-6 * upper);
    // The envelope, worked by hand: at s the angle 30 + 10 log10(100 / s)
    // held between 30 and 70 degrees, times s; at s = 1, tan 50 = 1.19175.
    for (const CGraphPoint& point : points) {
      const double angle = std::clamp(30.0 + 10.0 * std::log10(100.0 / point.x), 30.0, 70.0);
      EXPECT_NEAR(point.y, point.x * std::tan(angle * M_PI / 180.0), 1e-9 * std::max(1.0, point.y));
    }
    const QImage chart = GrabPicture(*plot.GetChart(), "plot_function_barton_bandis.png");
    GrabPicture(plot, "plot_function_dialog_barton_bandis.png");
    const SChartLayout& layout = plot.GetChart()->Chart().Layout();
    for (std::size_t i = 0; i < points.size(); i += 10) {
      EXPECT_TRUE(AnyPixelNear(chart, {layout.ToPixelX(points[i].x), layout.ToPixelY(points[i].y)}, 1, IsRedPixel))
          << i;
    }
    ASSERT_TRUE(MakeActive(plot));
    plot.GetDoneButton()->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull()) << "C alone copies nothing";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), plot.GetChart()->size());
  });
  rollup->GetOkButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Change Input Data");
  const CJointProperty& saved = *document->GetContent().joint_properties.GetProperty(0);
  EXPECT_EQ(saved.GetStrengthModel(), kBartonBandis);
  EXPECT_EQ(saved.GetJrc(), 10.0);
  EXPECT_EQ(saved.GetJcs(), 100.0);
  EXPECT_EQ(saved.GetPhiB(), 30.0);
}

// Every number of the page that the model file keeps, in each strength
// model's group and both water pressure fields, takes the largest value the
// model reader takes (below 90 for the angles, below 1 for the generalised
// a) and refuses the next one up with its range message; OK commits them
// all, and the model saved with them opens again without a warning and with
// every value as typed. The Hoek-Brown groups show only for properties of
// older files: one of each is imported, as rows 1 and 2.
TEST_F(InputDataPropertyPageTest, EachFieldTakesTheReadersLargestValueAndTheModelOpensAgainUnchanged) {
  for (const std::string model : {"hoek-brown", "gen. hoek-brown"}) {
    const std::filesystem::path older = files.path() / (model + ".tkx");
    WriteVariant(older, "tunnel_horseshoe_rock_bolts.tkx", "strength type: mohr-coulomb", "strength type: " + model);
    AddProperties(CAddPropertyDialog::kImportFromFile, "1", older.string());
  }
  ASSERT_EQ(Working().GetSize(), 3);
  ASSERT_TRUE(MakeActive(*rollup));
  const auto row_of = [](int group) { return group == kHoekBrown ? 1 : group == kGeneralizedHoekBrown ? 2 : 0; };
  const auto type = [this](int id, double value) { TypeInto(Edit(id), FormatModelReal(value).c_str()); };
  const auto largest = [](const SModelRange& range) {
    return range.high_open ? std::nextafter(range.high, -HUGE_VAL) : range.high;
  };
  for (const SJointPropertyField& field : kJointPropertyFields) {
    SCOPED_TRACE(field.name);
    ClickRow(row_of(field.group));
    ASSERT_EQ(SelectedRow(), row_of(field.group));
    if (field.group >= 0 && row_of(field.group) == 0)
      ChooseModel(ModelList()->itemText(ModelList()->findData(field.group)));
    if (field.group == kWaterPressureGroup) {
      QAbstractButton* kind = Button(field.id == kJointPropertyFields[kConstantPressureField].id ? 16473 : 16474);
      QTest::mouseClick(kind, Qt::LeftButton, {}, QPoint(6, kind->height() / 2));
    }
    ASSERT_TRUE(Edit(field.id)->isVisible() && Edit(field.id)->isEnabled());
    const std::size_t shown = prompts.MessageTexts().size();
    type(field.id, std::nextafter(largest(field.range), HUGE_VAL));
    QTest::mouseClick(rollup->GetOkButton(), Qt::LeftButton);
    ASSERT_EQ(prompts.MessageTexts().size(), shown + 1);
    EXPECT_EQ(prompts.MessageTexts().back(), std::string(field.name) + " is out of range. The valid value range is " +
                                                 field.range.LabelText() + ".");
    // The names are words the user reads; the elevation's was once misspelt.
    if (&field == &kJointPropertyFields[kElevationField]) {
      EXPECT_EQ(prompts.MessageTexts().back().rfind("Elevation is out of range.", 0), 0u);
    }
    ASSERT_TRUE(rollup->isVisible());
    type(field.id, largest(field.range));
  }
  const std::size_t shown = prompts.MessageTexts().size();
  QTest::mouseClick(rollup->GetOkButton(), Qt::LeftButton);
  EXPECT_EQ(prompts.MessageTexts().size(), shown);
  CTeskraDoc* reopened = SaveAndReopen(files.path() / "limits.tkx");
  ASSERT_NE(reopened, nullptr);
  for (const CTeskraDoc* model : {static_cast<const CTeskraDoc*>(document), static_cast<const CTeskraDoc*>(reopened)}) {
    SCOPED_TRACE(model == document ? "committed" : "reopened");
    const CJointPropertyList& properties = model->GetContent().joint_properties;
    ASSERT_EQ(properties.GetSize(), 3);
    // The first property keeps the last model chosen and the elevation's water pressure.
    EXPECT_EQ(properties.GetProperty(0)->GetStrengthModel(), kPowerCurve);
    EXPECT_TRUE(properties.GetProperty(0)->IsGravityWaterPressure());
    EXPECT_EQ(properties.GetProperty(1)->GetStrengthModel(), kHoekBrown);
    EXPECT_EQ(properties.GetProperty(2)->GetStrengthModel(), kGeneralizedHoekBrown);
    for (const SJointPropertyField& field : kJointPropertyFields) {
      SCOPED_TRACE(field.name);
      EXPECT_EQ((properties.GetProperty(row_of(field.group))->*field.get)(), largest(field.range));
    }
  }
  host.CloseDocument(*reopened);
}

// A field out of range is told once and nothing is plotted.
TEST_F(InputDataPropertyPageTest, AFieldOutOfRangePlotsNothing) {
  Type(16518, "95");
  Button(16814)->click();
  EXPECT_EQ(runner.titles().size(), 0);
  std::string expected;
  ASSERT_FALSE(CheckValueAgainstLabel(95.0, "Friction Angle [0,90)", expected));
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{expected});
}

// A power curve with a, b, c and d of 1e9 each passes every field's check,
// but (sigma + 1e9)^1e9 overflows: the Plot button opened an empty chart with
// axes of 0 to 1 and no word. It now says the function cannot be plotted
// for these values, and opens no chart; ordinary values still plot.
TEST_F(InputDataPropertyPageTest, AFunctionWithoutFiniteValuesIsNotPlottedAndTheUserIsTold) {
  ChooseModel("Power Curve");
  for (int id : {16511, 16513, 16515, 16039}) Type(id, "1e9");
  const std::size_t before = prompts.MessageTexts().size();
  QTest::mouseClick(Button(16814), Qt::LeftButton);
  EXPECT_EQ(runner.titles().size(), 0) << "no chart";
  ASSERT_EQ(prompts.MessageTexts().size(), before + 1);
  EXPECT_EQ(prompts.MessageTexts().back(),
            "The Power Curve Strength Function cannot be plotted for these values: they give no finite stresses.");

  for (int id : {16511, 16513, 16515, 16039}) Type(id, "1");
  Plot([](CPlotFunctionDialog& plot) {
    ASSERT_EQ(plot.GetPoints().size(), 51u);
    for (const CGraphPoint& point : plot.GetPoints()) EXPECT_TRUE(std::isfinite(point.y));
  });
  EXPECT_EQ(prompts.MessageTexts().size(), before + 1);
}

// A power curve whose cut-off -d lies above the plot's top stress once
// plotted a flat line at zero: the samples stepped down from the cut-off and
// all lay below it. In the MPa example (top stress 1 without a face stress
// of an analysis) each row typed into the page's fields now plots its
// envelope from the cut-off up to the cut-off + 1, drawn where the points
// lie: 0 at the cut-off, then a (sigma + d)^b + c, which at sample i is
// a (i / 50)^b + c. In a t/m2 model (top stress 100) a = b = c = 1e9 with
// d = -1e9 overflows above the cut-off and is refused with the message.
TEST_F(InputDataPropertyPageTest, APowerCurveWhoseCutOffLiesAboveTheTopPlotsUpwardFromIt) {
  const struct {
    const char* name;
    double a, b, c, d;
  } rows[] = {
      {"a_b_c_1e9_d_minus_1e9", 1e9, 1e9, 1e9, -1e9},
      {"a_b_c_1e9_d_minus_5", 1e9, 1e9, 1e9, -5.0},
      {"square_root_from_5", 2.0, 0.5, 0.1, -5.0},
  };
  const auto type_curve = [this](double a, double b, double c, double d) {
    ChooseModel("Power Curve");
    for (const auto& [id, value] : {std::pair{16511, a}, std::pair{16513, b}, std::pair{16515, c}, std::pair{16039, d}})
      Type(id, QString::number(value, 'g', 15));
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    type_curve(row.a, row.b, row.c, row.d);
    Plot([&row](CPlotFunctionDialog& plot) {
      EXPECT_EQ(qobject_cast<QLabel*>(FindControl(&plot, 16368))->text(), "Power Curve Strength Function");
      const CGraphPointArray& points = plot.GetPoints();
      ASSERT_EQ(points.size(), 51u);
      EXPECT_EQ(points.front().x, -row.d);
      EXPECT_EQ(points.front().y, 0.0);
      EXPECT_NEAR(points.back().x, -row.d + 1.0, 1e-12 * -row.d);
      for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_GT(points[i].x, points[i - 1].x) << i;
        const double tau = row.a * std::pow(static_cast<double>(i) / 50.0, row.b) + row.c;
        EXPECT_NEAR(points[i].y, tau, 1e-9 * std::max(1.0, tau)) << i;
      }
      const QImage chart = GrabPicture(*plot.GetChart(), std::string("plot_function_power_curve_") + row.name + ".png");
      const SChartLayout& layout = plot.GetChart()->Chart().Layout();
      // The first point lies on the corner of the axes, which are drawn over it.
      for (const std::size_t i : {1, 10, 25, 40, 50}) {
        EXPECT_TRUE(AnyPixelNear(chart, {layout.ToPixelX(points[i].x), layout.ToPixelY(points[i].y)}, 1, IsRedPixel))
            << i;
      }
      // The curve rises well clear of the zero line.
      EXPECT_LT(layout.ToPixelY(points.back().y), layout.ToPixelY(0.0) - 50.0);
    });
  }

  rollup->GetCancelButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  document->GetContent().project_settings.SetUnitSystem(kUnitsMetricTonnes, false);
  document->ResetMaxFaceRatio();
  rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointPropertiesPage);
  ASSERT_NE(rollup, nullptr);
  type_curve(1e9, 1e9, 1e9, -1e9);
  const std::size_t before = prompts.MessageTexts().size();
  const auto charts = runner.titles().size();
  QTest::mouseClick(Button(16814), Qt::LeftButton);
  EXPECT_EQ(runner.titles().size(), charts) << "no chart";
  ASSERT_EQ(prompts.MessageTexts().size(), before + 1);
  EXPECT_EQ(prompts.MessageTexts().back(),
            "The Power Curve Strength Function cannot be plotted for these values: they give no finite stresses.");
}

// The last analysis' largest face stress, recorded when the roll-up opens,
// sets the plot's upper end at twice its value: 0.35 MPa gives 0.7 MPa.
TEST_F(InputDataPropertyPageTest, PlotReachesTwiceTheLargestFaceStress) {
  rollup->GetCancelButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  document->ResetMaxFaceRatio();
  document->UpdateMaxFaceRatio(0.35);
  rollup = OpenInputDataRollupOn(*main, CInputDataRollup::kJointPropertiesPage);
  ASSERT_NE(rollup, nullptr);
  Plot([](CPlotFunctionDialog& plot) {
    ASSERT_EQ(plot.GetPoints().size(), 51u);
    EXPECT_NEAR(plot.GetPoints().back().x, 0.7, 1e-6);
    // Mohr-Coulomb, cohesion 0.1, friction 35: 0.1 + 0.7 tan 35 = 0.1 + 0.7 x 0.70020754.
    EXPECT_NEAR(plot.GetPoints().back().y, 0.590145, 1e-5);
  });
}

// Closed on the Joint Properties page, the roll-up opens there again with
// the selected property's fields and units, and a Ctrl+click on the selected
// row (which would leave no row selected) keeps it.
TEST_F(InputDataPropertyPageTest, OpensAgainOnThePageWithTheSelectedRowKept) {
  AddProperties(CAddPropertyDialog::kAddDefaults, "1");
  ClickRow(1);
  Type(16518, "31");
  rollup->GetOkButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(document->GetInputDataPage(), CInputDataRollup::kJointPropertiesPage);
  ASSERT_TRUE(main->RouteCommand(kIdInputData));
  QCoreApplication::processEvents();
  rollup = dynamic_cast<CInputDataRollup*>(main->GetRollup(CMainFrame::kInputDataRollup));
  ASSERT_NE(rollup, nullptr);
  list = rollup->GetPropertyList();
  EXPECT_EQ(rollup->GetCurrentPage(), CInputDataRollup::kJointPropertiesPage);
  EXPECT_EQ(Names(), (QStringList{"Joint Properties 1", "Joint Properties 2"}));
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(Edit(16518)->text(), "35");
  EXPECT_EQ(UnitOf(16521), "MPa");
  ClickRow(1);
  EXPECT_EQ(Edit(16518)->text(), "31");
  const QRect rect = list->visualItemRect(list->topLevelItem(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

}  // namespace
