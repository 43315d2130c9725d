/*
 * Runs four modal dialogs that each load a filter list, let the user edit it and hand the result
 * back to the document or its wedges. They differ in what Cancel must do: the report and wedge
 * filters write the starting list back, while the bolt filter and the wedge selection simply leave
 * without writing.
 */
#include "dialogs/information_filters.h"

#include "dialogs/data_filter_dialog.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "widgets/dialog_environment.h"

namespace {

constexpr int kWedgeSlots = 10;

}  // namespace

bool RunInfoViewerFilter(CTeskraDoc& document, QWidget* parent) {
  // Taken before the dialog opens, because the dialog receives the document and can change the
  // filter while it runs.
  const CInfoFilterList kept = CTeskraDoc::GetInfoViewerFilter();
  CInfoViewerFilterDialog dialog(&document, parent);
  dialog.SetFilterList(kept);
  if (RunModal(dialog) != QDialog::Accepted) {
    document.SetInfoViewerFilter(kept);
    return false;
  }
  document.CommitInfoViewerFilter(dialog.GetFilterList());
  return true;
}

bool EditWedgeInformationFilter(CTeskraDoc& document, QWidget* parent) {
  CInfoFilterList list;
  CEnt_Wedges::GetWedgeDataFilter(list);
  CWedgeInfoFilterDialog dialog(&document, parent);
  dialog.SetFilterList(list);
  const bool ok = RunModal(dialog) == QDialog::Accepted;
  document.SetWedgeInformationFilter(ok ? dialog.GetFilterList() : list);
  return ok;
}

bool EditBoltInformationFilter(CTeskraDoc& document, QWidget* parent) {
  CInfoFilterList list;
  CEnt_Wedges::GetBoltDataFilter(list);
  CDataFilterDialog dialog("Bolt Information Filter", "Select data to view:", 10057, parent);
  dialog.SetFilterList(list);
  if (RunModal(dialog) != QDialog::Accepted) return false;
  document.SetBoltInformationFilter(dialog.GetFilterList());
  return true;
}

bool RunSelectVisibleWedges(CTeskraDoc& document, QWidget* parent) {
  CEnt_Wedges* wedges = document.GetWedges();
  // Without wedges no dialog opens, and the caller sees the same false as for Cancel.
  if (wedges == nullptr) return false;
  CInfoFilterList list;
  wedges->GetCustomVisibilityList(list);
  CDataFilterDialog dialog("Select Visible Wedges", "Wedges:", 10059, parent);
  dialog.SetFilterList(list);
  if (RunModal(dialog) != QDialog::Accepted) return false;
  // A list of another length is not applied, yet the result is true because the user did choose
  // OK.
  if (dialog.GetFilterList().GetSize() != kWedgeSlots) return true;
  wedges->SetCustomVisibility(dialog.GetFilterList());
  wedges->ApplyCustomVisibility();
  document.UpdateAllViews(nullptr);
  document.RedrawOpenGLViews();
  return true;
}
