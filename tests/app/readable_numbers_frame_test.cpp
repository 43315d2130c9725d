// Numbers the program shows in its main window read as the numbers they
// stand for: a coordinate on an axis reads 0, not the rounding residue of
// the arc it was computed on, and a legend of many stress bands stays in its
// pane, clear of the pane's other texts.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "foundation/settings/field_stress_names.h"
#include "foundation/settings/field_stress_settings.h"
#include "model/opening_section_entity.h"
#include "model/view_kinds.h"
#include "tests/app/coordinate_table_script.h"
#include "tests/app/started_program.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/grid_clicks.h"
#include "tests/qt_support/gl_required.h"
#include "tests/widgets/widget_pictures.h"
#include "view3d/opengl_view.h"
#include "widgets/flat_button.h"
#include "widgets/font_dialog.h"

namespace {

namespace fs = std::filesystem;

class ReadableNumbersFrameTest : public StartedProgramTest {
 protected:
  // File > Open of the horseshoe example, on its opening section view; the
  // model, or null.
  CTeskraDoc* OpenHorseshoeSection() {
    CTeskraDoc* opened = OpenFromFileMenu(Example("tunnel_horseshoe_rock_bolts.tkx").toStdString());
    if (opened == nullptr || !ChooseFromMenu("&Opening", "&Switch to Opening Section View")) return nullptr;
    return opened;
  }
  // What the X server shows of the widget: a part of the main window's
  // picture.
  QImage OnScreen(QWidget& widget, const std::string& name) {
    widget.update();
    QTest::qWait(100);
    Settle();
    const QPixmap shot = main->screen()->grabWindow(main->winId());
    const QPoint at = widget.mapTo(main, QPoint(0, 0));
    const QImage picture = shot.toImage().copy(QRect(at, widget.size())).convertToFormat(QImage::Format_RGB32);
    SavePicture(picture, name);
    return picture;
  }
};

// The horseshoe example's crown vertex lies on the axis: the file holds its
// x as 1.5308084989341916e-16 (5.5 cos 90 degrees), and the Coordinate Table
// showed "1.53081e-16". Next to a section 11 m wide that is 0, and the
// table says so; Cancel leaves the vertex as the file had it.
TEST_F(ReadableNumbersFrameTest, TheCoordinateTableShowsTheCrownOnTheAxisAsZero) {
  CTeskraDoc* opened = OpenHorseshoeSection();
  ASSERT_NE(opened, nullptr);
  CTeskraDoc& document = *opened;
  bool shown = false;
  ScriptCoordinateTable(dialogs, shown, [](CEnterCoordinatesDialog& dialog, CEditableGridCtrl& grid) {
    int crowns = 0;
    for (int row = 1; row < grid.GetRowCount() && !grid.GetItemText(row, 1).isEmpty(); ++row) {
      const QString x = grid.GetItemText(row, 1);
      const QString y = grid.GetItemText(row, 2);
      EXPECT_FALSE(x.contains("e-") || y.contains("e-")) << row << ": " << x.toStdString() << ", " << y.toStdString();
      if (y == "5.5") {
        EXPECT_EQ(x, "0");
        ++crowns;
      }
    }
    EXPECT_EQ(crowns, 1) << "the crown's row";
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(ChooseFromMenu("&Opening", "Coordinate Table..."));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(dialogs.AllStepsUsed());
  bool kept = false;
  const COpeningSectionEntity& section = *document.GetOpeningSection();
  for (int i = 0; i < section.GetVertexCount(); ++i)
    kept = kept || section.GetVertexPoint(i) == CPoint2D(1.5308084989341916e-16, 5.5);
  EXPECT_TRUE(kept) << "Cancel changes no vertex";
}

// Row 6 of the horseshoe example's Coordinate Table shows "1.76777" and
// "4.76777". Its Y retyped in full and OK once saved the row's X rounded to
// those six digits (1.76777 for 1.7677669529663689), and the Upper Right
// wedge's factor of safety became 1321.019 instead of the example's
// 1320.995. The X left as shown keeps its value to the last digit.
TEST_F(ReadableNumbersFrameTest, TypingOneCoordinateOfARowKeepsTheOtherExact) {
  CTeskraDoc* opened = OpenHorseshoeSection();
  ASSERT_NE(opened, nullptr);
  CTeskraDoc& document = *opened;
  bool shown = false;
  ScriptCoordinateTable(dialogs, shown, [](CEnterCoordinatesDialog& dialog, CEditableGridCtrl& grid) {
    EXPECT_EQ(grid.GetItemText(6, 1), "1.76777");
    EXPECT_EQ(grid.GetItemText(6, 2), "4.76777");
    TypeCell(grid, 6, 2, "4.767766952966369");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
  });
  ASSERT_TRUE(ChooseFromMenu("&Opening", "Coordinate Table..."));
  ASSERT_TRUE(shown);
  ASSERT_TRUE(dialogs.AllStepsUsed());

  const teskra::platform::TempFolder saved_folder;
  const fs::path saved = saved_folder.path() / "horseshoe.tkx";
  prompts.AnswerFile(saved.string(), 0);
  ASSERT_TRUE(ChooseFromMenu("&File", "Save &As..."));
  ASSERT_TRUE(prompts.AllAnswersUsed());
  const std::string text = teskra::platform::ReadFileText(saved);
  EXPECT_NE(text.find("\r\n    1.7677669529663689, 4.767766952966369\r\n"), std::string::npos)
      << text.substr(text.find("geometry:"));
  const CEnt_Wedges& wedges = *document.GetWedges();
  bool found = false;
  for (int slot = 0; slot <= wedges.GetLastWedgeIndex(); ++slot) {
    if (!wedges.GetWedgeName(slot).starts_with("Upper Right")) continue;
    found = true;
    EXPECT_EQ(QString::asprintf("%.3f", wedges.GetWedgeResult(slot).factor_of_safety), "1320.995");
  }
  EXPECT_TRUE(found) << "the Upper Right wedge";
}

// Sixty stress intervals ran the 3D legend past the bottom of the pane, over
// "Maximum Sigma One: ...", and the bands above 9.2 MPa had no key. In a
// pane 400 pixels high the legend now ends a line above the two range
// lines. What the legend draws is told from the same pane with the stress
// legend switched off: the pixels that differ in the pane's left half are
// the legend at the top and the range lines at the bottom, with a gap of
// background between them.
TEST_F(ReadableNumbersFrameTest, SixtyStressIntervalsKeepTheLegendInsideThePane) {
  TESKRA_REQUIRE_GL();
  CUniversalFrame* frame = ActiveFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetViewKind(), kView3DWedges);
  CTeskraDoc& document = frame->GetDocument();
  CFieldStressSettings& stress = document.GetContent().field_stress;
  stress.SetStressType(kStressTypeConstant);
  stress.SetContourDataType(kContourDataSigmaOne);
  stress.SetContourCount(60);
  document.Compute();
  document.UpdateAllViews(nullptr);
  Settle();
  ASSERT_NE(document.GetWedges(), nullptr);
  ASSERT_TRUE(document.GetWedges()->GetStressRange().IsValid());
  ASSERT_EQ(document.GetWedges()->GetStressLegend().GetEntryCount(), 60);

  auto* pane = dynamic_cast<COpenGLView*>(frame->GetStore().GetViews(kView3DWedges).front());
  ASSERT_NE(pane, nullptr);
  // The main window grows or shrinks until the pane is 400 pixels high.
  for (int attempt = 0; attempt < 4 && pane->height() != 400; ++attempt) {
    main->resize(main->width(), main->height() + 2 * (400 - pane->height()));
    QTest::qWait(50);
    Settle();
  }
  ASSERT_EQ(pane->height(), 400);

  const QImage with_legend = OnScreen(*pane, "stress_legend_sixty_intervals.png");
  document.GetDisplayOptions().m_opengl_stress_legend = 0;
  document.UpdateAllViews(nullptr);
  const QImage without = OnScreen(*pane, "stress_legend_off.png");
  document.GetDisplayOptions().m_opengl_stress_legend = 1;
  ASSERT_EQ(with_legend.size(), without.size());

  std::vector<int> rows;
  for (int y = 0; y < with_legend.height(); ++y) {
    for (int x = 0; x < with_legend.width() / 2; ++x) {
      if (with_legend.pixel(x, y) == without.pixel(x, y)) continue;
      rows.push_back(y);
      break;
    }
  }
  ASSERT_GE(rows.size(), 2u);
  // The widest run of rows without a difference between the first and the
  // last: the gap between the legend and the range lines.
  std::size_t gap_after = 0;
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i] - rows[i - 1] > rows[gap_after + 1] - rows[gap_after]) gap_after = i - 1;
  const int legend_end = rows[gap_after];
  const int lines_start = rows[gap_after + 1];
  CLogFont face;
  int point_size = 10;
  document.GetDisplayOptions().GetOpenGLFont(face, point_size);
  const int line = QFontMetrics(ToQFont(face, point_size)).height();
  EXPECT_GE(lines_start - legend_end, line / 2) << "a gap between the legend and the range lines";
  EXPECT_GE(lines_start, 400 - 2 * line - 8) << "below the gap only the two range lines";
  EXPECT_GT(legend_end, 400 / 2) << "the legend fills the pane down to the gap";
  EXPECT_LT(legend_end, 400 - 2 * line) << "it ends above the range lines";
  EXPECT_LE(rows.back(), 400 - 1);
}

}  // namespace
