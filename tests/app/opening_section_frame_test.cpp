// The opening-section view's dialogs and menu items in the program's main
// window, worked as a user works them: the coordinate table of the Opening
// menu, View Limits of the View menu and File > Import > Import DXF....

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/app_commands.h"
#include "dialogs/enter_coordinates_dialog.h"
#include "dialogs/view_limits_dialog.h"
#include "document/teskra_doc.h"
#include "drawing/annotation/ruler_entity.h"
#include "drawing/view_transform.h"
#include "foundation/text/printf_text.h"
#include "model/opening_section_entity.h"
#include "model/view_kinds.h"
#include "platform/recording_surface.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/document/ring_section.h"
#include "tests/document/scoped_file_cap.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_clicks.h"
#include "widgets/editable_grid_ctrl.h"
#include "views/teskra_view.h"
#include "views/teskra_view_input.h"
#include "widgets/flat_button.h"

namespace {

using teskra::platform::MessageAnswer;

const QString kToSection = "&Switch to Opening Section View";
const QString kCoordinateTable = "Coordinate Table...";
const QString kImportDxf = "Import &DXF...";

// A 10 m square drift as four lines on the layer the import looks for.
std::string SquareDxf() {
  std::string text = "  0\nSECTION\n  2\nENTITIES\n";
  const CPoint2D corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    const CPoint2D& a = corners[i];
    const CPoint2D& b = corners[(i + 1) % 4];
    text += "  0\nLINE\n  8\nEXCAVATION\n 10\n" + std::to_string(a.x) + "\n 20\n" + std::to_string(a.y) +
            "\n 11\n" + std::to_string(b.x) + "\n 21\n" + std::to_string(b.y) + "\n";
  }
  return text + "  0\nENDSEC\n  0\nEOF\n";
}

std::vector<CPoint2D> SectionPoints(const CTeskraDoc& document) {
  std::vector<CPoint2D> points;
  const COpeningSectionEntity& section = *document.GetOpeningSection();
  for (int i = 0; i < section.GetVertexCount(); ++i) points.push_back(section.GetVertexPoint(i));
  return points;
}

// The cells' texts of the table's rows up to the first empty one.
std::vector<std::pair<QString, QString>> TableRows(const CEditableGridCtrl& grid) {
  std::vector<std::pair<QString, QString>> rows;
  for (int row = 1; row < grid.GetRowCount() && !grid.GetItemText(row, 1).isEmpty(); ++row)
    rows.emplace_back(grid.GetItemText(row, 1), grid.GetItemText(row, 2));
  return rows;
}

class OpeningSectionFrameTest : public StartedProgramTest {
 protected:
  // The active window's view, switched to the opening section by the Opening
  // menu where it shows another view.
  CTeskraView* SectionView() {
    if (ActiveFrame()->GetViewKind() != kViewOpeningSection && !ChooseFromMenu("&Opening", kToSection)) return nullptr;
    if (ActiveFrame()->GetViewKind() != kViewOpeningSection) return nullptr;
    return dynamic_cast<CTeskraView*>(ActiveFrame()->GetActiveView());
  }
  // File > Import's item, the submenu opened from the File menu by its
  // mnemonic; null when either is missing.
  QAction* ImportItem(QMenu*& import) {
    QMenu* file = OpenMenuBarMenu(*main, "&File");
    if (file == nullptr) {
      ADD_FAILURE() << "no File menu";
      return nullptr;
    }
    QAction* popup = MenuItem(*file, "&Import");
    if (popup == nullptr || popup->menu() == nullptr) {
      ADD_FAILURE() << "no Import submenu in " << MenuItemTexts(*file).join(", ").toStdString();
      file->close();
      return nullptr;
    }
    import = popup->menu();
    // The submenu's mnemonic opens it at once; a hover waits on the pointer,
    // which the test's X server moves when it will.
    QTest::keyClick(file, Qt::Key_I);
    if (!QTest::qWaitForWindowExposed(import)) {
      ADD_FAILURE() << "the Import submenu does not open";
      return nullptr;
    }
    QAction* item = MenuItem(*import, kImportDxf);
    if (item == nullptr) ADD_FAILURE() << "Import holds " << MenuItemTexts(*import).join(", ").toStdString();
    return item;
  }
  void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
};

// A row added in the coordinate table together with another row changed
// makes a new outline, which the user is asked about first. No used to close
// the table and lose the typed rows; it shows the table again with them,
// where OK and Yes then take the new outline as one step.
TEST_F(OpeningSectionFrameTest, NoToANewOutlineShowsTheTableAgainWithTheTypedRows) {
  ASSERT_TRUE(ChooseFromMenu("&Opening", kToSection));
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);
  CTeskraDoc& document = ActiveFrame()->GetDocument();
  const std::vector<CPoint2D> opened = SectionPoints(document);
  ASSERT_EQ(opened.size(), 4u);
  // The fifth vertex 1 m outside the middle of the closing edge: the section
  // runs counter-clockwise, so the outside is to the right of that edge.
  const CPoint2D a = opened.back();
  const CPoint2D b = opened.front();
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const CPoint2D fifth((a.x + b.x) / 2 + (b.y - a.y) / length, (a.y + b.y) / 2 - (b.x - a.x) / length);
  const std::size_t steps_before = document.GetUndoManager().GetActionList(true).size();

  prompts.AnswerMessage(MessageAnswer::No);
  prompts.AnswerMessage(MessageAnswer::Yes);
  std::vector<std::pair<QString, QString>> typed;
  std::vector<std::pair<QString, QString>> shown_again;
  dialogs.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CEnterCoordinatesDialog&>(shown);
    ASSERT_TRUE(MakeActive(dialog));
    CEditableGridCtrl& grid = *dialog.Grid();
    TypeCell(grid, 5, 1, QString::number(fifth.x, 'g', 17));
    TypeCell(grid, 5, 2, QString::number(fifth.y, 'g', 17));
    TypeCell(grid, 1, 1, QString::number(opened.front().x - 0.5, 'g', 17));
    typed = TableRows(grid);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  dialogs.Then([&](QDialog& shown) {
    auto& dialog = dynamic_cast<CEnterCoordinatesDialog&>(shown);
    ASSERT_TRUE(MakeActive(dialog));
    shown_again = TableRows(*dialog.Grid());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(ChooseFromMenu("&Opening", kCoordinateTable));

  ASSERT_EQ(typed.size(), 5u);
  EXPECT_EQ(shown_again, typed) << "the table comes back with the five rows as typed";
  ASSERT_EQ(prompts.MessageTexts().size(), 2u);
  EXPECT_NE(prompts.MessageTexts().front().find("Replace the outline?"), std::string::npos);
  const std::vector<CPoint2D> now = SectionPoints(document);
  ASSERT_EQ(now.size(), 5u);
  EXPECT_NE(std::find(now.begin(), now.end(), fifth), now.end());
  const std::vector<std::string> steps = document.GetUndoManager().GetActionList(true);
  ASSERT_EQ(steps.size(), steps_before + 1) << "No recorded nothing; Yes one step";
  EXPECT_EQ(steps.front(), "Edit Opening Section");
  EXPECT_TRUE(prompts.AllAnswersUsed());
  EXPECT_TRUE(dialogs.AllStepsUsed());
}

// The world coordinates along the view's rulers as their labels give them:
// the ruler is drawn again on a recording surface, and each label stands
// centred on its tick, a value at a pixel. The line through the two labels
// furthest apart gives the coordinate at any pixel column (x) or row (y).
struct RulerScales {
  struct Axis {
    double value_at_0 = 0;
    double per_pixel = 0;
    double At(int pixel) const { return value_at_0 + per_pixel * pixel; }
  };
  Axis x;
  Axis y;
  bool valid = false;
};

RulerScales ReadRulers(CEnt_Ruler& ruler, const CViewTransform& viewport) {
  CRecordingSurface surface;
  ruler.Draw(surface, viewport);
  std::vector<std::pair<int, double>> columns, rows;
  for (const CRecordedCall& call : surface.CallsOf(SurfaceCallKind::Text)) {
    // The first label may carry the unit after its value.
    bool read = false;
    const double value = QString::fromStdString(call.text).section(' ', 0, 0).toDouble(&read);
    if (!read) continue;
    // The left ruler's labels run upwards.
    if (call.state.font.escapement == 900) {
      rows.emplace_back(call.points.front().y, value);
    } else {
      columns.emplace_back(call.points.front().x, value);
    }
  }
  RulerScales scales;
  const auto fit = [](const std::vector<std::pair<int, double>>& labels, RulerScales::Axis& axis) {
    if (labels.size() < 2 || labels.front().first == labels.back().first) return false;
    const auto& [p0, v0] = labels.front();
    const auto& [p1, v1] = labels.back();
    axis.per_pixel = (v1 - v0) / (p1 - p0);
    axis.value_at_0 = v0 - axis.per_pixel * p0;
    return true;
  };
  scales.valid = fit(columns, scales.x) && fit(rows, scales.y);
  return scales;
}

// View Limits shows the rectangle the view shows: on a new model it showed
// a minimum y of 7.253 while the view and its ruler ran from about -33 to
// 43. Each limit is the coordinate the rulers give at the view's edge, on a
// new model as on the opened example, to within the width of a pixel (a
// label stands at a whole pixel).
TEST_F(OpeningSectionFrameTest, ViewLimitsShowTheRectangleTheViewShows) {
  for (const char* model : {"opened", "new"}) {
    SCOPED_TRACE(model);
    if (std::string(model) == "new") ClickButton(0, kIdFileNew);
    CTeskraView* view = SectionView();
    ASSERT_NE(view, nullptr);
    Settle();
    CEnt_Ruler* ruler = ActiveFrame()->GetDocument().GetRuler();
    ASSERT_NE(ruler, nullptr);
    const RulerScales rulers = ReadRulers(*ruler, view->GetInput().GetViewport());
    ASSERT_TRUE(rulers.valid) << "the rulers show at least two labels each";
    ASSERT_GT(rulers.x.per_pixel, 0);
    ASSERT_LT(rulers.y.per_pixel, 0) << "y runs upwards";
    QStringList shown;
    dialogs.Then([&](QDialog& dialog_shown) {
      auto& dialog = dynamic_cast<CViewLimitsDialog&>(dialog_shown);
      ASSERT_TRUE(MakeActive(dialog));
      for (const QLineEdit* edit : {dialog.MinXEdit(), dialog.MinYEdit(), dialog.MaxXEdit(), dialog.MaxYEdit()})
        shown << edit->text();
      QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(ChooseFromMenu("&View", "View &Limits..."));
    ASSERT_EQ(shown.size(), 4);
    const struct {
      const char* name;
      double expected;
      double pixel;
    } limits[] = {{"minimum x", rulers.x.At(0), rulers.x.per_pixel},
                  {"minimum y", rulers.y.At(view->height()), -rulers.y.per_pixel},
                  {"maximum x", rulers.x.At(view->width()), rulers.x.per_pixel},
                  {"maximum y", rulers.y.At(0), -rulers.y.per_pixel}};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(limits[i].name);
      bool read = false;
      const double value = shown[i].toDouble(&read);
      ASSERT_TRUE(read) << shown[i].toStdString();
      EXPECT_NEAR(value, limits[i].expected, 1.5 * limits[i].pixel);
    }
    EXPECT_TRUE(dialogs.AllStepsUsed());
  }
}

// The section view's File menu offers Import > Import DXF..., enabled as the
// Opening menu's item is: while the model has no section. A click on it asks
// for the DXF file, whose section the model then takes.
TEST_F(OpeningSectionFrameTest, FileImportImportsTheSectionFromADxfFile) {
  ClickButton(0, kIdFileNew);
  ASSERT_NE(SectionView(), nullptr);
  CTeskraDoc& document = ActiveFrame()->GetDocument();
  ASSERT_FALSE(document.HasOpeningSection());
  const teskra::platform::TempFolder folder;
  const std::filesystem::path dxf = folder.path() / "square.dxf";
  teskra::platform::WriteFileText(dxf, SquareDxf());
  prompts.AnswerFile(dxf.string());

  QMenu* import = nullptr;
  QAction* item = ImportItem(import);
  ASSERT_NE(item, nullptr) << "File > Import > Import DXF...";
  ASSERT_TRUE(item->isEnabled());
  const std::size_t records = prompts.records().size();
  ASSERT_TRUE(ClickMenuItem(*import, kImportDxf));
  CloseMenus();
  Settle();
  ASSERT_EQ(prompts.records().size(), records + 1);
  const teskra::platform::PromptRecord& asked = prompts.records().back();
  EXPECT_EQ(asked.kind, teskra::platform::PromptRecord::Kind::OpenFile);
  EXPECT_EQ(asked.file.default_extension, "dxf");
  ASSERT_FALSE(asked.file.filters.empty());
  EXPECT_EQ(asked.file.filters.front().description, "DXF Files (*.dxf)");
  EXPECT_TRUE(prompts.AllAnswersUsed());
  ASSERT_TRUE(document.HasOpeningSection()) << "the section comes from the file";
  EXPECT_EQ(SectionPoints(document).size(), 4u);
  EXPECT_EQ(document.GetUndoManager().GetActionName(true), "Import DXF");

  item = ImportItem(import);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled()) << "a model with a section imports none";
  CloseMenus();
}

// A model at the file cap took a circle of 100,000 vertices from the
// table's Import, OK and Yes to the new outline: the section was replaced,
// its undo step could not be written and Save refused. The table's OK is
// refused with the size the model's file would have, and the table comes
// back with the rows; Cancel keeps the model as it was. With the section
// deleted, File > Import > Import DXF of the same circle is refused alike.
// The model then saves as it stands.
TEST_F(OpeningSectionFrameTest, ACircleThatWouldPassTheFileCapIsRefusedByTheTableAndTheDxfImport) {
  ASSERT_NE(SectionView(), nullptr);
  CTeskraDoc& document = ActiveFrame()->GetDocument();
  const teskra::platform::TempFolder folder;
  const std::filesystem::path coordinates = folder.path() / "circle.txt";
  const std::filesystem::path dxf = folder.path() / "circle.dxf";
  std::string rows;
  for (const CPoint2D& point : Ring(100000)) rows += FormatText("%.17g,%.17g\r\n", point.x, point.y);
  teskra::platform::WriteFileText(coordinates, rows);
  teskra::platform::WriteFileText(dxf, RingDxf(100000));
  const auto expect_refusal = [this](std::size_t shown) {
    ASSERT_EQ(prompts.MessageTexts().size(), shown + 1);
    const std::string message = prompts.MessageTexts().back();
    EXPECT_EQ(message.rfind("The change was not made: the model's file would be ", 0), 0u) << message;
  };

  const ScopedFileCap cap(document.MeasureUndoRecord());
  const std::string model = document.GetModelText();
  const std::size_t steps = document.GetUndoManager().GetActionList(true).size();
  prompts.AnswerFile(coordinates.string());
  prompts.AnswerMessage(MessageAnswer::Yes);
  prompts.AnswerMessage(MessageAnswer::Ok);
  std::size_t imported = 0;
  std::size_t shown_again = 0;
  std::size_t shown = 0;
  dialogs.Then([&](QDialog& dialog_shown) {
    auto& dialog = dynamic_cast<CEnterCoordinatesDialog&>(dialog_shown);
    ASSERT_TRUE(MakeActive(dialog));
    QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
    imported = TableRows(*dialog.Grid()).size();
    shown = prompts.MessageTexts().size() + 1;  // the question about the new outline comes first
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  dialogs.Then([&](QDialog& dialog_shown) {
    auto& dialog = dynamic_cast<CEnterCoordinatesDialog&>(dialog_shown);
    ASSERT_TRUE(MakeActive(dialog));
    shown_again = TableRows(*dialog.Grid()).size();
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(ChooseFromMenu("&Opening", kCoordinateTable));
  ASSERT_TRUE(dialogs.AllStepsUsed());
  EXPECT_EQ(imported, 100000u);
  EXPECT_EQ(shown_again, 100000u) << "the table comes back with the rows";
  expect_refusal(shown);
  EXPECT_EQ(document.GetModelText(), model);
  EXPECT_EQ(document.GetUndoManager().GetActionList(true).size(), steps);

  ASSERT_TRUE(ChooseFromMenu("&Opening", "De&lete Opening Section"));
  const ScopedFileCap at_the_cap(document.MeasureUndoRecord());
  const std::string without_section = document.GetModelText();
  prompts.AnswerFile(dxf.string());
  prompts.AnswerMessage(MessageAnswer::Ok);
  shown = prompts.MessageTexts().size();
  QMenu* import = nullptr;
  QAction* item = ImportItem(import);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(ClickMenuItem(*import, kImportDxf));
  CloseMenus();
  Settle();
  expect_refusal(shown);
  EXPECT_FALSE(document.HasOpeningSection());
  EXPECT_EQ(document.GetModelText(), without_section);
  EXPECT_EQ(document.GetUndoManager().GetActionName(true), "Delete Opening Section");

  const std::filesystem::path saved = folder.path() / "at the cap.tkx";
  prompts.AnswerFile(saved.string(), 0);
  ASSERT_TRUE(ChooseFromMenu("&File", "Save &As..."));
  EXPECT_TRUE(prompts.AllAnswersUsed());
  EXPECT_EQ(teskra::platform::ReadFileText(saved), without_section);
}

}  // namespace
