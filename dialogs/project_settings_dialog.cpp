/*
 * Edits a copy of the project settings. LoadDialogData takes the copy to the controls and
 * SaveDialogData brings it back, checking the title before it writes anything. The units stay out
 * of DoDataExchange: they are read from and selected in the list directly, by the type kept as
 * item data. On OK the unit question comes first, then the save, then the close. SetSettings has
 * to be called before the dialog is initialised, as it supplies both the copy and the unit type
 * that a change is measured against.
 */
#include "dialogs/project_settings_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/set_defaults_dialog.h"
#include "foundation/text/text_encoding.h"
#include "platform/prompts.h"
#include "widgets/dialog_environment.h"
#include "widgets/combo_items.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_messages.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"

namespace {

// Wide enough for the default title.
constexpr int kTitleWidth = 360;
// The order here is the order in the list; code elsewhere goes by the type, not by the position.
constexpr int kUnitTypes[] = {kUnitsMetricTonnes, kUnitsMetricMPa, kUnitsImperialTons, kUnitsImperialKsf};

}  // namespace

CProjectSettingsDialog::CProjectSettingsDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_title_edit(new QLineEdit(this)),
      m_units_list(new CCJFlatComboBox(this)),
      m_quantities(new QLabel(this)),
      m_computation_label(new QLabel("Wedge Computation", this)),
      m_end_wedges_box(new QCheckBox("Compute End Wedges", this)),
      m_ok(new CFlatButton("OK", this)),
      m_cancel(new CFlatButton("Cancel", this)),
      m_defaults(new CFlatButton("Defaults...", this)) {
  SetContextHelp(true);
  setWindowTitle("Project Settings");
  m_title_edit->setMinimumWidth(kTitleWidth);
  m_units_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  BuildLayout();
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, &CProjectSettingsDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CProjectSettingsDialog::reject);
  connect(m_defaults, &QPushButton::clicked, this, &CProjectSettingsDialog::OnDefaults);
  connect(m_units_list, &QComboBox::currentIndexChanged, this, &CProjectSettingsDialog::OnSelchangeUnits);
}

void CProjectSettingsDialog::BuildLayout() {
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Project Title", this), 0, 0);
  grid->addWidget(m_title_edit, 0, 1);
  grid->addWidget(new QLabel("Units", this), 1, 0);
  grid->addWidget(m_units_list, 1, 1);
  grid->addWidget(m_quantities, 2, 1);
  grid->addWidget(m_computation_label, 3, 0);
  grid->addWidget(m_end_wedges_box, 3, 1);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (CFlatButton* button : {m_defaults, m_ok, m_cancel}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addLayout(buttons);
}

bool CProjectSettingsDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // The list is filled before LoadDialogData, which can only select a type that is already there.
  for (const int type : kUnitTypes) {
    ComboAddItem(m_units_list, QString::fromStdString(UnitSystemDescription(type)), type);
  }
  ToolTips().AddToolForWindow(m_end_wedges_box, kEndWedgesTip);
  ToolTips().AddToolForWindow(m_computation_label, kEndWedgesTip);
  LoadDialogData();
  // The list now holds its longest description: the dialog fits it.
  layout()->activate();
  adjustSize();
  return true;
}

void CProjectSettingsDialog::LoadDialogData() {
  m_end_wedges = m_settings.GetComputeEndWedges();
  m_title = QString::fromStdString(m_settings.GetTitle());
  ComboSelectItemData(m_units_list, m_settings.GetUnitSystem().GetType());
  UpdateData(false);
  // Called outright because the list's signal is not sent when the selected entry was already the
  // current one.
  UpdateUnitsTip();
}

void CProjectSettingsDialog::UpdateUnitsTip() {
  m_quantities->setText(QString::fromStdString(UnitSystemQuantities(ComboGetSelectedItemData(m_units_list))));
}

bool CProjectSettingsDialog::DoDataExchange(CDataExchange& exchange) {
  if (exchange.m_bSaveAndValidate) {
    m_title = m_title_edit->text();
  } else if (m_title_edit->text() != m_title) {
    // Setting text clears the undo history and moves the cursor, so equal text is left alone.
    m_title_edit->setText(m_title);
  }
  return DDX_Check(exchange, m_end_wedges_box, m_end_wedges);
}

bool CProjectSettingsDialog::SaveDialogData() {
  if (!UpdateData(true)) return false;
  // A title read from a model file may hold what a typed one may not.
  const std::string title = m_title.toStdString();
  // Only a changed title is checked. One read from a file with a character outside Windows-1252
  // passes as it stands, but is refused once a letter is added and that character kept.
  if (const std::string refusal = RefuseCharacterLackingInWindows1252("title", title);
      title != m_settings.GetTitle() && !refusal.empty()) {
    TellUser(refusal, teskra::platform::MessageIcon::Warning);
    m_title_edit->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // From here on nothing can fail, so a refused entry leaves all three settings in the copy as
  // they were.
  m_settings.SetComputeEndWedges(m_end_wedges);
  m_settings.SetTitle(m_title.toStdString());
  // The type alone: the document resets what depends on the units when it
  // takes the settings over.
  m_settings.GetUnitSystem().SetType(ComboGetSelectedItemData(m_units_list));
  return true;
}

void CProjectSettingsDialog::accept() {
  // If the user declines the new units, SaveDialogData does not run and the copy stays unchanged.
  if (ConfirmUnitChange() && SaveDialogData()) AcceptChecked();
}

bool CProjectSettingsDialog::ConfirmUnitChange() {
  const int chosen = ComboGetSelectedItemData(m_units_list);
  // Compared with the model's type, not with the copy's, because OnDefaults may already have put
  // another type into the copy. A metric model whose copy was restored or saved with imperial
  // units still brings up the question on OK.
  if (chosen == m_model_units) return true;
  teskra::platform::MessageRequest request;
  request.caption = "Project Settings";
  request.text = "Changing the units to \"" + UnitSystemDescription(chosen) +
                 "\" converts no value. These are reset to the defaults of the new units:\n"
                 "- the unit weights of rock and water\n"
                 "- the unit-dependent values of the joint, bolt and shotcrete properties\n"
                 "- the field-stress magnitudes and Young's modulus\n"
                 "Everything else, lengths and installed pressures included, keeps its number.\n\n"
                 "Change the units?";
  request.buttons = teskra::platform::MessageButtons::YesNo;
  request.icon = teskra::platform::MessageIcon::Warning;
  request.default_button = 1;
  // Every answer other than Yes counts as a refusal and puts the list back.
  if (GetDialogPrompts().ShowMessage(request) == teskra::platform::MessageAnswer::Yes) return true;
  ComboSelectItemData(m_units_list, m_model_units);
  UpdateUnitsTip();
  return false;
}

// The program's defaults of the three settings shown; the unit weights, which
// the dialog does not show, change only with a change of units.
void CProjectSettingsDialog::OnDefaults() {
  const std::optional<CSetDefaultsDialog::Choice> choice = AskDefaultsChoice(*this);
  if (!choice) return;
  // Restoring loads the program's values into the copy and the controls; the other choice takes
  // the present entries as they are. Neither way asks about a change of units, which is left to
  // OK.
  if (*choice == CSetDefaultsDialog::kRestoreOriginal) {
    const CProjectSettings program;
    m_settings.SetTitle(program.GetTitle());
    m_settings.GetUnitSystem().SetType(program.GetUnitSystem().GetType());
    m_settings.SetComputeEndWedges(program.GetComputeEndWedges());
    LoadDialogData();
  } else if (!SaveDialogData()) {
    // The entries were refused, so the stored defaults stay as they were.
    return;
  }
  m_settings.SaveToRegistry();
}
