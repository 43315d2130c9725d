// The strength envelope of the joint property as the page's fields stand,
// plotted before the engineer trusts a result.
#include <QComboBox>

#include "dialogs/input_data_rollup.h"
#include "dialogs/plot_function_dialog.h"
#include "engine/strength/joint_strength_envelope.h"
#include "widgets/dialog_environment.h"

void CInputDataRollup::OnPlotStrength() {
  if (!UpdateData(true)) return;
  CJointProperty shown = m_property_fields;
  const QVariant model = m_model_list->currentData();
  if (model.isValid()) shown.SetStrengthModel(model.toInt());
  const CUnitSystem& units = m_project.GetUnitSystem();
  const double upper = m_plot_upper.value_or(DefaultStrengthPlotUpperStress(units.GetType()));
  const std::string stress = "(" + units.GetStressUnit(kUnitFormShort) + ")";
  CPlotFunctionDialog dialog(this);
  // The Hoek-Brown models of older files are named and plotted too: their
  // envelope is the one the analysis uses, not a line of zeros.
  dialog.SetName(CJointProperty::GetStrengthModelName(shown.GetStrengthModel(), true) + " Strength Function");
  dialog.SetXTitle("Normal Stress " + stress);
  dialog.SetYTitle("Shear Stress " + stress);
  dialog.AddPoints(SampleJointStrengthEnvelope(shown, upper));
  RunModal(dialog);
}
