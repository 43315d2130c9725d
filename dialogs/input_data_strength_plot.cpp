// The strength envelope of the joint property as the page's fields stand,
// plotted before the engineer trusts a result.
#include <algorithm>
#include <cmath>

#include <QComboBox>

#include "dialogs/input_data_rollup.h"
#include "dialogs/plot_function_dialog.h"
#include "engine/strength/joint_strength_envelope.h"
#include "widgets/dialog_environment.h"
#include "widgets/dialog_messages.h"

namespace {

bool IsDrawable(const CGraphPointArray& points) {
  return !points.empty() && std::all_of(points.begin(), points.end(), [](const CGraphPoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
  });
}

}  // namespace

void CInputDataRollup::OnPlotStrength() {
  if (!UpdateData(true)) return;
  CJointProperty shown = m_property_fields;
  const QVariant model = m_model_list->currentData();
  if (model.isValid()) shown.SetStrengthModel(model.toInt());
  const CUnitSystem& units = m_project.GetUnitSystem();
  const double upper = m_plot_upper.value_or(DefaultStrengthPlotUpperStress(units.GetType()));
  const std::string stress = "(" + units.GetStressUnit(kUnitFormShort) + ")";
  // The Hoek-Brown models of older files are named and plotted too: their
  // envelope is the one the analysis uses, not a line of zeros.
  const std::string name = CJointProperty::GetStrengthModelName(shown.GetStrengthModel(), true) + " Strength Function";
  const CGraphPointArray points = SampleJointStrengthEnvelope(shown, upper);
  // Parameters each within its range can still overflow together (a power
  // curve with a, b, c and d of 1e9): a chart of such values is an empty
  // frame that tells nothing.
  if (!IsDrawable(points)) {
    TellUser("The " + name + " cannot be plotted for these values: they give no finite stresses.");
    return;
  }
  CPlotFunctionDialog dialog(this);
  dialog.SetName(name);
  dialog.SetXTitle("Normal Stress " + stress);
  dialog.SetYTitle("Shear Stress " + stress);
  dialog.AddPoints(points);
  RunModal(dialog);
}
