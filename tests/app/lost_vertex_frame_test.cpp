// The horseshoe example with the line of its last section vertex lost (its
// count made 14), opened through File > Open in the program's main window:
// the warning says that the shotcrete layer and the bolt pattern, which
// reach the missing segment 14, are kept; the user gives the vertex back by
// typing it in the first empty row of Opening > Coordinate Table..., which
// installs both again, and File > Save then File > Open bring back the
// example's support: its pressure, which ends at the lost vertex, too.

#include <filesystem>
#include <string>
#include <utility>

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
  // The example with its last vertex line lost and the count made 14.
  static std::string LostVertexFile() {
    std::string text = Horseshoe();
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"  numvert: 15\r\n", "  numvert: 14\r\n"},
                                   {"    -2.5, 3.0000000000000004\r\n", ""}}) {
      const std::size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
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

  ASSERT_TRUE(ChooseFromMenu("&Opening", kToSection));
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);
  prompts.AnswerMessage(MessageAnswer::Ok);  // what the table installed
  bool shown = false;
  ScriptCoordinateTable(dialogs, shown, [&](CEnterCoordinatesDialog& dialog, CEditableGridCtrl& grid) {
    EXPECT_EQ(grid.GetItemText(14, 1).toDouble(), -2.41481);
    EXPECT_TRUE(grid.GetItemText(15, 1).isEmpty()) << "the fifteenth row is the first empty one";
    TypeCell(grid, 15, 1, "-2.5");
    TypeCell(grid, 15, 2, "3");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible()) << "the table is taken";
  });
  ASSERT_TRUE(ChooseFromMenu("&Opening", kCoordinateTable));
  ASSERT_TRUE(shown);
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

}  // namespace
