#include <memory>
#include <string>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/shotcrete_properties_command.h"
#include "dialogs/shotcrete_properties_dialog.h"
#include "document/model_text_rules.h"
#include "model/end_support_entities.h"
#include "model/shotcrete_layers_entity.h"
#include "tests/document/scoped_file_cap.h"
#include "tests/dialogs/support_dialog_fixture.h"
#include "tests/dialogs/windows_1252_names.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/flat_button.h"
#include "widgets/shotcrete_property_grid.h"

namespace {

using teskra::platform::MessageAnswer;

CShotcretePropertiesDialog& AsShotcrete(QDialog& dialog) { return dynamic_cast<CShotcretePropertiesDialog&>(dialog); }

QStringList Column(const CShotcretePropertyGrid& grid, int col) {
  QStringList texts;
  for (int row = 1; row < grid.GetRowCount(); ++row) texts.append(grid.GetItemText(row, col));
  return texts;
}

// Properties "P1" .. "Pn" of the metric MPa system.
CShotcretePropertyList NamedProperties(int count) {
  CShotcretePropertyList properties;
  properties.SetSize(0);
  for (int i = 0; i < count; ++i) {
    CShotcreteProperty property(i, kUnitsMetricMPa);
    property.SetName("P" + std::to_string(i + 1));
    properties.Add(property);
  }
  return properties;
}

std::vector<std::string> Names(const CShotcretePropertyList& properties) {
  std::vector<std::string> names;
  for (int i = 0; i < properties.GetSize(); ++i) names.push_back(properties.GetProperty(i)->GetName());
  return names;
}

class ShotcretePropertiesDialog : public SupportDialogTest {
 protected:
  // Five properties, the fourth used by a layer (its own index 3 in the
  // table of old indices).
  void Run(const std::function<void(CShotcretePropertiesDialog&)>& steps, bool accepted) {
    runner.Then([&](QDialog& shown) {
      CShotcretePropertiesDialog& dialog = AsShotcrete(shown);
      ASSERT_TRUE(MakeActive(dialog));
      steps(dialog);
    });
    CShotcretePropertiesDialog dialog(kUnitsMetricMPa);
    dialog.SetProperties(NamedProperties(property_count));
    PropertyIndexTable indices(static_cast<std::size_t>(property_count), -1);
    indices[3] = 3;
    dialog.SetOldIndices(indices);
    dialog.SetRowToSelect(row_to_select);
    EXPECT_EQ(RunModal(dialog) == QDialog::Accepted, accepted);
    properties = dialog.GetProperties();
    old_indices = dialog.GetOldIndices();
  }
  int row_to_select = -1;
  int property_count = 5;
  CShotcretePropertyList properties;
  PropertyIndexTable old_indices;
};

// Rows 2 and 3 of 5 deleted: the rest are numbered 1 to 3 and OK hands back
// the three properties with their old indices, the used one still 3.
TEST_F(ShotcretePropertiesDialog, DeletedRowsGoWithTheirIndicesAndTheRestAreRenumbered) {
  Run(
      [&](CShotcretePropertiesDialog& dialog) {
        CShotcretePropertyGrid& grid = *dialog.Grid();
        EXPECT_EQ(dialog.windowTitle(), "Shotcrete Properties");
        EXPECT_EQ(Column(grid, 0), (QStringList{"1", "2", "3", "4", "5"}));
        EXPECT_FALSE(dialog.DeleteButton()->isEnabled()) << "no whole row selected";
        ClickRowNumber(grid, 2);
        ClickRowNumber(grid, 3, Qt::ShiftModifier);
        EXPECT_TRUE(dialog.DeleteButton()->isEnabled());
        QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
        EXPECT_EQ(Column(grid, 0), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(Column(grid, 1), (QStringList{"P1", "P4", "P5"}));
        EXPECT_FALSE(dialog.DeleteButton()->isEnabled());
        const QImage picture = GrabPicture(dialog, "shotcrete_properties_dialog.png");
        // The third row's colour cell shows P5's lavender.
        const QRect cell = grid.visualRect(grid.model()->index(2, CShotcretePropertyGrid::kColourColumn - 1));
        const QPoint centre = grid.viewport()->mapTo(&dialog, cell.center());
        EXPECT_EQ(picture.pixelColor(centre), QColor(230, 230, 250));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      },
      true);
  EXPECT_EQ(Names(properties), (std::vector<std::string>{"P1", "P4", "P5"}));
  EXPECT_EQ(old_indices, (PropertyIndexTable{-1, 3, -1}));
  EXPECT_TRUE(Messages().empty());
}

// A selection holding one used row deletes none of its rows, the free ones
// neither, and says why on that row.
TEST_F(ShotcretePropertiesDialog, ASelectionWithAUsedRowDeletesNothing) {
  host.prompts.AnswerMessage(MessageAnswer::Ok);
  Run(
      [&](CShotcretePropertiesDialog& dialog) {
        CShotcretePropertyGrid& grid = *dialog.Grid();
        ClickRowNumber(grid, 3);
        ClickRowNumber(grid, 5, Qt::ShiftModifier);
        QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
        EXPECT_EQ(Messages(), std::vector<std::string>{"This property is currently used by shotcrete support layer"});
        EXPECT_EQ(Column(grid, 1), (QStringList{"P1", "P2", "P3", "P4", "P5"}));
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
      },
      false);
}

// "Add" appends a default property named after its row, used by nothing;
// the creator's row is selected first.
TEST_F(ShotcretePropertiesDialog, AddAppendsAFreeRowNamedAfterItsNumber) {
  row_to_select = 3;
  Run(
      [&](CShotcretePropertiesDialog& dialog) {
        EXPECT_EQ(dialog.Grid()->GetFocusCell().row, 4) << "the property to show first";
        QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.Grid()->GetItemText(6, 1), "Shotcrete Property 6");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      },
      true);
  EXPECT_EQ(properties.GetSize(), 6);
  EXPECT_EQ(old_indices, (PropertyIndexTable{-1, -1, -1, 3, -1, -1}));
  EXPECT_DOUBLE_EQ(properties.GetProperty(5)->GetShearStrength(), CShotcreteProperty(5, kUnitsMetricMPa).GetShearStrength());
}

// The list stops at 2000 properties: the 2000th row is added, the next Add
// says the list is full and adds nothing.
TEST_F(ShotcretePropertiesDialog, AddStopsAtTheListsLimit) {
  property_count = 1999;
  host.prompts.AnswerMessage(MessageAnswer::Ok);
  Run(
      [&](CShotcretePropertiesDialog& dialog) {
        QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
        EXPECT_TRUE(Messages().empty());
        QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"The list holds 2000 of 2000 shotcrete properties; the list is full."});
        EXPECT_EQ(dialog.Grid()->GetRowCount() - 1, 2000);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      },
      true);
  EXPECT_EQ(properties.GetSize(), 2000);
}

// Two rows named alike are refused at the second, and the list is not
// handed back.
TEST_F(ShotcretePropertiesDialog, NamesMustBeUnique) {
  host.prompts.AnswerMessage(MessageAnswer::Ok);
  Run(
      [&](CShotcretePropertiesDialog& dialog) {
        TypeCell(*dialog.Grid(), 3, CShotcretePropertyGrid::kNameColumn, "P1");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Names must be unique"});
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
      },
      false);
  EXPECT_EQ(Names(properties), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
}

// -- On the document

class ShotcretePropertiesCommand : public SupportDialogTest {
 protected:
  void SetUp() override {
    SupportDialogTest::SetUp();
    Open("tunnel_horseshoe_rock_bolts.tkx");
  }
  const CShotcretePropertyList& Properties() const { return document->GetContent().shotcrete_properties; }
  std::string LayerPropertyName() const {
    const int index = document->GetShotcreteLayers()->GetLayerProperty(0);
    const CShotcreteProperty* property = Properties().GetProperty(index);
    return property != nullptr ? property->GetName() : std::string();
  }
};

// OK on the list as it was is no step at all.
TEST_F(ShotcretePropertiesCommand, OkWithoutAChangeRecordsNothing) {
  const std::vector<std::string> before = UndoList();
  const int ended = host.ended_commands;
  const bool modified = document->IsModified();
  runner.Then([](QDialog& shown) {
    CShotcretePropertiesDialog& dialog = AsShotcrete(shown);
    EXPECT_EQ(dialog.Grid()->GetRowCount() - 1, 1);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_FALSE(EditShotcreteProperties(*document, nullptr));
  EXPECT_EQ(UndoList(), before);
  EXPECT_EQ(document->IsModified(), modified);
  EXPECT_EQ(host.ended_commands, ended + 1) << "the command under way ends first";
}

// Each value of a property takes the largest value the model reader takes
// and refuses the next one up with the range message at OK; OK then commits
// them, and the model saved with them opens again without a warning and
// with every value as typed.
TEST_F(ShotcretePropertiesCommand, EachValueTakesTheReadersLargestValueAndTheModelOpensAgainUnchanged) {
  const struct {
    int col;
    const char* message;
    double (CShotcreteProperty::*stored)() const;
  } rows[] = {
      {3, "Shear Strength is out of range. The valid value range is [0,1e9].", &CShotcreteProperty::GetShearStrength},
      {4, "Unit Weight is out of range. The valid value range is [0,1e9].", &CShotcreteProperty::GetUnitWeight},
      {5, "Thickness is out of range. The valid value range is [0,1e9].", &CShotcreteProperty::GetThickness},
  };
  runner.Then([&](QDialog& shown) {
    CShotcretePropertiesDialog& dialog = AsShotcrete(shown);
    ASSERT_TRUE(MakeActive(dialog));
    for (const auto& row : rows) {
      SCOPED_TRACE(row.message);
      const std::size_t messages = Messages().size();
      // The next double above 1e9, in the shortest digits that give it.
      TypeCell(*dialog.Grid(), 1, row.col, "1000000000.0000001");
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      EXPECT_TRUE(dialog.isVisible());
      ASSERT_EQ(Messages().size(), messages + 1);
      EXPECT_EQ(Messages().back(), row.message);
      TypeCell(*dialog.Grid(), 1, row.col, "1e9");
    }
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
  });
  ASSERT_TRUE(EditShotcreteProperties(*document, nullptr));
  const std::unique_ptr<CTeskraDoc> reopened = SaveAndReopen(*document);
  ASSERT_NE(reopened, nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ((Properties().GetProperty(0)->*row.stored)(), 1e9);
    EXPECT_EQ((reopened->GetContent().shotcrete_properties.GetProperty(0)->*row.stored)(), 1e9);
  }
}

// A name that would make the model larger than a model file may hold (the
// cap set just above the model) is refused at OK with the size the save
// names: the dialog stays open with the name, and the model keeps its list.
// The old name back, OK closes the dialog.
TEST_F(ShotcretePropertiesCommand, ANameThatWouldPassTheFileCapIsRefusedAtOkAndTheDialogStaysOpen) {
  constexpr int kName = CShotcretePropertyGrid::kNameColumn;
  const std::string old_name = Properties().GetProperty(0)->GetName();
  const std::string model = document->GetModelText();
  const std::vector<std::string> steps = UndoList();
  const ScopedFileCap cap(document->GetSnapshotText().size() + 1000);
  runner.Then([&](QDialog& shown) {
    CShotcretePropertiesDialog& dialog = AsShotcrete(shown);
    ASSERT_TRUE(MakeActive(dialog));
    const std::size_t messages = Messages().size();
    dialog.Grid()->SetItemText(1, kName, QString(kMaxModelTextLength, QChar('n')));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(Messages().size(), messages + 1);
    EXPECT_EQ(Messages().back().rfind("The change was not made: the model's file would be ", 0), 0u)
        << Messages().back();
    EXPECT_EQ(dialog.Grid()->GetItemText(1, kName).size(), kMaxModelTextLength);
    EXPECT_EQ(document->GetModelText(), model);
    dialog.Grid()->SetItemText(1, kName, QString::fromStdString(old_name));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_FALSE(EditShotcreteProperties(*document, nullptr)) << "the list as it was is no change";
  EXPECT_EQ(document->GetModelText(), model);
  EXPECT_EQ(UndoList(), steps);
}

// A name typed into the table with a character the model file's single-byte
// text lacks is refused at OK on its cell: the dialog stays with the name and
// the thickness typed beside it; the old name typed again commits the
// thickness, the layer still on its property. A name of the code page's
// letters and signs is taken with the thickness. A name read from the model
// file stays through OK.
TEST_F(ShotcretePropertiesCommand, ATypedNameWithACharacterTheFileTextLacksIsRefusedAndTheRowKept) {
  constexpr int kName = CShotcretePropertyGrid::kNameColumn;
  constexpr int kThickness = CShotcretePropertyGrid::kThicknessColumn;
  double thickness = 10.0;
  const auto edit = [&](CTeskraDoc& model, const TypedName& row) {
    host.prompts = teskra::platform::RecordingPrompts{};
    host.prompts.AnswerMessage(MessageAnswer::Ok);
    const CShotcretePropertyList& properties = model.GetContent().shotcrete_properties;
    const std::string old_name = properties.GetProperty(0)->GetName();
    const std::size_t steps = model.GetUndoManager().GetActionList(true).size();
    thickness += 1.5;
    const QString thickness_text = QString::number(thickness);
    runner.Then([&](QDialog& shown) {
      CShotcretePropertiesDialog& dialog = AsShotcrete(shown);
      ASSERT_TRUE(MakeActive(dialog));
      CShotcretePropertyGrid& grid = *dialog.Grid();
      TypeCell(grid, 1, kThickness, thickness_text);
      if (row.typed != nullptr) TypeCell(grid, 1, kName, QString::fromUtf8(row.typed));
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      if (row.lacking == nullptr) return;
      EXPECT_EQ(Messages(), std::vector<std::string>{NameRefusal(row.lacking)});
      ASSERT_TRUE(dialog.isVisible());
      EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, kName}));
      EXPECT_EQ(grid.GetItemText(1, kName).toStdString(), row.typed);
      EXPECT_EQ(grid.GetItemText(1, kThickness), thickness_text);
      TypeCell(grid, 1, kName, QString::fromStdString(old_name));
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(EditShotcreteProperties(model, nullptr));
    EXPECT_TRUE(runner.AllStepsUsed());
    ASSERT_EQ(properties.GetSize(), 1);
    const std::string kept = row.typed == nullptr || row.lacking != nullptr ? old_name : row.typed;
    EXPECT_EQ(properties.GetProperty(0)->GetName(), kept);
    EXPECT_EQ(properties.GetProperty(0)->GetThickness(), thickness);
    EXPECT_EQ(properties.GetProperty(model.GetShotcreteLayers()->GetLayerProperty(0))->GetName(), kept)
        << "the layer stays on its property";
    EXPECT_EQ(model.GetUndoManager().GetActionList(true).size(), steps + 1);
    EXPECT_EQ(model.GetUndoManager().GetActionName(true), "Shotcrete Properties");
    if (row.lacking == nullptr) {
      EXPECT_TRUE(Messages().empty());
    }
  };
  for (const TypedName& row : kTypedNames) {
    SCOPED_TRACE(row.case_name);
    edit(*document, row);
  }

  SCOPED_TRACE("a name read from the model file, not typed");
  const std::string file_name = "\xCF\x83" "c wet mix";
  document->GetContent().shotcrete_properties.GetProperty(0)->SetName(file_name);
  const std::unique_ptr<CTeskraDoc> reopened = SaveAndReopen(*document);
  ASSERT_NE(reopened, nullptr);
  ASSERT_EQ(reopened->GetContent().shotcrete_properties.GetProperty(0)->GetName(), file_name);
  edit(*reopened, {"the file's name", nullptr, nullptr});
  EXPECT_EQ(reopened->GetContent().shotcrete_properties.GetProperty(0)->GetName(), file_name);
}

// The horseshoe model's layer uses its only property. With a spare property
// put before it (the layer follows to index 1), deleting the spare in the
// dialog brings the layer back to index 0, on the same property by name,
// in one "Shotcrete Properties" step; the end layers follow the same table.
TEST_F(ShotcretePropertiesCommand, DeletingAnUnusedPropertyBeforeTheUsedOneKeepsTheLayerOnIt) {
  ASSERT_EQ(document->GetShotcreteLayers()->GetLayerProperty(0), 0);
  document->GetEndShotcrete()->AddLayer(0);
  CShotcretePropertyList spare_first = NamedProperties(1);
  spare_first.GetProperty(0)->SetName("Spare");
  spare_first.Add(*Properties().GetProperty(0));
  ASSERT_TRUE(document->CommitShotcreteProperties(spare_first, {-1, 0}));
  ASSERT_EQ(document->GetShotcreteLayers()->GetLayerProperty(0), 1);
  ASSERT_EQ(LayerPropertyName(), "Shotcrete Property 1");
  const std::size_t steps = UndoList().size();

  document->GetSupportDefaults().current_shotcrete_property = 1;
  runner.Then([](QDialog& shown) {
    CShotcretePropertiesDialog& dialog = AsShotcrete(shown);
    ASSERT_TRUE(MakeActive(dialog));
    ClickRowNumber(*dialog.Grid(), 1);
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(EditShotcreteProperties(*document, nullptr));
  EXPECT_EQ(Properties().GetSize(), 1);
  EXPECT_EQ(document->GetShotcreteLayers()->GetLayerProperty(0), 0);
  EXPECT_EQ(LayerPropertyName(), "Shotcrete Property 1");
  EXPECT_EQ(document->GetEndShotcrete()->GetLayerProperty(0), 0);
  EXPECT_EQ(document->GetSupportDefaults().current_shotcrete_property, -1);
  EXPECT_EQ(UndoList().size(), steps + 1);
  EXPECT_EQ(UndoTop(), "Shotcrete Properties");
}

}  // namespace
