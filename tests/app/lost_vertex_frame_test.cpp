// The horseshoe example with the line of its last section vertex lost (its
// count made 14), opened through File > Open in the program's main window:
// the warning says that the shotcrete layer and the bolt pattern, which
// reach the missing segment 14, are kept; the user gives the vertex back by
// typing it in the first empty row of Opening > Coordinate Table..., which
// installs both again, and File > Save then File > Open bring back the
// example's support: its pressure, which ends at the lost vertex, too.
// With two vertex lines lost, both rows typed in one table edit give back
// the support on the segments and at the fractions the file holds.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/enter_coordinates_dialog.h"
#include "document/teskra_doc.h"
#include "model/bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "model/view_kinds.h"
#include "tests/app/coordinate_table_script.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/document/model_text_sections.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/grid_clicks.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/flat_button.h"

namespace {

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;

const QString kToSection = "&Switch to Opening Section View";
const QString kCoordinateTable = "Coordinate Table...";

class LostVertexFrameTest : public StartedProgramTest {
 protected:
  static std::string Horseshoe() {
    return teskra::platform::ReadFileText(Example("tunnel_horseshoe_rock_bolts.tkx").toStdString());
  }
  using Edits = std::vector<std::pair<std::string, std::string>>;
  // `text` with the first occurrence of each line replaced, in turn.
  static std::string Edited(std::string text, const Edits& edits) {
    for (const auto& [from, to] : edits) {
      const std::size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
  }
  // The example with its last vertex line lost and the count made 14.
  static std::string LostVertexFile() {
    return Edited(Horseshoe(), {{"  numvert: 15\r\n", "  numvert: 14\r\n"}, {"    -2.5, 3.0000000000000004\r\n", ""}});
  }
  // The example with its shotcrete layer on segment 13 alone (0.2 to 0.8 of
  // it) and without its bolt pattern; its pressure runs from segment 2 to
  // the end of segment 13.
  static std::string LayerOnSegment13File() {
    std::string text = Edited(
        Horseshoe(),
        {{"    vertex start: 1\r\n    vertex end: 14\r\n    distance start: 0\r\n    distance end: 1\r\n  end layer 1:",
          "    vertex start: 13\r\n    vertex end: 13\r\n    distance start: 0.2\r\n    distance end: 0.8\r\n"
          "  end layer 1:"},
         {"start installed bolt patterns:\r\n  num: 1\r\n", "start installed bolt patterns:\r\n  num: 0\r\n"}});
    const std::size_t from = text.find("  start pattern 1:\r\n");
    const std::size_t to = text.find("  end pattern 1:\r\n\r\n");
    EXPECT_LT(from, to);
    if (to != std::string::npos) text.erase(from, to + std::string("  end pattern 1:\r\n\r\n").size() - from);
    return text;
  }

  // In the Opening Section view, Opening > Coordinate Table... with `rows`
  // (x and y) typed from the first empty row on, below the row whose x
  // reads `last_x`, and OK clicked; the message that follows is answered.
  void TypeRowsInTheCoordinateTable(int first_empty_row, const QString& last_x,
                                    const std::vector<std::pair<QString, QString>>& rows) {
    ASSERT_TRUE(ChooseFromMenu("&Opening", kToSection));
    ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);
    prompts.AnswerMessage(MessageAnswer::Ok);  // what the table installed
    bool shown = false;
    ScriptCoordinateTable(dialogs, shown, [&](CEnterCoordinatesDialog& dialog, CEditableGridCtrl& grid) {
      EXPECT_EQ(grid.GetItemText(first_empty_row - 1, 1), last_x);
      EXPECT_TRUE(grid.GetItemText(first_empty_row, 1).isEmpty()) << "the first empty row";
      int row = first_empty_row;
      for (const auto& [x, y] : rows) {
        TypeCell(grid, row, 1, x);
        TypeCell(grid, row++, 2, y);
      }
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible()) << "the table is taken";
    });
    ASSERT_TRUE(ChooseFromMenu("&Opening", kCoordinateTable));
    ASSERT_TRUE(shown);
  }

  teskra::platform::TempFolder folder;
};

TEST_F(LostVertexFrameTest, TheVertexTypedBackInTheCoordinateTableInstallsTheKeptSupport) {
  const fs::path path = folder.path() / "lost.tkx";
  teskra::platform::WriteFileText(path, LostVertexFile());
  prompts.AnswerMessage(MessageAnswer::Ok);
  CTeskraDoc* document = OpenFromFileMenu(path.string());
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(prompts.MessageTexts().size(), 1u);
  const std::string warning = prompts.MessageTexts().back();
  for (const char* note : {"- shotcrete layer 1: its ends lie on segments 1 and 14, and the opening section's last "
                           "segment is 13; it is kept as the file holds it",
                           "- bolt pattern 1: its ends lie on segments 1 and 14, and the opening section's last "
                           "segment is 13; it is kept as the file holds it"})
    EXPECT_NE(warning.find(note), std::string::npos) << warning;
  EXPECT_EQ(document->GetShotcreteLayers()->GetLayerCount(), 0);
  EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), 0);

  ASSERT_NO_FATAL_FAILURE(TypeRowsInTheCoordinateTable(15, "-2.41481", {{"-2.5", "3"}}));
  ASSERT_EQ(prompts.MessageTexts().size(), 2u) << "one message, and no question";
  EXPECT_EQ(prompts.MessageTexts().back(),
            "1 bolt pattern(s) kept aside from the model file were installed on the changed opening section\n"
            "1 shotcrete layer(s) kept aside from the model file were installed on the changed opening section");
  EXPECT_EQ(document->GetOpeningSection()->GetVertexCount(), 15);
  EXPECT_EQ(document->GetShotcreteLayers()->GetLayerCount(), 1);
  EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
  EXPECT_EQ(document->GetSupportPressures()->GetTractionCount(), 1);

  ASSERT_TRUE(ChooseFromMenu("&File", "&Save"));
  const std::string saved = teskra::platform::ReadFileText(path);
  EXPECT_EQ(ShotcreteLayers(saved), ShotcreteLayers(Horseshoe()));
  EXPECT_EQ(PerimeterPatterns(saved), PerimeterPatterns(Horseshoe()));
  EXPECT_EQ(SupportPressures(saved), SupportPressures(Horseshoe())) << "the pressure does not grow over the vertex";
  EXPECT_NE(saved.find("  numvert: 15\r\n"), std::string::npos);

  ASSERT_TRUE(ChooseFromMenu("&File", "&Close"));
  CTeskraDoc* reopened = OpenFromFileMenu(path.string());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(prompts.MessageTexts().size(), 2u) << "the saved model opens without a warning";
  EXPECT_EQ(reopened->GetShotcreteLayers()->GetLayerCount(), 1);
  EXPECT_EQ(reopened->GetBoltPatterns()->GetPatternCount(), 1);
  EXPECT_TRUE(prompts.AllAnswersUsed());
  EXPECT_TRUE(dialogs.AllStepsUsed());
}

// The horseshoe with its layer on segment 13 alone and its last two vertex
// lines lost (the count made 13): the layer and the pressure lie past the
// section's last segment, 12, and are kept. Both vertices typed as two rows
// of one Coordinate Table edit end the last segment in turn: File > Save
// then writes every support section as the undamaged file holds it, and the
// message names what went back. The second row used to split the closing
// side that the first had made: the layer went onto segment 14 (0.026 to
// 0.756 of it) and the pressure grew over that side, while the message said
// that the kept layer was installed.
TEST_F(LostVertexFrameTest, TwoVerticesTypedBackInOneTableEditGiveBackTheSupportAsTheFileHoldsIt) {
  const std::string undamaged = LayerOnSegment13File();
  const fs::path path = folder.path() / "lost two.tkx";
  teskra::platform::WriteFileText(
      path, Edited(undamaged, {{"  numvert: 15\r\n", "  numvert: 13\r\n"},
                               {"    -2.4148145657226703, 3.6470476127563023\r\n", ""},
                               {"    -2.5, 3.0000000000000004\r\n", ""}}));
  prompts.AnswerMessage(MessageAnswer::Ok);
  CTeskraDoc* document = OpenFromFileMenu(path.string());
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(prompts.MessageTexts().size(), 1u);
  for (const char* note : {"- shotcrete layer 1: its ends lie on segments 13 and 13, and the opening section's "
                           "last segment is 12",
                           "- support pressure 1: its ends lie on segments 2 and 13, and the opening section's "
                           "last segment is 12"})
    EXPECT_NE(prompts.MessageTexts().back().find(note), std::string::npos) << prompts.MessageTexts().back();

  ASSERT_NO_FATAL_FAILURE(TypeRowsInTheCoordinateTable(
      14, "-2.16506", {{"-2.4148145657226703", "3.6470476127563023"}, {"-2.5", "3"}}));
  ASSERT_EQ(prompts.MessageTexts().size(), 2u) << "one message, and no question";
  EXPECT_EQ(prompts.MessageTexts().back(),
            "1 shotcrete layer(s) kept aside from the model file were installed on the changed opening section\n"
            "1 support pressure(s) kept aside from the model file were installed on the changed opening section");
  EXPECT_EQ(document->GetOpeningSection()->GetVertexCount(), 15);

  ASSERT_TRUE(ChooseFromMenu("&File", "&Save"));
  const std::string saved = teskra::platform::ReadFileText(path);
  EXPECT_EQ(ShotcreteLayers(saved), ShotcreteLayers(undamaged)) << "on segment 13, from 0.2 to 0.8";
  EXPECT_EQ(SupportPressures(saved), SupportPressures(undamaged)) << "from segment 2 to the end of segment 13";
  EXPECT_EQ(PerimeterPatterns(saved), PerimeterPatterns(undamaged));
  EXPECT_EQ(EndPattern(saved), EndPattern(undamaged));
  EXPECT_TRUE(prompts.AllAnswersUsed());
  EXPECT_TRUE(dialogs.AllStepsUsed());
}

}  // namespace
