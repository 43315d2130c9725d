/*
 * Shows and edits one bolt pattern through the local copy m_pattern. ShowPattern takes the copy's
 * values to the controls and ReadControls brings them back, both by way of three plain doubles
 * that DoDataExchange checks. The short overrides at the end connect the base class to the
 * document's entity: the base decides when to apply, finish or cancel, and these functions say
 * what that means for end bolts. The document, the edit mode and m_pattern must be set before the
 * dialog runs, because OnInitDialog reads all three.
 */
#include "dialogs/end_pattern_bolts_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "document/teskra_doc.h"
#include "model/end_bolt_patterns_entity.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"

CEndPatternBoltsDialog::CEndPatternBoltsDialog(int help_id, QWidget* parent)
    : CSupportPatternDialog(kTemplateId, help_id, parent),
      m_property_combo(new CFlatComboBoxEx(this)),
      m_length(MakeSpinField(this, 16298, 16293)),
      m_horizontal(MakeSpinField(this, 16707, 16708)),
      m_vertical(MakeSpinField(this, 16709, 16710)),
      m_apex_note(new QLineEdit(this)),
      m_adjust(MakeDialogButton(this, "Adjust installation point", 16711)),
      m_apply(MakeDialogButton(this, "Apply", 16335)),
      m_ok(MakeDialogButton(this, "OK", 1)),
      m_cancel(MakeDialogButton(this, "Cancel", 2)) {
  // Until the caller says otherwise, an edit may adjust the centre.
  m_allow_adjust = true;
  // The ids of the combo and the note are set here because these two are created directly, unlike
  // the spin fields and buttons, whose helpers take the ids as arguments.
  SetControlId(m_property_combo, 16319);
  SetControlId(m_apex_note, 16696);
  m_apex_note->setReadOnly(true);
  BuildLayout();
  connect(m_ok, &QPushButton::clicked, this, &CEndPatternBoltsDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CEndPatternBoltsDialog::reject);
  // OnApply and OnAdjust come from the base class, which reaches this dialog's pattern through the
  // overrides below.
  connect(m_apply, &QPushButton::clicked, this, &CEndPatternBoltsDialog::OnApply);
  connect(m_adjust, &QPushButton::clicked, this, &CEndPatternBoltsDialog::OnAdjust);
}

void CEndPatternBoltsDialog::BuildLayout() {
  QGroupBox* properties = MakeGroup(this, "Bolt Properties", m_property_combo);
  auto* length = new QGroupBox("Bolt Length", this);
  AddFieldRow(*new QGridLayout(length), 0, "Length:", m_length);
  auto* spacing = new QGroupBox("Pattern Spacing", this);
  auto* spacing_grid = new QGridLayout(spacing);
  AddFieldRow(*spacing_grid, 0, "Horizontal:", m_horizontal);
  AddFieldRow(*spacing_grid, 1, "Vertical:", m_vertical);
  QGroupBox* note = MakeGroup(this, {}, m_apex_note);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(properties);
  layout->addWidget(length);
  layout->addWidget(spacing);
  layout->addWidget(note);
  layout->addLayout(MakeButtonRow(m_adjust, m_apply, m_ok, m_cancel));
}

// Dereferences the document without a check, so SetDocument has to come before any call that ends
// up here.
CEnt_Ends_BoltPatterns& CEndPatternBoltsDialog::Entity() const { return *m_document->GetEndBoltPattern(); }

bool CEndPatternBoltsDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // The spins get 0.1 to 1000 in steps of 0.1, while a typed value is checked separately, against
  // kPositiveLength in DoDataExchange.
  SetUpSpin(m_length, 0.1, 1000.0, 0.1);
  SetUpSpin(m_horizontal, 0.1, 1000.0, 0.1);
  SetUpSpin(m_vertical, 0.1, 1000.0, 0.1);
  // Adjusting needs an installed pattern, so the button shows only when editing, and then only if
  // the caller left m_allow_adjust set. Apply depends on m_edit alone.
  m_adjust->setVisible(m_edit && m_allow_adjust);
  m_apply->setVisible(m_edit);
  setWindowTitle(m_edit ? "Edit Bolt Pattern On Ends" : "Add Bolt Pattern On Ends");
  const CBoltPropertyList& properties = m_document->GetBoltProperties();
  FillPropertyCombo(*m_property_combo, m_swatches, properties);
  // The combo is filled before an index is chosen. The pattern's own index first goes through
  // ValidPropertyIndex with the list's size, because ShowPattern then selects it in the combo.
  m_pattern.SetBoltProperty(ValidPropertyIndex(m_pattern.GetBoltProperty(), properties.GetSize()));
  ShowPattern();
  const double apex = m_document->GetScaleWedgeSettings().GetMaxEndApexHeight();
  m_apex_note->setText(
      QString::fromStdString("Maximum apex height of end wedges is " + FormatApexHeight(*m_document, apex)));
  // The texts set above decide the size.
  adjustSize();
  return true;
}

// The bolt property is not exchanged here; ShowPattern and ReadControls handle the combo
// themselves. With several bad entries the spacings are checked before the length, and the first
// failure stops the chain.
bool CEndPatternBoltsDialog::DoDataExchange(CDataExchange& exchange) {
  namespace range = model_range;
  return DDX_DoubleInRange(exchange, m_horizontal.edit, m_horizontal_spacing, "Horizontal spacing",
                           range::kPositiveLength) &&
         DDX_DoubleInRange(exchange, m_vertical.edit, m_vertical_spacing, "Vertical spacing",
                           range::kPositiveLength) &&
         DDX_DoubleInRange(exchange, m_length.edit, m_bolt_length, "Bolt length", range::kPositiveLength);
}

void CEndPatternBoltsDialog::ShowPattern() {
  m_horizontal_spacing = m_pattern.GetHorizontalSpacing();
  m_vertical_spacing = m_pattern.GetVerticalSpacing();
  m_bolt_length = m_pattern.GetBoltLength();
  m_property_combo->setCurrentIndex(m_pattern.GetBoltProperty());
  UpdateData(false);
}

// The pattern is changed only after the whole exchange has passed, so one bad entry leaves all
// four of its values as they were.
bool CEndPatternBoltsDialog::ReadControls() {
  if (!UpdateData(true)) return false;
  m_pattern.SetHorizontalSpacing(m_horizontal_spacing);
  m_pattern.SetVerticalSpacing(m_vertical_spacing);
  m_pattern.SetBoltLength(m_bolt_length);
  m_pattern.SetBoltProperty(m_property_combo->currentIndex());
  return true;
}

bool CEndPatternBoltsDialog::PutCopyIntoEntity() { return Entity().SetPattern(m_pattern); }

// Places nothing itself: it only reports whether the entity counts as installed.
bool CEndPatternBoltsDialog::PlacePattern() { return Entity().IsInstalled(); }

std::string CEndPatternBoltsDialog::GetEntityMessage() const { return Entity().GetMessage(); }

// Asks about the local copy, so a spacing can be refused without the pattern being put into the
// entity.
std::string CEndPatternBoltsDialog::GetNewPatternRefusal() const { return Entity().GetSpacingRefusal(m_pattern); }

void CEndPatternBoltsDialog::FinishEntityEdit() { Entity().ClearEditFlag(); }

bool CEndPatternBoltsDialog::CancelEntityEdit() { return Entity().CancelEdit(); }
