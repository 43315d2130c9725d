/*
 * Carries field stress settings between the controls, a working copy and the document.
 * OnInitDialog loads m_working into m_values and from there into the edits; SaveDialogData goes
 * the other way and replaces m_working once every check has passed. Apply, OK and Advanced start
 * with SaveDialogData, and Apply and OK then send m_working to the document. The Field enum is the
 * common index of kFields, m_values, m_edits and m_labels. SetSettings belongs before the dialog
 * opens, because the backup that Cancel restores is taken from m_working at that moment.
 */
#include "dialogs/field_stress_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialogs/advanced_stress_dialog.h"
#include "document/opening_above_ground.h"
#include "document/teskra_doc.h"
#include "model/opening_section_entity.h"
#include "widgets/combo_items.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_environment.h"
#include "widgets/dialog_messages.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"

namespace {

constexpr const char* kGravityNote =
    "NOTE: Gravitational Field Stress should only be used for horizontal tunnels (ie. with plunge = zero)";

// One edit of the dialog: its label ("%u" where the unit goes), its name in
// the range message, the range it is checked against (the model reader's,
// so that a saved model opens again as it was) and the setting it shows.
struct FieldRow {
  const char* label;
  const char* name;
  SModelRange range;
  double (CFieldStressSettings::*get)() const;
  void (CFieldStressSettings::*set)(double);
};

using S = CFieldStressSettings;
namespace range = model_range;
// The rows must follow the Field enum, as each is looked up by its Field value: kFields[kSigma2]
// is the fourth row because kSigma2 is 3. A new field needs its row at the same position, or its
// label, range and accessors belong to another edit. Sigma magnitudes may be negative, while the
// two stress ratios use the unsigned range.
const FieldRow kFields[CFieldStressDialog::kFieldCount] = {
    {"Magnitude (%u, Comp +) :", "Sigma 1", range::kSignedMagnitude, &S::GetSigma1, &S::SetSigma1},
    {"Trend (degrees) :", "Trend", range::kStressTrend, &S::GetSigma1Trend, &S::SetSigma1Trend},
    {"Plunge (degrees) :", "Plunge", range::kStressPlunge, &S::GetSigma1Plunge, &S::SetSigma1Plunge},
    {"Magnitude (%u, Comp+):", "Sigma 2", range::kSignedMagnitude, &S::GetSigma2, &S::SetSigma2},
    {"Magnitude (%u, Comp +) :", "Sigma 3", range::kSignedMagnitude, &S::GetSigma3, &S::SetSigma3},
    {"Trend (degrees) :", "Trend", range::kStressTrend, &S::GetSigma3Trend, &S::SetSigma3Trend},
    {"Plunge (degrees) :", "Plunge", range::kStressPlunge, &S::GetSigma3Plunge, &S::SetSigma3Plunge},
    {"Ground surface elevation (%u) :", "Ground surface elevation", range::kSignedLength, &S::GetGroundElevation,
     &S::SetGroundElevation},
    {"Trend of major horizontal stress (degrees) :", "Trend", range::kStressTrend, &S::GetMajorStressTrend,
     &S::SetMajorStressTrend},
    {"Major horizontal stress ratio :", "Stress ratio", range::kMagnitude, &S::GetMajorHorizontalRatio,
     &S::SetMajorHorizontalRatio},
    {"Minor horizontal stress ratio :", "Stress ratio", range::kMagnitude, &S::GetMinorHorizontalRatio,
     &S::SetMinorHorizontalRatio},
};

// Any type but gravitational, kStressTypeNone included, gets the constant page.
int PageOfType(int type) {
  return type == kStressTypeGravitational ? CFieldStressDialog::kGravitationalPage : CFieldStressDialog::kConstantPage;
}

// Constant stresses must be ordered; equal magnitudes pass.
bool AreStressesOrdered(const CFieldStressSettings& settings) {
  // For example, 5, 5, 3 passes, while 5, 3, 4 fails because Sigma 2 is below Sigma 3.
  return settings.GetSigma1() >= settings.GetSigma2() && settings.GetSigma2() >= settings.GetSigma3() &&
         settings.GetSigma1() >= settings.GetSigma3();
}

}  // namespace

CFieldStressDialog::CFieldStressDialog(CTeskraDoc* document, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_document(document),
      m_use_stresses(new QCheckBox("Use Stresses in Analysis", this)),
      m_type_label(new QLabel("Field stress type :", this)),
      m_type_list(new CCJFlatComboBox(this)),
      m_pages(new QStackedWidget(this)),
      m_ok(new CFlatButton("OK", this)),
      m_cancel(new CFlatButton("Cancel", this)),
      m_apply(new CFlatButton("Apply", this)),
      m_advanced(new CFlatButton("Advanced...", this)) {
  SetContextHelp(true);
  setWindowTitle("Field Stress");
  // The document may be null, and each use of it is guarded. The flag is read again in
  // OnInitDialog; this first reading serves a Cancel that comes before the dialog has opened.
  if (m_document != nullptr) m_was_modified = m_document->IsModified();
  for (int i = 0; i < kFieldCount; ++i) {
    m_labels[i] = new QLabel(kFields[i].label, this);
    m_edits[i] = new QLineEdit(this);
  }
  PutUnitsIntoLabels();
  BuildLayout();
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, &CFieldStressDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CFieldStressDialog::reject);
  connect(m_apply, &QPushButton::clicked, this, &CFieldStressDialog::OnApply);
  connect(m_advanced, &QPushButton::clicked, this, &CFieldStressDialog::OnAdvanced);
  // toggled also fires when code changes the box, which is why OnInitDialog blocks its signals.
  // activated fires on a user's choice alone, so selecting the type in OnInitDialog needs no such
  // block.
  connect(m_use_stresses, &QCheckBox::toggled, this, &CFieldStressDialog::OnUseStresses);
  connect(m_type_list, &QComboBox::activated, this, &CFieldStressDialog::OnSelchangeStressType);
}

void CFieldStressDialog::BuildLayout() {
  // Adds the fields from first to last, both included. The order of the enum is therefore also the
  // order on the screen, and the fields of one group must stay next to each other in it.
  const auto add_rows = [this](QFormLayout* form, int first, int last) {
    for (int i = first; i <= last; ++i) form->addRow(m_labels[i], m_edits[i]);
  };
  auto* constant = new QWidget;
  auto* constant_layout = new QVBoxLayout(constant);
  constant_layout->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char* title;
    int first;
    int last;
  } sigmas[] = {{"Sigma 1", kSigma1, kSigma1Plunge}, {"Sigma 2", kSigma2, kSigma2}, {"Sigma 3", kSigma3, kSigma3Plunge}};
  for (const auto& sigma : sigmas) {
    auto* group = new QGroupBox(sigma.title, constant);
    add_rows(new QFormLayout(group), sigma.first, sigma.last);
    constant_layout->addWidget(group);
  }
  constant_layout->addStretch(1);

  auto* gravitational = new QWidget;
  auto* gravity_form = new QFormLayout(gravitational);
  gravity_form->setContentsMargins(0, 0, 0, 0);
  add_rows(gravity_form, kGroundElevation, kMinorHorizontalRatio);
  auto* note = new QLabel(kGravityNote, gravitational);
  note->setWordWrap(true);
  gravity_form->addRow(note);
  // The indexes are the values PageOfType returns, so they have to match the Page enum.
  m_pages->insertWidget(kConstantPage, constant);
  m_pages->insertWidget(kGravitationalPage, gravitational);

  auto* type_row = new QHBoxLayout;
  type_row->addWidget(m_type_label);
  type_row->addWidget(m_type_list, 1);
  auto* left = new QVBoxLayout;
  left->addWidget(m_use_stresses);
  left->addLayout(type_row);
  left->addWidget(m_pages, 1);
  auto* buttons = new QVBoxLayout;
  for (CFlatButton* button : {m_ok, m_cancel, m_apply, m_advanced}) buttons->addWidget(button);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);
}

// kStressTypeNone is stored as constant, so the list and the pages have a type to show even while
// stresses are off.
void CFieldStressDialog::SetRememberedStressType(int type) {
  m_remembered_type = type == kStressTypeGravitational ? kStressTypeGravitational : kStressTypeConstant;
}

bool CFieldStressDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // Taken from the working copy and not from the document, so Cancel puts back what SetSettings
  // was given.
  m_backup = m_working;
  if (m_document != nullptr) m_was_modified = m_document->IsModified();
  m_type_list->clear();
  ComboAddItem(m_type_list, "Constant", kStressTypeConstant);
  ComboAddItem(m_type_list, "Gravitational", kStressTypeGravitational);

  const int type = m_working.GetStressType();
  m_use = type != kStressTypeNone;
  // With stresses off the settings name no type, so the list falls back on the remembered one.
  ComboSelectItemData(m_type_list, m_use ? type : m_remembered_type);
  // m_use and m_values must be complete before UpdateData(false), which copies them into the
  // controls.
  for (int i = 0; i < kFieldCount; ++i) m_values[i] = (m_working.*kFields[i].get)();
  {
    // Loading the box must not run its handler before the groups are set.
    const QSignalBlocker quiet(m_use_stresses);
    UpdateData(false);
  }
  // Follows UpdateData because it reads the check box. EnableControls comes last because it acts
  // on the page that is current by then.
  ShowRememberedGroup();
  EnableControls(m_use);
  return true;
}

void CFieldStressDialog::PutUnitsIntoLabels() {
  // Without a document there is no unit system to ask, and the labels keep the text of the table.
  if (m_document == nullptr) return;
  const CUnitSystem& units = m_document->GetProjectSettings().GetUnitSystem();
  const QString stress = QString::fromStdString(units.GetStressLabel(kUnitFormLong));
  const QString length = QString::fromStdString(units.GetLengthLabel());
  // The three magnitudes carry the stress unit and the ground elevation the length unit; the other
  // labels have no place for a unit.
  for (const Field field : {kSigma1, kSigma2, kSigma3}) {
    m_labels[field]->setText(QString(kFields[field].label).replace("%u", stress));
  }
  m_labels[kGroundElevation]->setText(QString(kFields[kGroundElevation].label).replace("%u", length));
}

// Runs in both directions. The edits go in Field order, those of the hidden page included, and the
// first refused value ends the exchange. Earlier m_values may have changed by then, which does no
// harm to m_working because SaveDialogData copies them over only after a full success.
bool CFieldStressDialog::DoDataExchange(CDataExchange& exchange) {
  if (!DDX_Check(exchange, m_use_stresses, m_use)) return false;
  for (int i = 0; i < kFieldCount; ++i) {
    if (!DDX_DoubleInRange(exchange, m_edits[i], m_values[i], kFields[i].name, kFields[i].range)) return false;
  }
  return true;
}

void CFieldStressDialog::ShowRememberedGroup() {
  // While the box is off the list's choice is not taken over, and the page follows the type
  // remembered before.
  if (m_use_stresses->isChecked()) SetRememberedStressType(ComboGetSelectedItemData(m_type_list));
  m_pages->setCurrentIndex(PageOfType(m_remembered_type));
}

void CFieldStressDialog::EnableControls(bool enable) {
  // Only the current page is switched, so a change of page has to be followed by another call, as
  // in OnSelchangeStressType.
  m_pages->currentWidget()->setEnabled(enable);
  m_advanced->setEnabled(enable);
  m_type_label->setEnabled(enable);
  m_type_list->setEnabled(enable);
}

void CFieldStressDialog::OnUseStresses() { EnableControls(m_use_stresses->isChecked()); }

void CFieldStressDialog::OnSelchangeStressType() {
  if (!m_use_stresses->isChecked()) return;
  ShowRememberedGroup();
  EnableControls(true);
}

bool CFieldStressDialog::SaveDialogData() {
  if (!UpdateData(true)) return false;
  // Starts from the working copy so that settings without an edit here, such as those from the
  // Advanced dialog, are carried along.
  CFieldStressSettings read = m_working;
  for (int i = 0; i < kFieldCount; ++i) (read.*kFields[i].set)(m_values[i]);
  // The values are stored even when stresses are off, so they are still there when the box is
  // checked again.
  read.SetStressType(m_use ? ComboGetSelectedItemData(m_type_list) : kStressTypeNone);
  // The order matters for constant stresses alone. With a gravitational field or with stresses
  // off, sigmas in any order are accepted.
  if (read.GetStressType() == kStressTypeConstant && !AreStressesOrdered(read)) {
    TellUser(kOrderMessage, teskra::platform::MessageIcon::Warning);
    return false;
  }
  m_working = read;
  return true;
}

void CFieldStressDialog::ApplyToDocument() {
  // Without a document the result stays in m_working, where GetSettings finds it.
  if (m_document != nullptr) m_document->ApplyFieldStressSettings(m_working);
}

// A model may rightly put its ground surface there (a shallow opening, a
// study of the field itself): the values go in, and an Apply or OK with the
// same elevation says nothing more.
void CFieldStressDialog::TellOfOpeningAboveGround() {
  const COpeningSectionEntity* section = m_document != nullptr ? m_document->GetOpeningSection() : nullptr;
  const std::optional<double> top = section != nullptr ? OpeningTopAboveGround(m_working, *section) : std::nullopt;
  // Forgetting the elevation lets the warning come back: told at 10, cleared at 50 where the
  // opening is covered, told again on a return to 10.
  if (!top) {
    m_told_ground.reset();
    return;
  }
  const double ground = m_working.GetGroundElevation();
  // An empty m_told_ground equals no number, so the first case is always told.
  if (m_told_ground == ground) return;
  m_told_ground = ground;
  // m_document cannot be null here, since a top was found only through its opening section.
  const std::string unit = m_document->GetProjectSettings().GetUnitSystem().GetLengthLabel();
  TellUser(DescribeOpeningAboveGround(ground, *top, unit), teskra::platform::MessageIcon::Warning);
}

void CFieldStressDialog::OnApply() {
  if (!SaveDialogData()) return;
  // The warning does not hold back the Apply: the settings go into the document right after it.
  TellOfOpeningAboveGround();
  ApplyToDocument();
}

void CFieldStressDialog::OnAdvanced() {
  // Reads the edits first, so that the Advanced dialog starts from what was just typed. Those
  // values stay in m_working even if that dialog is cancelled.
  if (!SaveDialogData()) return;
  CAdvancedStressDialog advanced(this);
  advanced.SetSettings(m_working);
  if (m_document != nullptr) advanced.SetUnitSystem(&m_document->GetProjectSettings().GetUnitSystem());
  // The edits are not reloaded afterwards. The next SaveDialogData writes their values and the
  // chosen type over the ones in the returned settings.
  if (RunModal(advanced) == QDialog::Accepted) m_working = advanced.GetSettings();
}

void CFieldStressDialog::accept() {
  if (!SaveDialogData()) return;
  TellOfOpeningAboveGround();
  ApplyToDocument();
  if (m_document != nullptr) {
    // Compares the document with the settings at opening, so earlier Applies count too, and an
    // Apply later edited back counts as no change.
    const bool changed = !m_document->GetFieldStressSettings().IsEqual(m_backup);
    m_document->EndAppliedSettingsEdit(changed, m_was_modified, "Define stresses");
  }
  QDialog::accept();
}

void CFieldStressDialog::reject() {
  // The backup must be in m_working first, because ApplyToDocument sends m_working. The modified
  // flag is set last, so that it overrides whatever applying did to it.
  m_working = m_backup;
  ApplyToDocument();
  if (m_document != nullptr) m_document->SetModifiedFlag(m_was_modified);
  QDialog::reject();
}
