// A model whose opening section has a vertex 372 km out (y = 372267, as a
// damaged file holds it), opened in the program's main window through
// File > Open: it opens as it stands with a warning that names the vertex,
// the user mends the vertex in the coordinate table of the Opening menu, and
// the 3D panes keep their captions over a scene that wide.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QImage>

#include "dialogs/enter_coordinates_dialog.h"
#include "document/scene/wedge_display.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "model/opening_section_entity.h"
#include "model/view_kinds.h"
#include "render3d/recording_backend.h"
#include "render3d/render_backend.h"
#include "tests/app/coordinate_table_script.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/platform/temp_folder.h"
#include "tests/qt_support/gl_required.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/grid_clicks.h"
#include "tests/widgets/widget_pictures.h"
#include "view3d/opengl_view.h"
#include "view3d/overlay_texts.h"
#include "view3d/wedge_view_renderer.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/flat_button.h"
#include "widgets/font_dialog.h"
#include "widgets/in_place_edit.h"

namespace {

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;

constexpr const char* kFarY = "372267";
const QString kToSection = "&Switch to Opening Section View";
const QString kCoordinateTable = "Coordinate Table...";
const char* const kLimitMessage = "Y is out of range. The valid value range is [-100000,100000].";

// A DOS input file of a 4 m square drift whose third line ends 372 km up;
// its eighth line holds that line.
std::string FarDosFile() {
  return "* Job Description\nFar\n* Number of lines\n4\n* | Line |\n"
         "1 0 0 4 0\n2 4 0 4 4\n3 4 372267 0 4\n4 0 4 0 0\n"
         "* Tunnel\n0 0\n* Planes\n45 180 0 30 1\n45 60 0 30 1\n45 296 0 30 1\n"
         "* Properties\n* | Metric|\n1 2.6 0\n";
}

// The example with the line of one vertex replaced, as a damaged file
// holds it.
std::string ExampleWithVertex(const char* example, const std::string& vertex, const std::string& damaged) {
  std::string text = teskra::platform::ReadFileText(fs::path(TESKRA_SOURCE_DIR) / "examples" / example);
  const std::size_t at = text.find(vertex);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) text.replace(at, vertex.size(), damaged);
  return text;
}

// The square example with its third vertex (3, 6) moved to y = 372267; the
// vertex stands on line 266.
std::string FarModelFile() {
  return ExampleWithVertex("tunnel_square_three_joints.tkx", "    3, 6\r\n", "    3, 372267\r\n");
}

// The horseshoe example with its vertex 14 moved to y = 372267; the vertex
// stands on line 308.
std::string FarHorseshoeFile() {
  return ExampleWithVertex("tunnel_horseshoe_rock_bolts.tkx", "    -2.4148145657226703, 3.6470476127563023\r\n",
                           "    -2.4148145657226703, 372267\r\n");
}

// The texts a 3D pane draws over its scene (legend, wedge name and data,
// title), as its own renderer draws them in a pass.
std::vector<std::string> PaneTexts(COpenGLView& pane) {
  CRecordingRenderBackend backend;
  {
    const CRenderBackendScope scope(backend);
    const qreal ratio = pane.devicePixelRatioF();
    const CPixelRect client{0, 0, static_cast<int>(pane.width() * ratio), static_cast<int>(pane.height() * ratio)};
    pane.GetRenderer().RenderScene(client, true, CPaneDevice{});
  }
  std::vector<std::string> texts;
  for (const CRecordingRenderBackend::Text& text : backend.Texts()) texts.push_back(text.text);
  return texts;
}

// The captions are black on the white background, drawn as bitmaps without
// smoothing: unlike the shaded faces, a letter's pixels are black.
bool IsTextBlack(QRgb pixel) { return qRed(pixel) <= 20 && qGreen(pixel) <= 20 && qBlue(pixel) <= 20; }

std::vector<CPoint2D> SectionPoints(CTeskraDoc& document) {
  std::vector<CPoint2D> points;
  const COpeningSectionEntity& section = *document.GetOpeningSection();
  for (int i = 0; i < section.GetVertexCount(); ++i) points.push_back(section.GetVertexPoint(i));
  return points;
}

class FarVertexFrameTest : public StartedProgramTest {
 protected:
  // File > Open on the file, chosen in the Open prompt; the warning that
  // follows is answered with OK.
  CTeskraDoc* OpenByMenu(const std::string& name, const std::string& text) {
    const fs::path path = folder.path() / name;
    teskra::platform::WriteFileText(path, text);
    prompts.AnswerMessage(MessageAnswer::Ok);
    return OpenFromFileMenu(path.string());
  }

  teskra::platform::TempFolder folder;
};

// The file opens with its vertex as it stands and a warning naming the
// vertex; the coordinate table shows the vertex, refuses OK while it stays
// beyond the limit, with the message naming the limit and the cell open for
// the correction, and takes the mended value as one undo step.
TEST_F(FarVertexFrameTest, AFarVertexOpensWithAWarningAndIsMendedInTheCoordinateTable) {
  const struct {
    const char* name;
    std::string text;
    const char* warning;
    int far_row;  // the table's row of the far vertex
    CPoint2D mended;
  } rows[] = {
      {"far_dos.tkx", FarDosFile(), "- line 8: vertex 3 of the opening section has y = 372267, outside [-100000, 100000]",
       3, {4, 4}},
      {"far.tkx", FarModelFile(), "line 266: vertex 3 of the opening section has y = 372267, outside [-100000, 100000]",
       3, {3, 6}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t messages_before = prompts.MessageTexts().size();
    CTeskraDoc* document = OpenByMenu(row.name, row.text);
    ASSERT_NE(document, nullptr) << "the file opens";
    const std::vector<std::string> messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), messages_before + 1);
    EXPECT_NE(messages.back().find(row.warning), std::string::npos) << messages.back();
    const std::vector<CPoint2D> opened = SectionPoints(*document);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), CPoint2D(opened[2].x, 372267)), 1);

    ASSERT_TRUE(ChooseFromMenu("&Opening", kToSection));
    ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);
    const std::size_t steps_before = document->GetUndoManager().GetActionList(true).size();
    prompts.AnswerMessage(MessageAnswer::Ok);  // the refusal of the far vertex
    bool shown = false;
    ScriptCoordinateTable(dialogs, shown, [&](CEnterCoordinatesDialog& dialog, CEditableGridCtrl& grid) {
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid.GetItemText(i + 1, 1).toDouble(), opened[i].x);
        EXPECT_EQ(grid.GetItemText(i + 1, 2).toDouble(), opened[i].y);
      }
      EXPECT_EQ(grid.GetItemText(row.far_row, 2), kFarY);
      const std::size_t before = prompts.MessageTexts().size();
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      ASSERT_EQ(prompts.MessageTexts().size(), before + 1);
      EXPECT_EQ(prompts.MessageTexts().back(), kLimitMessage);
      EXPECT_TRUE(dialog.isVisible()) << "OK is refused";
      auto* editor = grid.findChild<CInPlaceEdit*>();
      ASSERT_NE(editor, nullptr) << "the far cell is open for the correction";
      EXPECT_EQ(editor->Row(), row.far_row);
      EXPECT_EQ(editor->Col(), 2);
      TypeCell(grid, row.far_row, 1, QString::number(row.mended.x));
      TypeCell(grid, row.far_row, 2, QString::number(row.mended.y));
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible()) << "the mended table is taken";
    });
    ASSERT_TRUE(ChooseFromMenu("&Opening", kCoordinateTable));
    ASSERT_TRUE(shown) << "the coordinate table opens on the section";
    std::vector<CPoint2D> mended = opened;
    mended[static_cast<std::size_t>(row.far_row - 1)] = row.mended;
    std::vector<CPoint2D> now = SectionPoints(*document);
    // The section is kept counter-clockwise from its own first vertex.
    EXPECT_TRUE(std::is_permutation(now.begin(), now.end(), mended.begin(), mended.end()));
    const std::vector<std::string> steps = document->GetUndoManager().GetActionList(true);
    ASSERT_EQ(steps.size(), steps_before + 1);
    EXPECT_EQ(steps.front(), "Edit Opening Section");
    EXPECT_TRUE(prompts.AllAnswersUsed());
    EXPECT_TRUE(dialogs.AllStepsUsed());
  }
}

// The captions are drawn with the font's baseline 5 pixels above the pane's
// bottom edge, starting 5 pixels in (the overlay's margin); the caption's
// box follows from the font's metrics. In each of the four views the box
// holds the black text from its first letter to its last, over a scene 372 km
// high, as opened and zoomed in close (Shift+F5 on every pane), and the
// pane's top right corner is background.
TEST_F(FarVertexFrameTest, TheFourPanesKeepTheirCaptionsOverAFarVertex) {
  TESKRA_REQUIRE_GL();
  CTeskraDoc* document = OpenByMenu("far.tkx", FarModelFile());
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(SectionPoints(*document)[2], CPoint2D(3, 372267));
  CUniversalFrame* frame = ActiveFrame();
  ASSERT_EQ(frame->GetViewKind(), kView3DWedges);
  const std::vector<CMasterView*> panes = frame->GetStore().GetViews(kView3DWedges);
  ASSERT_EQ(panes.size(), 4u) << "4 Views";
  CLogFont face;
  int point_size = 10;
  document->GetDisplayOptions().GetOpenGLFont(face, point_size);
  const QFontMetrics metrics(ToQFont(face, point_size));
  constexpr int kMargin = 5;
  const auto check_captions = [&](const std::string& zoom) {
    for (std::size_t i = 0; i < panes.size(); ++i) {
      auto* pane = dynamic_cast<COpenGLView*>(panes[i]);
      ASSERT_NE(pane, nullptr);
      const int projection = pane->GetRenderer().GetCamera().GetProjectionCode();
      const std::string title = GetPaneTitle(projection, document->GetProjectSettings().IsSteepTunnel());
      SCOPED_TRACE(zoom + " " + title);
      const QImage shown = pane->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
      SavePicture(shown, "far_vertex_caption_" + zoom + "_" + std::to_string(i) + ".png");
      const QRect text = metrics.boundingRect(QString::fromStdString(title));
      const QRect box = text.translated(kMargin, shown.height() - kMargin).adjusted(-1, -1, 1, 1);
      ASSERT_TRUE(shown.rect().contains(box));
      int dark = 0;
      int left = shown.width();
      int right = -1;
      for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
          if (!IsTextBlack(shown.pixel(x, y))) continue;
          ++dark;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      EXPECT_GT(dark, 4 * static_cast<int>(title.size())) << "the caption's letters are drawn";
      EXPECT_LE(left, box.left() + 3) << "from the first letter";
      EXPECT_GE(right, box.right() - 3) << "to the last";
      if (zoom == "opened") {
        EXPECT_EQ(QColor(shown.pixel(shown.width() - kMargin, kMargin)), QColor(Qt::white));
      }
    }
  };
  check_captions("opened");
  auto* active = dynamic_cast<COpenGLView*>(frame->GetActiveView());
  ASSERT_NE(active, nullptr);
  active->setFocus();
  for (int step = 0; step < 9; ++step) QTest::keyClick(active, Qt::Key_F5, Qt::ShiftModifier);
  Settle();
  check_captions("close");
}

// The damaged horseshoe opens with its warning; its four panes then named
// "not formed wedge [1]" at their top left, where a pane names its single
// formed wedge: the name was taken from the first visible slot, formed or
// not. Every wedge a pane names now formed.
TEST_F(FarVertexFrameTest, NoPaneNamesAWedgeThatDidNotForm) {
  TESKRA_REQUIRE_GL();
  CTeskraDoc* document = OpenByMenu("far_horseshoe.tkx", FarHorseshoeFile());
  ASSERT_NE(document, nullptr);
  ASSERT_FALSE(prompts.MessageTexts().empty());
  EXPECT_NE(prompts.MessageTexts().back().find("vertex 14 of the opening section has y = 372267"), std::string::npos)
      << prompts.MessageTexts().back();
  CUniversalFrame* frame = ActiveFrame();
  ASSERT_EQ(frame->GetViewKind(), kView3DWedges);
  const std::vector<CMasterView*> panes = frame->GetStore().GetViews(kView3DWedges);
  ASSERT_EQ(panes.size(), 4u) << "4 Views";
  const CEnt_Wedges* wedges = document->GetWedges();
  ASSERT_NE(wedges, nullptr);
  int named = 0;
  for (CMasterView* view : panes) {
    auto* pane = dynamic_cast<COpenGLView*>(view);
    ASSERT_NE(pane, nullptr);
    for (const std::string& text : PaneTexts(*pane)) {
      SCOPED_TRACE(text);
      EXPECT_EQ(text.find("not formed"), std::string::npos);
      const std::size_t at = text.find("wedge [");
      if (at == std::string::npos) continue;
      ++named;
      const int number = std::atoi(text.c_str() + at + 7);
      const CWedgeDisplay* wedge = wedges->GetWedge(number - 1);
      ASSERT_NE(wedge, nullptr);
      EXPECT_TRUE(wedge->IsFormed()) << "the named wedge formed";
    }
  }
  EXPECT_GT(named, 0) << "the panes name the single formed wedge";
}

}  // namespace
