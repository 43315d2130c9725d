/*
 * Runs the estimator as a modal dialog on a document and hands back the total. The sheet works on
 * its own copy of the estimate, so the document is written to after OK and not before.
 */
#include "dialogs/support_sheet_run.h"

#include "dialogs/support_sheet.h"
#include "document/teskra_doc.h"
#include "foundation/units/unit_system.h"
#include "model/opening_section_entity.h"
#include "widgets/dialog_environment.h"

namespace {

CPoint2DArray SectionPoints(const CTeskraDoc& document) {
  CPoint2DArray points;
  // Without an opening section the array stays empty, and the sheet then starts with a diameter of
  // 1.
  if (const COpeningSectionEntity* section = document.GetOpeningSection()) section->GetPoints(points);
  return points;
}

// The estimator's units for the model's: tonnes give t/m², the imperial
// systems feet with their own pressure unit, MPa the sheet's own defaults.
void ApplyUnitSystem(CSupportSheet& sheet, int unit_system) {
  switch (unit_system) {
    case kUnitsMetricTonnes:
      sheet.SetUnitTonnesPerSquareMetre();
      break;
    case kUnitsImperialTons:
      sheet.SetUnitTonsPerSquareFoot();
      sheet.SetImperialUnits();
      break;
    case kUnitsImperialKsf:
      sheet.SetUnitKsf();
      sheet.SetImperialUnits();
      break;
    default:
      break;
  }
}

}  // namespace

std::optional<double> RunSupportEstimator(CTeskraDoc& document, QWidget* parent) {
  CSupportSheet sheet("Support Pressure", SectionPoints(document), parent);
  ApplyUnitSystem(sheet, document.GetProjectSettings().GetUnitSystem().GetType());
  // The earlier estimate is copied after construction, so its diameter replaces the one derived
  // from the section.
  if (document.IsSupportEstimateValid()) sheet.CopyEstimateFrom(document.GetSupportEstimate());
  // Cancel returns before KeepSupportEstimate, so the document keeps its last confirmed estimate.
  if (RunModal(sheet) != QDialog::Accepted) return std::nullopt;
  CSupportEstimate kept;
  sheet.CopyEstimateTo(kept);
  document.KeepSupportEstimate(kept);
  return sheet.GetMaxSupportPressure();
}
