/*
 * Edits a private copy of the field-stress settings, m_working, which the caller puts in before
 * the dialog opens and reads back after OK. LoadDialogData() carries the copy into the controls
 * and SaveDialogData() carries them back. Numbers and check boxes travel through plain members and
 * DoDataExchange(), while the three lists are set and read directly by item data. The Defaults
 * button works on the same copy and also writes it to the registry, so m_working can have changed
 * even after Cancel.
 */
#include "dialogs/advanced_stress_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/set_defaults_dialog.h"
#include "foundation/settings/field_stress_names.h"
#include "foundation/units/unit_system.h"
#include "widgets/combo_items.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"

namespace {

constexpr const char* kYoungsLabel = "Rock mass Young's Modulus (%u) :";
constexpr int kMinIntervals = 2;
constexpr int kMaxIntervals = 60;

// The modulus a new model of these units starts with.
double UnitDefaultYoungsModulus(int unit_system) {
  // A temporary settings object supplies the number, so the other defaults for these units never
  // reach the dialog's copy.
  CFieldStressSettings defaults;
  defaults.SetDefaults(unit_system);
  return defaults.GetYoungsModulus();
}

}  // namespace

CAdvancedStressDialog::CAdvancedStressDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_youngs_label(new QLabel(kYoungsLabel, this)),
      m_youngs_edit(new QLineEdit(this)),
      m_poisson_edit(new QLineEdit(this)),
      m_solver_list(new CCJFlatComboBox(this)),
      m_element_list(new CCJFlatComboBox(this)),
      m_elements_edit(new QLineEdit(this)),
      m_samples_edit(new QLineEdit(this)),
      m_contour_list(new CCJFlatComboBox(this)),
      m_intervals_edit(new QLineEdit(this)),
      m_pressures_box(new QCheckBox(
          "Apply pressures on excavation boundary as boundary conditions in stress analysis", this)),
      m_stressed_box(new QCheckBox(
          "Report only the stressed factor of safety (do not check against the unstressed)", this)),
      m_ok(new CFlatButton("OK", this)),
      m_cancel(new CFlatButton("Cancel", this)),
      m_defaults(new CFlatButton("Defaults...", this)) {
  SetContextHelp(true);
  setWindowTitle("Advanced Settings For Stresses");
  BuildLayout();
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, &CAdvancedStressDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CAdvancedStressDialog::reject);
  connect(m_defaults, &QPushButton::clicked, this, &CAdvancedStressDialog::OnDefaults);
}

void CAdvancedStressDialog::BuildLayout() {
  auto* form = new QFormLayout;
  form->addRow(m_youngs_label, m_youngs_edit);
  form->addRow("Rock mass Poisson ratio:", m_poisson_edit);
  form->addRow("Matrix solution technique : ", m_solver_list);
  form->addRow("Element type :", m_element_list);
  form->addRow("Number of elements :", m_elements_edit);
  form->addRow("Number of joint sample points :", m_samples_edit);
  form->addRow("Data to contour on joint planes:", m_contour_list);
  form->addRow("Number of Intervals for contours:", m_intervals_edit);
  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addWidget(m_pressures_box);
  left->addWidget(m_stressed_box);
  left->addStretch(1);
  auto* buttons = new QVBoxLayout;
  for (CFlatButton* button : {m_ok, m_cancel, m_defaults}) buttons->addWidget(button);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);
}

// The label carries the unit before the dialog lays itself out.
void CAdvancedStressDialog::SetUnitSystem(const CUnitSystem* units) {
  // The pointer is kept for OnDefaults(), so the unit system must live as long as the dialog can
  // use it.
  m_units = units;
  const QString unit = units == nullptr ? "%u" : QString::fromStdString(units->GetStressLabel(kUnitFormLong));
  // Starts from the constant rather than the label's present text, where %u is gone once a unit
  // has been put in. A unit "MPa" gives "Rock mass Young's Modulus (MPa) :"; without units the
  // placeholder stays visible.
  m_youngs_label->setText(QString(kYoungsLabel).replace("%u", unit));
}

bool CAdvancedStressDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // Each item carries its code as data, so selecting does not depend on row order. The loop takes
  // the codes to be consecutive and ends at kContourDataTauXY; a code added beyond it needs a new
  // bound.
  for (int code = kContourDataNone; code <= kContourDataTauXY; ++code) {
    ComboAddItem(m_contour_list, QString::fromStdString(FieldStressContourName(code)), code);
  }
  ComboAddItem(m_element_list, "Constant", kElementTypeConstant);
  ComboAddItem(m_element_list, "Linear", kElementTypeLinear);
  ComboAddItem(m_element_list, "Quadratic", kElementTypeQuadratic);
  ComboAddItem(m_solver_list, "Bi-Conjugate Gradient", kSolverBiConjugateGradient);
  ComboAddItem(m_solver_list, "Gaussian Elimination", kSolverGaussianElimination);
  // Comes after the lists are filled, since selecting by item data needs the items to exist.
  LoadDialogData();
  return true;
}

// The members must be set before UpdateData(false), which shows them; the lists are outside the
// exchange and are selected here.
void CAdvancedStressDialog::LoadDialogData() {
  ComboSelectItemData(m_contour_list, m_working.GetContourDataType());
  ComboSelectItemData(m_element_list, m_working.GetElementType());
  ComboSelectItemData(m_solver_list, m_working.GetSolver());
  m_youngs_modulus = m_working.GetYoungsModulus();
  m_poisson_ratio = m_working.GetPoissonRatio();
  m_elements = m_working.GetNumElements();
  m_sample_points = m_working.GetNumJointSamplePoints();
  m_intervals = m_working.GetContourCount();
  m_apply_pressures = m_working.GetApplyPressuresAsBoundaryConditions();
  m_stressed_only = m_working.GetReportStressedFS();
  UpdateData(false);
}

bool CAdvancedStressDialog::DoDataExchange(CDataExchange& exchange) {
  // The chain ends at the first field that fails, so later members keep their old values. With
  // intervals allowed from 2 to 60, an entry of 61 blocks saving.
  return DDX_DoubleInRange(exchange, m_youngs_edit, m_youngs_modulus, "Young's modulus",
                           model_range::kPositiveMagnitude) &&
         DDX_DoubleInRange(exchange, m_poisson_edit, m_poisson_ratio, "Poisson ratio", model_range::kPoissonRatio) &&
         DDX_IntInRange(exchange, m_elements_edit, m_elements, 0, kMaxStressElements) &&
         DDX_IntInRange(exchange, m_samples_edit, m_sample_points, kMinJointSamplePoints, kMaxJointSamplePoints) &&
         DDX_IntInRange(exchange, m_intervals_edit, m_intervals, kMinIntervals, kMaxIntervals) &&
         DDX_Check(exchange, m_pressures_box, m_apply_pressures) &&
         DDX_Check(exchange, m_stressed_box, m_stressed_only);
}

bool CAdvancedStressDialog::SaveDialogData() {
  // No setter runs unless the whole exchange succeeds, so m_working never takes only part of the
  // user's entries.
  if (!UpdateData(true)) return false;
  m_working.SetContourDataType(ComboGetSelectedItemData(m_contour_list));
  m_working.SetElementType(ComboGetSelectedItemData(m_element_list));
  m_working.SetSolver(ComboGetSelectedItemData(m_solver_list));
  m_working.SetYoungsModulus(m_youngs_modulus);
  m_working.SetPoissonRatio(m_poisson_ratio);
  m_working.SetNumElements(m_elements);
  m_working.SetNumJointSamplePoints(m_sample_points);
  m_working.SetApplyPressuresAsBoundaryConditions(m_apply_pressures);
  m_working.SetReportStressedFS(m_stressed_only);
  m_working.SetContourCount(m_intervals);
  return true;
}

void CAdvancedStressDialog::accept() {
  if (SaveDialogData()) QDialog::accept();
}

// Both choices store the registry defaults at once, even when this dialog
// is then cancelled.
void CAdvancedStressDialog::OnDefaults() {
  const std::optional<CSetDefaultsDialog::Choice> choice = AskDefaultsChoice(*this);
  if (!choice) return;
  if (*choice == CSetDefaultsDialog::kRestoreOriginal) {
    // The modulus of a new model in these units; the stresses and the
    // contoured quantity stay as they are.
    m_working.SetElasticDefaults();
    // Comes after SetElasticDefaults() so that the value for the units in use wins; without units
    // the modulus stays as that call left it.
    if (m_units != nullptr) m_working.SetYoungsModulus(UnitDefaultYoungsModulus(m_units->GetType()));
    // Shows the restored values. Fields that were not reset return to what m_working holds, so
    // unsaved typing in them is lost.
    LoadDialogData();
  } else if (!SaveDialogData()) {
    // An entry that fails the exchange stops here, before anything reaches the registry.
    return;
  }
  m_working.SaveToRegistry();
}
