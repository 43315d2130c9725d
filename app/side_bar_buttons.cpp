/*
 * Holds the side bar's push buttons as one constant table that ties each control to its panel,
 * command, receiver, icon and grid place. The same command can stand in more than one panel, as
 * 44018 does in both support designers, so a button is told apart by its control number, which
 * must stay unique in the table.
 */
#include "app/side_bar_buttons.h"

#include "model/view_kinds.h"

namespace {

// Short names for the two targets that most rows use; the single row for any 3D view spells its
// target out.
constexpr auto kView = CSideBarTarget::kView;
constexpr auto kDocument = CSideBarTarget::kDocument;

}  // namespace

// Within a panel no two buttons share a grid place, and the columns are 0 and 1. By
// side_bar_grid::Cell, row 2, column 1 starts 137 right of and 53 below the frame's corner and is
// 134 wide.
const std::vector<CSideBarButton>& SideBarButtons() {
  // The values are matched to the fields by order, so the two neighbouring flags can be swapped
  // without a compile error: "true, false" is a two-line tip on a plain button, "false, true" a
  // short tip on a toggle. The command sent and the one lending its icon can differ: "Contour
  // View" sends 44101 and shows the icon of 16804.
  static const std::vector<CSideBarButton> buttons = {
      // The report view's files, copy and filters.
      {16556, "Save Rich Text", kViewInfoViewer, 44027, kView, 16327, true, false, 0, 0},
      {16238, "Save Text", kViewInfoViewer, 44028, kView, 16783, true, false, 0, 1},
      {16240, "Copy", kViewInfoViewer, 57634, kView, 16784, false, false, 1, 0},
      {16044, "Filter Headings", kViewInfoViewer, 44144, kView, 16785, false, false, 1, 1},
      {16046, "Filter Wedge Info", kViewInfoViewer, 44137, kView, 16803, false, false, 2, 0},
      // The tunnel-axis orientation plots: their settings, and the document
      // switching between them.
      {16555, "    Settings", kViewOptimizationContours, 44211, kDocument, 44245, false, false, 0, 0},
      {16528, "  User Data", kViewOptimizationContours, 16326, kDocument, 16326, false, false, 0, 1},
      {16558, "Contour View", kViewOptimizationContours, 44101, kDocument, 16804, false, true, 1, 0},
      {16564, "Chart View", kViewOptimizationContours, 44145, kDocument, 16806, false, true, 1, 1},
      // The opening section's editing modes.
      {16548, "Add Opening", kViewOpeningSection, 44070, kView, 44070, false, true, 0, 0},
      {16549, "Delete Opening", kViewOpeningSection, 44072, kView, 44072, false, true, 0, 1},
      {16550, "Add Vertices", kViewOpeningSection, 44085, kView, 44085, false, true, 1, 0},
      {16551, "Move Vertices", kViewOpeningSection, 44073, kView, 44073, false, true, 1, 1},
      {16552, "Delete Vertices", kViewOpeningSection, 44074, kView, 44074, false, true, 2, 0},
      {16553, "Import DXF", kViewOpeningSection, 44039, kView, 44039, false, true, 2, 1},
      // The perimeter support designer.
      {16680, "Bolt Properties", kViewPerimeterDesigner, 44018, kView, 44018, false, false, 0, 0},
      {16681, "Shotcrete Properties", kViewPerimeterDesigner, 44152, kView, 44152, false, false, 0, 1},
      {16561, "Add Pattern", kViewPerimeterDesigner, 44020, kView, 44020, false, true, 1, 0},
      {16562, "Add Layer", kViewPerimeterDesigner, 44107, kView, 44107, false, true, 1, 1},
      {16101, "Edit Pattern", kViewPerimeterDesigner, 44129, kView, 44129, false, true, 2, 0},
      {16691, "Edit Layer", kViewPerimeterDesigner, 44172, kView, 44172, false, true, 2, 1},
      {16688, "Delete Pattern", kViewPerimeterDesigner, 44130, kView, 44130, false, true, 3, 0},
      {16103, "Delete Layer", kViewPerimeterDesigner, 44173, kView, 44173, false, true, 3, 1},
      // The 3D views' reset of the tunnel rotation, placed by the wedge
      // translation box.
      {16584, "", kViewMultiPerspective, 44127, CSideBarTarget::k3DView, 44127, false, false, -1, -1},
      // The end support designer; its first row holds the end-wedge list.
      {16689, "Bolt Properties", kViewEndSupportDesigner, 44018, kView, 44018, false, false, 1, 0},
      {16324, "Shotcrete Properties", kViewEndSupportDesigner, 44152, kView, 44152, false, false, 1, 1},
      {16563, "Add Pattern", kViewEndSupportDesigner, 44224, kView, 44224, false, true, 2, 0},
      {16323, "Add / Edit Layers", kViewEndSupportDesigner, 44228, kView, 44228, false, false, 2, 1},
      {16070, "Edit Pattern", kViewEndSupportDesigner, 44225, kView, 44225, false, true, 3, 0},
      {16690, "Delete Pattern", kViewEndSupportDesigner, 44227, kView, 44227, false, true, 3, 1},
  };
  // The table is built on the first call and never changes, so callers may keep the reference. The
  // button placed at -1, -1 must not go through Cell, which would put it 135 left of and 25 above
  // the frame's corner.
  return buttons;
}
