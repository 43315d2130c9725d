#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/support_function_dialog.h"
#include "foundation/units/unit_system.h"
#include "platform/recording_clipboard.h"
#include "platform/recording_prompts.h"
#include "tests/dialogs/dialog_clicks.h"
#include "tests/dialogs/windows_1252_names.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_cell_picture.h"
#include "tests/widgets/grid_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/dialog_environment.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/flat_button.h"
#include "widgets/graph_grid_ctrl.h"
#include "widgets/in_place_edit.h"
#include "widgets/scripted_modal_runner.h"

namespace {

using teskra::platform::MessageAnswer;
using teskra::platform::MessageIcon;
using teskra::platform::RecordingPrompts;
using Names = std::vector<std::string>;

CSupportFunctionDialog& AsSupportFunction(QDialog& dialog) { return dynamic_cast<CSupportFunctionDialog&>(dialog); }

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, {});
  QApplication::sendEvent(&widget, &event);
}

// Presses on the chart's point, moves it with the button held to each
// place in turn and lets go.
void DragPoint(CGridGraphCtrl& chart, int index, const std::vector<QPoint>& places) {
  const CGraphMapping mapping = chart.Mapping();
  const CGraphPoint& point = chart.GetPoints()[static_cast<std::size_t>(index)];
  SendMouse(chart, QEvent::MouseButtonPress, {mapping.PixelX(point), mapping.PixelY(point)}, Qt::LeftButton,
            Qt::LeftButton);
  for (const QPoint& place : places) SendMouse(chart, QEvent::MouseMove, place, Qt::NoButton, Qt::LeftButton);
  SendMouse(chart, QEvent::MouseButtonRelease, places.back(), Qt::LeftButton, Qt::NoButton);
}

void TypeRows(CEditableGridCtrl& grid, const std::vector<std::pair<const char*, const char*>>& rows) {
  int row = 1;
  for (const auto& [distance, capacity] : rows) {
    TypeCell(grid, row, 1, distance);
    TypeCell(grid, row, 2, capacity);
    ++row;
  }
}

struct SupportFunctionDialog : testing::Test {
  RecordingPrompts prompts;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  CUnitSystem metric{kUnitsMetricTonnes};
};

// A new diagram takes the first "User Defined n" not in use, compared with
// case; the table and the chart carry the unit labels. Cancel gives
// nothing back.
TEST_F(SupportFunctionDialog, NewDiagramIsNamedAfterTheNamesInUse) {
  const struct {
    const char* name;
    Names in_use;
    const char* expected;
  } rows[] = {
      {"beside 1 and 2", {"User Defined 1", "User Defined 2"}, "User Defined 3"},
      {"2 taken only", {"User Defined 2"}, "User Defined 1"},
      {"other case is another name", {"user defined 1"}, "User Defined 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    runner.Then([&](QDialog& shown) {
      CSupportFunctionDialog& dialog = AsSupportFunction(shown);
      EXPECT_EQ(dialog.windowTitle(), "User Defined Support");
      EXPECT_TRUE(dialog.isSizeGripEnabled());
      EXPECT_EQ(dialog.NameEdit()->text().toStdString(), row.expected);
      EXPECT_EQ(dialog.Grid()->GetItemText(0, 0), "Point");
      EXPECT_EQ(dialog.Grid()->GetItemText(0, 1), "Distance (m)");
      EXPECT_EQ(dialog.Grid()->GetItemText(0, 2), "Capacity (tonnes)");
      EXPECT_EQ(dialog.Grid()->GetRowCount() - 1, 100) << "empty rows to type into";
      EXPECT_EQ(dialog.Chart()->Settings().x_title, "Distance  (m)");
      EXPECT_EQ(dialog.Chart()->Settings().y_title, "Capacity  (tonnes)");
      EXPECT_TRUE(dialog.Chart()->Settings().keep_x_order);
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    CBoltForceDiagram diagram;
    EXPECT_FALSE(EditSupportFunction(nullptr, diagram, row.in_use, 0, metric));
    EXPECT_EQ(diagram, CBoltForceDiagram{});
  }
}

// The points of all diagrams together stop at 100000: beside 99998 points of
// the other diagrams three points are refused with the room left, and the
// dialog stays for the correction; two fit.
TEST_F(SupportFunctionDialog, OkStopsAtThePointsAllDiagramsMayHold) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> rows;
    bool taken;
  } rows[] = {
      {"three points", {{"0", "10"}, {"1", "8"}, {"2", "2"}}, false},
      {"two points", {{"0", "10"}, {"1", "8"}}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    prompts = RecordingPrompts{};
    runner.Then([&](QDialog& shown) {
      CSupportFunctionDialog& dialog = AsSupportFunction(shown);
      ASSERT_TRUE(MakeActive(dialog));
      TypeRows(*dialog.Grid(), row.rows);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      if (row.taken) return;
      EXPECT_EQ(prompts.MessageTexts(),
                Names{"The other bolt force diagrams hold 99998 of 100000 points; at most 2 more can be added."});
      EXPECT_TRUE(dialog.isVisible());
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    CBoltForceDiagram diagram;
    EXPECT_EQ(EditSupportFunction(nullptr, diagram, {}, 99998, metric), row.taken);
    EXPECT_EQ(diagram.points.size(), row.taken ? 2u : 0u);
  }
}

// Each distance must exceed the one before by 0.00001 at least: 0, 1, 1 is
// refused on the third row's distance, which is selected and opened; the
// dialog stays. 0, 1, 1.00001 (a step of exactly the limit) is taken.
TEST_F(SupportFunctionDialog, DistancesMustIncreaseByTheSmallestStep) {
  const struct {
    const char* name;
    const char* third;
    bool taken;
  } rows[] = {
      {"equal distances", "1", false},
      {"step of the limit", "1.00001", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    prompts = RecordingPrompts{};
    prompts.AnswerMessage(MessageAnswer::Ok);
    runner.Then([&](QDialog& shown) {
      CSupportFunctionDialog& dialog = AsSupportFunction(shown);
      ASSERT_TRUE(MakeActive(dialog));
      CEditableGridCtrl& grid = *dialog.Grid();
      TypeRows(grid, {{"0", "10"}, {"1", "8"}, {row.third, "2"}});
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      if (row.taken) return;
      ASSERT_EQ(prompts.records().size(), 1u);
      const auto& message = prompts.records().front().message;
      EXPECT_EQ(message.text, "Values in the first column must increase by at least 0.00001 m\n");
      EXPECT_EQ(message.caption, "Input Error");
      EXPECT_EQ(message.icon, MessageIcon::Warning);
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(grid.GetSelectedCellRange().min_row, 3);
      EXPECT_EQ(grid.GetSelectedCellRange().max_row, 3);
      EXPECT_EQ(grid.GetFocusCell().row, 3);
      EXPECT_EQ(grid.GetFocusCell().col, 1);
      auto* editor = grid.findChild<CInPlaceEdit*>();
      ASSERT_NE(editor, nullptr) << "the distance is open for the correction";
      EXPECT_EQ(editor->Row(), 3);
      EXPECT_EQ(editor->Col(), 1);
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    CBoltForceDiagram diagram;
    EXPECT_EQ(EditSupportFunction(nullptr, diagram, {}, 0, metric), row.taken);
    if (row.taken) {
      EXPECT_TRUE(prompts.records().empty());
      EXPECT_EQ(diagram.name, "User Defined 1");
      EXPECT_EQ(diagram.points, (CPoint2DArray{{0, 10}, {1, 8}, {1.00001, 2}}));
    }
  }
}

// Each refusal names what is wrong and keeps the dialog open; the edited
// diagram may keep its own name (the creator leaves it out of the names in
// use).
TEST_F(SupportFunctionDialog, OkRefusesNamesInUseEmptyNamesAndSinglePoints) {
  const struct {
    const char* name;
    const char* typed_name;
    std::vector<std::pair<const char*, const char*>> rows;
    const char* message;
  } rows[] = {
      {"name in use", "Curve", {{"0", "1"}, {"1", "2"}}, "This name has already been used\nPlease choose another name"},
      {"empty name", "", {{"0", "1"}, {"1", "2"}}, "Please enter a function name"},
      {"one point", "Mine", {{"0", "1"}}, "Please define at least 2 points"},
      {"other case", "curve", {{"0", "1"}, {"1", "2"}}, nullptr},
      {"own name", "Lab test", {{"0", "1"}, {"1", "2"}}, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    prompts = RecordingPrompts{};
    prompts.AnswerMessage(MessageAnswer::Ok);
    runner.Then([&](QDialog& shown) {
      CSupportFunctionDialog& dialog = AsSupportFunction(shown);
      ASSERT_TRUE(MakeActive(dialog));
      EXPECT_EQ(dialog.NameEdit()->text(), "Lab test");
      EXPECT_EQ(dialog.Grid()->GetItemText(2, 1), "3") << "the diagram's points fill the table";
      dialog.Grid()->SetPoints2D({}, true);
      TypeRows(*dialog.Grid(), row.rows);
      TypeInto(dialog.NameEdit(), row.typed_name);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      if (row.message == nullptr) return;
      EXPECT_EQ(prompts.MessageTexts(), Names{row.message});
      EXPECT_TRUE(dialog.isVisible());
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    CBoltForceDiagram diagram{{{0, 5}, {3, 5}}, "Lab test"};
    const bool taken = EditSupportFunction(nullptr, diagram, {"Curve", "Other"}, 0, metric);
    EXPECT_EQ(taken, row.message == nullptr);
    EXPECT_EQ(diagram.name, taken ? row.typed_name : "Lab test");
  }
}

// A typed name with a character the model file's single-byte text lacks is
// refused at OK: the dialog stays with the name and the typed points as they
// were; the diagram's own name typed again takes the points. A name of the
// code page's letters and signs is taken with them. A name the diagram
// brought along (read from a file) is kept through OK.
TEST_F(SupportFunctionDialog, ANameWithACharacterTheFileTextLacksIsRefusedAndThePointsKept) {
  const CPoint2DArray typed_points{{0, 1}, {1.5, 2}};
  for (const TypedName& row : kTypedNames) {
    SCOPED_TRACE(row.case_name);
    prompts = RecordingPrompts{};
    prompts.AnswerMessage(MessageAnswer::Ok);
    runner.Then([&](QDialog& shown) {
      CSupportFunctionDialog& dialog = AsSupportFunction(shown);
      ASSERT_TRUE(MakeActive(dialog));
      dialog.Grid()->SetPoints2D({}, true);
      TypeRows(*dialog.Grid(), {{"0", "1"}, {"1.5", "2"}});
      TypeInto(dialog.NameEdit(), row.typed);
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      if (row.lacking == nullptr) return;
      EXPECT_EQ(prompts.MessageTexts(), Names{NameRefusal(row.lacking)});
      ASSERT_TRUE(dialog.isVisible());
      EXPECT_EQ(dialog.NameEdit()->text().toStdString(), row.typed);
      EXPECT_TRUE(dialog.NameEdit()->hasFocus());
      EXPECT_EQ(dialog.Grid()->GetItemText(2, 1), "1.5");
      EXPECT_EQ(dialog.Grid()->GetItemText(2, 2), "2");
      TypeInto(dialog.NameEdit(), "Lab test");
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible());
    });
    CBoltForceDiagram diagram{{{0, 5}, {3, 5}}, "Lab test"};
    ASSERT_TRUE(EditSupportFunction(nullptr, diagram, {"Curve"}, 0, metric));
    EXPECT_TRUE(runner.AllStepsUsed());
    EXPECT_EQ(diagram.name, row.lacking == nullptr ? row.typed : "Lab test");
    EXPECT_EQ(diagram.points, typed_points);
    if (row.lacking == nullptr) {
      EXPECT_TRUE(prompts.MessageTexts().empty());
    }
  }

  // The file's own name: only the points are changed.
  prompts = RecordingPrompts{};
  runner.Then([](QDialog& shown) {
    CSupportFunctionDialog& dialog = AsSupportFunction(shown);
    ASSERT_TRUE(MakeActive(dialog));
    TypeCell(*dialog.Grid(), 2, 2, "7");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  const std::string file_name = "\xCF\x83" "3 test";
  CBoltForceDiagram diagram{{{0, 5}, {3, 5}}, file_name};
  ASSERT_TRUE(EditSupportFunction(nullptr, diagram, {"Curve"}, 0, metric));
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_EQ(diagram.name, file_name);
  EXPECT_EQ(diagram.points, (CPoint2DArray{{0, 5}, {3, 7}}));
}

// The chart shows the table: a typed value moves its point, a dragged
// point is written into its row, and it cannot pass the next point's
// distance. The picture shows the curve in its colour between the points;
// "Copy Chart" copies it.
TEST_F(SupportFunctionDialog, ChartFollowsTheTableAndDraggedPointsGoBackIntoIt) {
  CRecordingClipboard clipboard;
  double dragged_x = 0;
  runner.Then([&](QDialog& shown) {
    CSupportFunctionDialog& dialog = AsSupportFunction(shown);
    dialog.SetClipboard(&clipboard);
    ASSERT_TRUE(MakeActive(dialog));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CGridGraphCtrl& chart = *dialog.Chart();
    CEditableGridCtrl& grid = *dialog.Grid();
    ASSERT_EQ(chart.GetPoints().size(), 3u);
    TypeCell(grid, 2, 2, "4");
    EXPECT_DOUBLE_EQ(chart.GetPoints()[1].y, 4.0) << "typed values redraw the curve";

    const CGraphMapping mapping = chart.Mapping();
    const QImage picture = GrabPicture(dialog, "support_function_dialog.png");
    const QPoint offset = chart.mapTo(&dialog, QPoint(0, 0));
    const CGraphPoint& first = chart.GetPoints()[0];
    const CGraphPoint& second = chart.GetPoints()[1];
    const QPoint middle((mapping.PixelX(first) + mapping.PixelX(second)) / 2,
                        (mapping.PixelY(first) + mapping.PixelY(second)) / 2);
    bool curve = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        curve = curve || picture.pixelColor(offset + middle + QPoint(dx, dy)) == QColor(255, 55, 55);
    EXPECT_TRUE(curve) << "curve colour midway between the first two points";

    // Towards x = 1.5 (accepted), then x = 2.5 (past the last point).
    const int y = mapping.PixelY(second);
    DragPoint(chart, 1, {{mapping.AxisToPixelX(1.5), y}, {mapping.AxisToPixelX(2.5), y}});
    // Within a pixel of 1.5: the point's pixel is a truncated one.
    dragged_x = chart.GetPoints()[1].x;
    EXPECT_NEAR(dragged_x, 1.5, 1.0 / mapping.ScaleX());
    EXPECT_EQ(grid.GetItemText(2, 1), QString::number(dragged_x, 'g', 6));
    EXPECT_EQ(grid.GetItemText(2, 2), "4");
    EXPECT_DOUBLE_EQ(chart.GetPoints()[1].y, 4.0) << "a move along x only";

    QTest::mouseClick(dialog.CopyButton(), Qt::LeftButton);
    ASSERT_TRUE(clipboard.Bitmap().has_value());
    EXPECT_EQ(clipboard.Bitmap()->Width(), chart.width());
    EXPECT_EQ(clipboard.Bitmap()->Height(), chart.height());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  CBoltForceDiagram diagram{{{0, 0}, {1, 1}, {2, 0}}, "Peak"};
  ASSERT_TRUE(EditSupportFunction(nullptr, diagram, {}, 0, metric));
  // The table's six digits of the dragged distance are what OK reads.
  ASSERT_EQ(diagram.points.size(), 3u);
  EXPECT_NEAR(diagram.points[1].x, dragged_x, 1e-5);
  EXPECT_EQ(diagram.points[1].y, 4.0);
  EXPECT_EQ(diagram.points[2], CPoint2D(2, 0));
  EXPECT_TRUE(prompts.records().empty());
}

// Rows typed into a new diagram's table show in it, centred like the rows
// a diagram brings: with the wider "Capacity (tonnes)" title the typed
// distances were not painted at all, the table scrolled sideways past them
// while the chart drew the points they give.
TEST_F(SupportFunctionDialog, TypedRowsShowInTheTable) {
  runner.Then([&](QDialog& shown) {
    CSupportFunctionDialog& dialog = AsSupportFunction(shown);
    ASSERT_TRUE(MakeActive(dialog));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CEditableGridCtrl& grid = *dialog.Grid();
    TypeRows(grid, {{"0", "5"}, {"1", "6"}});
    ASSERT_EQ(dialog.Chart()->GetPoints().size(), 2u);
    EXPECT_EQ(dialog.Chart()->GetPoints()[1].x, 1.0);
    const QImage picture = GrabPicture(dialog, "support_function_dialog_typed_rows.png");
    const struct {
      int row;
      int col;
      const char* text;
    } typed[] = {{1, 1, "0"}, {1, 2, "5"}, {2, 1, "1"}, {2, 2, "6"}};
    for (const auto& cell : typed) ExpectCellShowsCentred(grid, picture, dialog, cell.row, cell.col, cell.text);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  CBoltForceDiagram diagram;
  EXPECT_FALSE(EditSupportFunction(nullptr, diagram, {}, 0, metric));
}

// Whether the curve's colour lies within a pixel of `place` in the picture.
bool CurveNear(const QImage& picture, QPoint place) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (picture.pixelColor(place + QPoint(dx, dy)) == QColor(255, 55, 55)) return true;
  return false;
}

bool AnyLabelReads(const std::vector<SGraphAxisLabel>& labels, const std::string& word) {
  for (const SGraphAxisLabel& label : labels)
    if (label.text.find(word) != std::string::npos) return true;
  return false;
}

// The table takes any number a double holds. The rows (0, 1.7e308) and
// (1, -1.7e308) span more than the largest double: the chart draws its
// curve from the top left corner of the plot to the bottom right one (the
// picture holds the curve's colour a quarter, half and three quarters of
// the way), no label reads "inf", and painting them stays within whole
// pixels (the sanitized build stops at a cast to int of a pixel that is
// not). With the single row (0, 1.7e308) the labels of 0 to 1.7e308 are
// numbers too.
TEST_F(SupportFunctionDialog, ChartDrawsValuesNearTheLargestDouble) {
  runner.Then([&](QDialog& shown) {
    CSupportFunctionDialog& dialog = AsSupportFunction(shown);
    ASSERT_TRUE(MakeActive(dialog));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CGridGraphCtrl& chart = *dialog.Chart();
    CEditableGridCtrl& grid = *dialog.Grid();
    TypeRows(grid, {{"0", "1.7e308"}});
    GrabPicture(dialog, "support_function_dialog_one_far_point.png");
    EXPECT_FALSE(AnyLabelReads(GraphAxisLabels(chart.Mapping().YRange(), chart.Settings().y_lines, false), "inf"));

    TypeRows(grid, {{"0", "1.7e308"}, {"1", "-1.7e308"}});
    ASSERT_EQ(chart.GetPoints().size(), 2u);
    const CGraphMapping mapping = chart.Mapping();
    EXPECT_EQ(mapping.YRange().minimum, -1.7e308);
    EXPECT_EQ(mapping.YRange().maximum, 1.7e308);
    EXPECT_FALSE(AnyLabelReads(GraphAxisLabels(mapping.YRange(), chart.Settings().y_lines, false), "inf"));
    const QImage picture = GrabPicture(dialog, "support_function_dialog_far_points.png");
    const QPoint offset = chart.mapTo(&dialog, QPoint(0, 0));
    const SGraphPlotArea& area = mapping.Area();
    EXPECT_EQ(mapping.PixelY(chart.GetPoints()[0]), area.y0);
    EXPECT_EQ(mapping.PixelY(chart.GetPoints()[1]), area.y1);
    for (const int quarter : {1, 2, 3}) {
      const QPoint along(area.x0 + (area.x1 - area.x0) * quarter / 4, area.y0 + (area.y1 - area.y0) * quarter / 4);
      EXPECT_TRUE(CurveNear(picture, offset + along)) << quarter << " quarters of the way";
    }
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  CBoltForceDiagram diagram;
  EXPECT_FALSE(EditSupportFunction(nullptr, diagram, {}, 0, metric));
}

}  // namespace
