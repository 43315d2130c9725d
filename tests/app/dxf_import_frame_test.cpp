// A drawing in site coordinates imported as a user imports it: in the
// Opening Section view, Opening > Import DXF... and the file chosen in the
// prompt. The section drawn on EXCAVATION comes in though a site line, a
// survey point and a circle lie hundreds of kilometres out; a section with a
// value that is no number is refused with its entity named, and the model
// keeps no section.

#include <algorithm>
#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "document/teskra_doc.h"
#include "model/opening_section_entity.h"
#include "model/view_kinds.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/document/dxf_fixtures.h"
#include "tests/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;

std::string Drawing(const std::string& entities) {
  return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

// The 10 x 10 square as four LINEs on EXCAVATION; `third_x` is the end x of
// its third side, whose name stands on line 30 and that value on line 38.
std::string SquareLines(const std::string& third_x) {
  const auto line = [](const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2) {
    return "  0\nLINE\n  8\nEXCAVATION\n 10\n" + x1 + "\n 20\n" + y1 + "\n 11\n" + x2 + "\n 21\n" + y2 + "\n";
  };
  return line("0", "0", "10", "0") + line("10", "0", "10", "10") + line("10", "10", third_x, "10") +
         line("0", "10", "0", "0");
}

// A road on the site plan, a survey point and a shaft, in map coordinates.
const std::string kSitePlan = "  0\nLINE\n  8\nROADS\n 10\n512000\n 20\n6180000\n 11\n512500\n 21\n6180300\n"
                              "  0\nPOINT\n  8\nSURVEY\n 10\n500000\n 20\n6180000\n"
                              "  0\nCIRCLE\n  8\nSHAFTS\n 10\n200000\n 20\n0\n 40\n4\n";

class DxfImportFrameTest : public StartedProgramTest {
 protected:
  std::string LastFilePromptTitle() const {
    const auto& records = prompts.records();
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
      if (it->kind == teskra::platform::PromptRecord::Kind::OpenFile) return it->file.title;
    }
    return {};
  }

  teskra::platform::TempFolder folder;
};

TEST_F(DxfImportFrameTest, ASitePlanGivesItsSectionAndABrokenSectionIsRefused) {
  ASSERT_TRUE(ChooseFromMenu("&Opening", "&Switch to Opening Section View"));
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);
  CTeskraDoc& document = ActiveFrame()->GetDocument();
  ASSERT_TRUE(ChooseFromMenu("&Opening", "De&lete Opening Section"));
  ASSERT_FALSE(document.HasOpeningSection());

  const struct {
    const char* name;
    std::string text;
    const char* refusal;  // nullptr: the square comes in
  } rows[] = {
      {"broken.dxf", Drawing(SquareLines("nan") + kSitePlan),
       "Cannot import opening section from dxf file:\n  - LINE at line 30: the value \"nan\" of group code 11 on "
       "line 38 is not a finite number"},
      {"site.dxf", Drawing(SquareLines("0") + kSitePlan), nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path path = folder.path() / row.name;
    teskra::platform::WriteFileText(path, row.text);
    const std::size_t messages = prompts.MessageTexts().size();
    prompts.AnswerFile(path.string());
    if (row.refusal) prompts.AnswerMessage(MessageAnswer::Ok);
    ASSERT_TRUE(ChooseFromMenu("&Opening", "Import &DXF..."));
    EXPECT_EQ(LastFilePromptTitle(), "Import DXF");
    if (row.refusal) {
      ASSERT_EQ(prompts.MessageTexts().size(), messages + 1);
      EXPECT_EQ(prompts.MessageTexts().back(), row.refusal);
      EXPECT_FALSE(document.HasOpeningSection());
    } else {
      EXPECT_EQ(prompts.MessageTexts().size(), messages);
      ASSERT_TRUE(document.HasOpeningSection());
      // The ring keeps the square's counter-clockwise order from whichever
      // vertex the section starts at.
      CPoint2DArray ring;
      document.GetOpeningSection()->GetPoints(ring);
      const auto origin = std::find(ring.begin(), ring.end(), CPoint2D(0, 0));
      ASSERT_NE(origin, ring.end());
      std::rotate(ring.begin(), origin, ring.end());
      EXPECT_EQ(ring, (CPoint2DArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
      EXPECT_EQ(document.GetUndoManager().GetActionList(true).front(), "Import DXF");
    }
    EXPECT_TRUE(prompts.AllAnswersUsed());
  }
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

// Drawings as CAD programs write them (tests/document/fixtures, written by
// ezdxf): a section drawn mirrored comes in as the drawing shows it, at
// negative x, without a word; a box whose crown is an ELLIPSE comes in closed
// by a straight side, and one message names the open outline and the ELLIPSE.
TEST_F(DxfImportFrameTest, AMirroredSectionComesInAsDrawnAndAnOpenOneIsNamed) {
  ASSERT_TRUE(ChooseFromMenu("&Opening", "&Switch to Opening Section View"));
  CTeskraDoc& document = ActiveFrame()->GetDocument();

  // Import DXF stands for a model without a section.
  ASSERT_TRUE(ChooseFromMenu("&Opening", "De&lete Opening Section"));
  const std::size_t messages = prompts.MessageTexts().size();
  prompts.AnswerFile(DxfFixture("lwpolyline_mirrored_asymmetric_section.dxf").string());
  ASSERT_TRUE(ChooseFromMenu("&Opening", "Import &DXF..."));
  EXPECT_EQ(prompts.MessageTexts().size(), messages);
  CPoint2DArray ring;
  document.GetOpeningSection()->GetPoints(ring);
  ASSERT_EQ(ring.size(), 19u);
  for (const CPoint2D& corner : {CPoint2D(0, 0), CPoint2D(-7, 0), CPoint2D(-7, 4), CPoint2D(0, 3)})
    EXPECT_NE(std::find(ring.begin(), ring.end(), corner), ring.end()) << corner.x << ", " << corner.y;

  ASSERT_TRUE(ChooseFromMenu("&Opening", "De&lete Opening Section"));
  prompts.AnswerFile(DxfFixture("crown_ellipse_between_walls.dxf").string());
  prompts.AnswerMessage(MessageAnswer::Ok);
  ASSERT_TRUE(ChooseFromMenu("&Opening", "Import &DXF..."));
  ASSERT_EQ(prompts.MessageTexts().size(), messages + 1);
  const std::string message = prompts.MessageTexts().back();
  EXPECT_EQ(message.rfind("Opening section imported from dxf file; please check:\n  - The outline on layer EXCAVATION "
                          "is open; the import closes it with a straight side from (5, 3) to (0, 3)\n  - Left out on "
                          "layer EXCAVATION, a kind the import does not read: ELLIPSE at line ",
                          0),
            0u)
      << message;
  document.GetOpeningSection()->GetPoints(ring);
  EXPECT_EQ(ring.size(), 4u);
  EXPECT_EQ(document.GetUndoManager().GetActionList(true).front(), "Import DXF");
  EXPECT_TRUE(prompts.AllAnswersUsed());
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

// File > Import > Import DXF... of a 3D model of the tunnel drawn as a
// polyface mesh (tests/document/fixtures, written by ezdxf). Alone on
// EXCAVATION it gives no section: the model keeps its own (none) and the
// message names the mesh. Beside the horseshoe on EXCAVATION, on the layer
// EXCAVATION_3D, it no longer stands in for the outline: the horseshoe comes
// in, and one message names the mesh under its own layer.
TEST_F(DxfImportFrameTest, AMeshIsNamedUnderItsOwnLayerAndTheHorseshoeBesideItComesIn) {
  ASSERT_TRUE(ChooseFromMenu("&Opening", "&Switch to Opening Section View"));
  CTeskraDoc& document = ActiveFrame()->GetDocument();
  ASSERT_TRUE(ChooseFromMenu("&Opening", "De&lete Opening Section"));
  const std::string undo_before = document.GetUndoManager().GetActionName(true);
  const auto import = [this](const fs::path& path) {
    prompts.AnswerFile(path.string());
    prompts.AnswerMessage(MessageAnswer::Ok);
    QMenu* file = OpenMenuBarMenu(*main, "&File");
    ASSERT_NE(file, nullptr);
    QMenu* submenu = OpenSubmenu(*file, "&Import");
    ASSERT_NE(submenu, nullptr) << "File > Import";
    ASSERT_TRUE(ClickMenuItem(*submenu, "Import &DXF..."));
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    Settle();
    EXPECT_TRUE(prompts.AllAnswersUsed());
  };
  const auto mesh_named = [](const fs::path& path, const std::string& layer) {
    return "\n  - Left out on layer " + layer + ", a kind the import does not read: POLYLINE (polyface mesh) at line " +
           std::to_string(LineOf(path, "POLYLINE"));
  };

  const fs::path alone = DxfFixture("polyface_mesh_alone_on_excavation.dxf");
  std::size_t messages = prompts.MessageTexts().size();
  import(alone);
  ASSERT_EQ(prompts.MessageTexts().size(), messages + 1);
  std::string message = prompts.MessageTexts().back();
  const std::string named_alone = mesh_named(alone, "EXCAVATION");
  EXPECT_EQ(message.rfind("File opened successfully, but geometry was not read.", 0), 0u) << message;
  ASSERT_GE(message.size(), named_alone.size());
  EXPECT_EQ(message.substr(message.size() - named_alone.size()), named_alone) << message;
  EXPECT_FALSE(document.HasOpeningSection());
  EXPECT_EQ(document.GetUndoManager().GetActionName(true), undo_before);

  const fs::path beside = DxfFixture("polyface_mesh_beside_horseshoe.dxf");
  messages = prompts.MessageTexts().size();
  import(beside);
  ASSERT_EQ(prompts.MessageTexts().size(), messages + 1);
  message = prompts.MessageTexts().back();
  EXPECT_EQ(message, "Opening section imported from dxf file; please check:" + mesh_named(beside, "EXCAVATION_3D"));
  ASSERT_TRUE(document.HasOpeningSection());
  CPoint2DArray ring;
  document.GetOpeningSection()->GetPoints(ring);
  // The horseshoe's four corners and 15 points inside its crown's 16 chords.
  EXPECT_EQ(ring.size(), 19u);
  for (const CPoint2D& corner : {CPoint2D(-3, 0), CPoint2D(3, 0), CPoint2D(3, 3), CPoint2D(-3, 3)})
    EXPECT_NE(std::find(ring.begin(), ring.end(), corner), ring.end()) << corner.x << ", " << corner.y;
  EXPECT_EQ(document.GetUndoManager().GetActionName(true), "Import DXF");
  EXPECT_EQ(prompts.unscripted_count(), 0);
}

}  // namespace
