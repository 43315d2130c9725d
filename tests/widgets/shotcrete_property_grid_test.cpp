/*
 * Drives a live shotcrete property grid through simulated clicks, key presses and direct calls,
 * then checks what its cells show, what is read back and which messages are told. Each test builds
 * its own fixture, which fills the grid with the same three properties and stands in for prompts,
 * clipboard and modal dialogs with recording or scripted ones. Grid row 0 holds the headings, so
 * property i sits in row i + 1, while the usage list runs parallel to the properties from 0. Edits
 * go into cells first and reach a property list through GetProperties, which reports success.
 */
#include <QApplication>
#include <QColorDialog>
#include <QTest>

#include <gtest/gtest.h>

#include "foundation/units/unit_system.h"
#include "model/shotcrete_property_list.h"
#include "platform/recording_clipboard.h"
#include "platform/recording_prompts.h"
#include "platform_qt/qt_colour.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/colour_cell_popup.h"
#include "widgets/dialog_environment.h"
#include "widgets/scripted_modal_runner.h"
#include "widgets/shotcrete_property_grid.h"

namespace {

using teskra::platform::RecordingPrompts;

// The colour a property has until one is set: properties 1 and 3 keep it here, and so does a newly
// added one.
const COLORREF kLavender = CShotcreteProperty::kDefaultColour;
// Differs from the default, so a test can tell whether a colour moved along with its row.
const COLORREF kOlive = MakeColour(128, 128, 0);

// Three shotcrete properties of the metric MPa system; the second is used by
// a layer.
CShotcretePropertyList ThreeProperties() {
  CShotcretePropertyList properties;
  // Emptied first, so that the list ends with exactly the three added below, whatever a fresh list
  // holds.
  properties.SetSize(0);
  for (int i = 0; i < 3; ++i) {
    CShotcreteProperty property(i, kUnitsMetricMPa);
    // 5, 10 and 15: distinct values, so a mixed-up row would show. Row 2 must read "10".
    property.SetThickness(5.0 * (i + 1));
    if (i == 1) property.SetColour(kOlive);
    properties.Add(property);
  }
  return properties;
}

// A grid that is filled, shown and ready for input as soon as it is constructed. The environment
// is given the recording prompts and the scripted runner, so messages and dialogs can be checked
// without a user.
struct ShownShotcreteGrid {
  ShownShotcreteGrid() : environment(&prompts, runner.AsRunner()) {
    grid.resize(640, 200);
    grid.SetUnitSystem(&units);
    grid.SetClipboard(&clipboard);
    grid.InitColumns();
    // One usage entry per property: -1 means that no layer uses it, and 0 marks the second as
    // used.
    grid.FillProperties(ThreeProperties(), {-1, 0, -1});
    MakeActive(grid);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
  }

  // The name column from top to bottom, without the heading row.
  QStringList Names() const {
    QStringList names;
    for (int row = 1; row < grid.GetRowCount(); ++row) names.append(grid.GetItemText(row, 1));
    return names;
  }

  // Opens the colour cell of a row with a click, as the user does.
  CColourCellPopup* OpenColour(int row) {
    // The popup may be absent after the click. The caller gets null then and must assert on it
    // before use.
    ClickCell(grid, row, CShotcretePropertyGrid::kColourColumn);
    CColourCellPopup* popup = grid.ColourPopup();
    if (popup != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(popup));
    }
    return popup;
  }

  // The order of the members matters: the environment takes the addresses of prompts and runner,
  // so they must be constructed before it. The grid comes last and is therefore destroyed first,
  // while the unit system and clipboard it was given still exist.
  CUnitSystem units{kUnitsMetricMPa};
  RecordingPrompts prompts;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment;
  CRecordingClipboard clipboard;
  CShotcretePropertyGrid grid;
};

TEST(ShotcretePropertyGrid, ShowsThePropertiesUnderHeadingsWithTheirUnits) {
  ShownShotcreteGrid shown;
  CShotcretePropertyGrid& grid = shown.grid;
  const QStringList headings = {"Number", "Name ", "Color", "Shear Strength (MPa)", "Unit Weight (MN/m3)",
                                "Thickness (cm)"};
  for (int col = 0; col < 6; ++col) EXPECT_EQ(grid.GetItemText(0, col), headings[col]);
  EXPECT_EQ(shown.Names(), QStringList({"Shotcrete Property 1", "Shotcrete Property 2", "Shotcrete Property 3"}));
  EXPECT_EQ(grid.GetItemText(2, 3), "2");
  EXPECT_EQ(grid.GetItemText(2, 4), "0.026");
  EXPECT_EQ(grid.GetItemText(2, 5), "10");
  EXPECT_EQ(grid.GetItemText(2, 2), "") << "the colour cell holds no text";
  EXPECT_EQ(grid.GetItemBkColour(2, 2), ToQColor(kOlive));

  CShotcretePropertyList properties;
  std::vector<int> usage;
  // Both arguments are outputs, and the list needs no preparation: it ends with the grid's three
  // properties. The last argument says whether a bad cell is told to the user.
  ASSERT_TRUE(grid.GetProperties(properties, usage, true));
  ASSERT_EQ(properties.GetSize(), 3);
  EXPECT_TRUE(properties.IsEqual(ThreeProperties())) << "read back unchanged";
  EXPECT_EQ(usage, (std::vector<int>{-1, 0, -1}));

  // Takes a property index from 0, not a grid row: index 1 lands on row 2, column 1.
  grid.SelectPropertyRow(1);
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 1})) << "the name of the second property";
  EXPECT_TRUE(grid.IsCellSelected(2, 1));
  grid.SelectPropertyRow(3);
  EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 1})) << "no property 4: nothing moves";

  grid.AddProperty();
  // The heading row and four properties.
  ASSERT_EQ(grid.GetRowCount(), 5);
  EXPECT_EQ(grid.GetItemText(4, 0), "4");
  EXPECT_EQ(grid.GetItemText(4, 1), "Shotcrete Property 4");
  EXPECT_EQ(grid.GetCellColour(4), kLavender);
  ASSERT_TRUE(grid.GetProperties(properties, usage, true));
  EXPECT_EQ(usage, (std::vector<int>{-1, 0, -1, -1})) << "a new property is used by no layer";
}

// Names are trimmed before they are compared; the first bad cell of a
// row is told, on the cell for names, in a box of its own for values.
TEST(ShotcretePropertyGrid, NamesMustBeGivenAndUniqueAndValuesInRange) {
  // One bad edit and the message it must give. With on_cell set, the focus must also end on the
  // edited cell; for the range messages the focus is not checked.
  struct Row {
    const char* name;
    int row;
    int col;
    const char* text;
    const char* message;
    bool on_cell;
  };
  const Row rows[] = {
      {"a trailing blank", 3, 1, "Shotcrete Property 2 ", "Names must be unique", true},
      {"leading blanks", 3, 1, "  Shotcrete Property 1", "Names must be unique", true},
      {"only blanks", 2, 1, "   ", "Please enter name", true},
      {"a negative strength", 1, 3, "-1", "Shear Strength is out of range. The valid value range is [0,1e9].", false},
      {"a negative unit weight", 1, 4, "-0.1", "Unit Weight is out of range. The valid value range is [0,1e9].", false},
      {"a negative thickness", 3, 5, "-5", "Thickness is out of range. The valid value range is [0,1e9].", false},
      {"a thickness beyond 1e9", 3, 5, "1000000001", "Thickness is out of range. The valid value range is [0,1e9].", false},
      {"no number", 2, 5, "ten", "Please, enter a numerical value", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShownShotcreteGrid shown;
    shown.grid.SetItemText(row.row, row.col, row.text);
    CShotcretePropertyList properties = ThreeProperties();
    // Markers that no successful read would leave: if a failed GetProperties wrote to its outputs,
    // "kept" or the 7 would be lost.
    properties.GetProperty(0)->SetName("kept");
    std::vector<int> usage = {7};
    // The silent call comes first, so that the empty record proves it told nothing. The second
    // call must then add exactly one message.
    EXPECT_FALSE(shown.grid.GetProperties(properties, usage, false));
    EXPECT_TRUE(shown.prompts.records().empty());
    EXPECT_FALSE(shown.grid.GetProperties(properties, usage, true));
    EXPECT_EQ(shown.prompts.MessageTexts(), std::vector<std::string>{row.message});
    if (row.on_cell) {
      EXPECT_EQ(shown.grid.GetFocusCell(), (CCellID{row.row, row.col}));
    }
    EXPECT_EQ(properties.GetProperty(0)->GetName(), "kept");
    EXPECT_EQ(usage, std::vector<int>{7});
    // Lets pending events run while this case's grid still exists, before the next case builds
    // another.
    QApplication::processEvents();
  }

  ShownShotcreteGrid trimmed;
  trimmed.grid.SetItemText(1, 1, "  Wet mix ");
  CShotcretePropertyList properties;
  std::vector<int> usage;
  ASSERT_TRUE(trimmed.grid.GetProperties(properties, usage, true));
  EXPECT_EQ(properties.GetProperty(0)->GetName(), "Wet mix");
}

// A property used by a layer keeps every selected row, even those no layer
// uses; one property always stays.
TEST(ShotcretePropertyGrid, DeletesOnlyWholeRowsNoLayerUses) {
  // Rows are clicked by grid row, so {1, 3} picks the first and third properties. A null message
  // means that nothing may be told.
  struct Row {
    const char* name;
    std::vector<int> clicked;
    bool deletes;
    const char* message;
    QStringList names_after;
    std::vector<int> usage_after;
  };
  const QStringList all = {"Shotcrete Property 1", "Shotcrete Property 2", "Shotcrete Property 3"};
  const Row rows[] = {
      {"no row", {}, false, "Select a row by clicking on a number in the Layer column", all, {-1, 0, -1}},
      {"a used row among unused ones", {1, 2}, false, "This property is currently used by shotcrete support layer",
       all, {-1, 0, -1}},
      {"every row", {1, 2, 3}, false, "Cannot delete selected row because at least one shotcrete property must exist",
       all, {-1, 0, -1}},
      {"two unused rows", {1, 3}, true, nullptr, {"Shotcrete Property 2"}, {0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShownShotcreteGrid shown;
    // Control adds each row to the selection, where a plain click would be expected to replace it.
    for (int clicked : row.clicked) ClickRowNumber(shown.grid, clicked, Qt::ControlModifier);
    // Asking whether deletion is possible must stay silent: a message here would make two in the
    // list compared below.
    EXPECT_EQ(shown.grid.CanDeleteSelectedProperties(), row.deletes);
    EXPECT_EQ(shown.grid.DeleteSelectedProperties(), row.deletes);
    EXPECT_EQ(shown.prompts.MessageTexts(),
              row.message != nullptr ? std::vector<std::string>{row.message} : std::vector<std::string>{});
    EXPECT_EQ(shown.Names(), row.names_after);
    CShotcretePropertyList properties;
    std::vector<int> usage;
    ASSERT_TRUE(shown.grid.GetProperties(properties, usage, false));
    EXPECT_EQ(usage, row.usage_after);
    if (row.deletes) {
      EXPECT_EQ(shown.grid.GetItemText(1, 0), "1") << "numbered again";
      // Property 2 was the olive one. With rows 1 and 3 gone it is at index 0, and a colour left
      // behind by position would show as lavender.
      EXPECT_EQ(properties.GetProperty(0)->GetColour(), kOlive) << "the colour went with its row";
    }
    QApplication::processEvents();
  }
}

// Follows the three ways out of the popup: Escape, a palette box, and the custom entry that opens
// the colour dialog. The final read checks that the picks reach the properties and not just the
// cells.
TEST(ShotcretePropertyGrid, AColourCellPreviewsThePaletteAndKeepsThePick) {
  ShownShotcreteGrid shown;
  CShotcretePropertyGrid& grid = shown.grid;
  CColourCellPopup* popup = shown.OpenColour(1);
  ASSERT_NE(popup, nullptr) << "a click opens the colour cell";
  EXPECT_TRUE(popup->DefaultRect().isEmpty()) << "no default entry";
  QTest::keyClick(popup, Qt::Key_Down);
  // The highlight indexes the palette below, so a negative value must stop the test here.
  ASSERT_GE(popup->Highlight(), 0);
  const COLORREF previewed = CColourPopup::Palette()[static_cast<std::size_t>(popup->Highlight())].colour;
  // Without this difference the preview check would also pass on a cell that never changed.
  EXPECT_NE(previewed, kLavender);
  EXPECT_EQ(grid.GetCellColour(1), previewed) << "the cell previews the colour under the highlight";
  QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_EQ(grid.GetCellColour(1), kLavender) << "a cancel keeps the cell's colour";
  QApplication::processEvents();

  popup = shown.OpenColour(1);
  ASSERT_NE(popup, nullptr);
  // Palette box 16 is the pure red one, as the colour checked after the click shows.
  const QPoint red = popup->BoxRect(16).center();
  QTest::mouseMove(popup, red);
  QTest::mouseClick(popup, Qt::LeftButton, {}, red);
  EXPECT_EQ(grid.GetCellColour(1), MakeColour(255, 0, 0));
  EXPECT_EQ(grid.ColourPopup(), nullptr);
  QApplication::processEvents();

  // The step must be queued before the click on the custom entry, since the dialog opens during
  // that click. The cast to a reference throws if some other kind of dialog comes up.
  shown.runner.Then([](QDialog& dialog) {
    auto& colours = dynamic_cast<QColorDialog&>(dialog);
    EXPECT_EQ(colours.currentColor(), QColor(128, 128, 0)) << "the dialog opens on the cell's colour";
    colours.setCurrentColor(QColor(12, 200, 77));
    colours.accept();
  });
  popup = shown.OpenColour(2);
  ASSERT_NE(popup, nullptr);
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->CustomRect().center());
  EXPECT_EQ(grid.GetCellColour(2), MakeColour(12, 200, 77));
  // Fails if the custom entry never opened a dialog, as the queued step would be left over.
  EXPECT_TRUE(shown.runner.AllStepsUsed());

  CShotcretePropertyList properties;
  std::vector<int> usage;
  ASSERT_TRUE(grid.GetProperties(properties, usage, true));
  EXPECT_EQ(properties.GetProperty(0)->GetColour(), MakeColour(255, 0, 0));
  EXPECT_EQ(properties.GetProperty(1)->GetColour(), MakeColour(12, 200, 77));
}

// Only Space opens a colour cell from the keyboard; typing never puts text
// into it. A selected row still shows its colour.
TEST(ShotcretePropertyGrid, ColourCellsOpenBySpaceAndShowTheirColourWhenSelected) {
  ShownShotcreteGrid shown;
  CShotcretePropertyGrid& grid = shown.grid;
  grid.setFocus();
  // Selection and focus are set separately; the keys that follow are meant for the colour cell of
  // property 2.
  grid.SetSelectedRange({2, 2, 2, 2});
  grid.SetFocusCell(2, 2);
  QTest::keyClick(&grid, Qt::Key_A);
  QApplication::processEvents();
  EXPECT_EQ(grid.ColourPopup(), nullptr);
  EXPECT_EQ(grid.GetItemText(2, 2), "");
  QTest::keyClick(&grid, Qt::Key_Space);
  ASSERT_NE(grid.ColourPopup(), nullptr);
  QTest::keyClick(grid.ColourPopup(), Qt::Key_Escape);
  QApplication::processEvents();

  ClickRowNumber(grid, 2);
  ASSERT_EQ(grid.GetSelectedRows(), std::vector<int>{2});
  const QImage picture = GrabPicture(grid, "shotcrete_grid_selected_row.png");
  // The model counts neither the heading row nor the number column, so its index (1, 1) is grid
  // cell (2, 2), the olive one.
  const QRect cell = grid.visualRect(grid.model()->index(1, 1));
  // visualRect is relative to the viewport but the picture covers the whole grid, so the point has
  // to be mapped or it would miss the cell by the size of the headers.
  const QPoint middle = grid.viewport()->mapTo(&grid, cell.center());
  EXPECT_EQ(picture.pixelColor(middle), ToQColor(kOlive)) << "the colour shows through the selection";
}

// A refused paste alone could mean that pasting never works, so the second half pastes into the
// value columns and expects it to succeed.
TEST(ShotcretePropertyGrid, NoPasteIntoNamesOrColours) {
  ShownShotcreteGrid shown;
  CShotcretePropertyGrid& grid = shown.grid;
  shown.clipboard.SetText("Mix", "");
  for (int col : {1, 2}) {
    grid.SetSelectedRange({1, col, 1, col});
    grid.SetFocusCell(1, col);
    grid.OnEditPaste();
  }
  EXPECT_EQ(grid.GetItemText(1, 1), "Shotcrete Property 1");
  // Tabs separate the cells: 3, 0.03 and 12 go to columns 3, 4 and 5 of row 3.
  shown.clipboard.SetText("3\t0.03\t12", "");
  grid.SetSelectedRange({3, 3, 3, 5});
  grid.OnEditPaste();
  EXPECT_EQ(grid.GetItemText(3, 3), "3");
  EXPECT_EQ(grid.GetItemText(3, 5), "12");
}

}  // namespace
