/*
 * Runs three modal dialogs for the section editor. Grid options are copied from the drawing
 * database into the dialog and written back after OK, while the snap dialog is handed the database
 * itself. The coordinate table works on a list the caller passes in and involves no document.
 */
#include "dialogs/section_editor_dialogs.h"

#include "dialogs/enter_coordinates_dialog.h"
#include "dialogs/grid_options_dialog.h"
#include "dialogs/snap_options_dialog.h"
#include "document/teskra_doc.h"
#include "drawing/vtr_database.h"
#include "widgets/dialog_environment.h"

bool RunGridOptions(CTeskraDoc& document, QWidget* parent) {
  CVTRDatabase& database = document.GetDatabase();
  CGridOptionsDialog dialog(parent);
  double x = 0.0;
  double y = 0.0;
  database.GetGridSpacing(x, y);
  dialog.SetColour(database.GetGridColor());
  dialog.SetStyle(database.GetGridStyle());
  // Any mode other than kGridShown opens unticked, and OK then stores kGridHidden.
  dialog.SetShow(database.GetGridMode() == kGridShown);
  dialog.SetSpacing(x, y);
  // Cancel leaves before the first setter, so the database keeps its values.
  if (RunModal(dialog) != QDialog::Accepted) return false;
  database.SetGridColor(dialog.GetColour());
  database.SetGridStyle(dialog.GetStyle());
  database.SetGridMode(dialog.GetShow() ? kGridShown : kGridHidden, true);
  database.SetGridSpacing(dialog.GetSpacingX(), dialog.GetSpacingY());
  document.UpdateAllViews(nullptr);
  return true;
}

bool RunSnapOptions(CTeskraDoc& document, QWidget* parent) {
  CSnapOptionsDialog dialog(parent);
  dialog.SetDatabase(&document.GetDatabase());
  return RunModal(dialog) == QDialog::Accepted;
}

std::optional<std::vector<CPoint2D>> RunEnterCoordinates(const std::vector<CPoint2D>& points,
                                                         QWidget* parent) {
  CEnterCoordinatesDialog dialog(parent);
  dialog.SetPoints(points);
  dialog.SetOptionFlag(1);
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  // An empty table after OK comes back as an engaged optional with no points, distinct from
  // nullopt.
  std::vector<CPoint2D> table;
  dialog.GetPoints(table);
  return table;
}
