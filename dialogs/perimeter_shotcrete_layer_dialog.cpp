/*
 * Lets the user pick a shotcrete property from a list, either for a layer yet to be added or for
 * the one being edited. The edit flag decides nearly everything: when adding, the document is not
 * touched and the result is just the selected index, while editing goes through ApplyLayer to the
 * layers entity. The caller sets the flag, properties and index before the dialog runs, and in
 * edit mode the document too.
 */
#include "dialogs/perimeter_shotcrete_layer_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/support_dialog_parts.h"
#include "document/teskra_doc.h"
#include "model/shotcrete_layers_entity.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"

CShotcreteLayerDialog::CShotcreteLayerDialog(int help_id, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_combo(new CFlatComboBoxEx(this)),
      m_hide_others(new QCheckBox("Hide other layers", this)),
      m_adjust(MakeDialogButton(this, "Adjust end points", 16608)),
      m_apply(MakeDialogButton(this, "Apply", 16335)),
      m_ok(MakeDialogButton(this, "OK", 1)),
      m_cancel(MakeDialogButton(this, "Cancel", 2)) {
  if (help_id > 0) SetHelpId(help_id);
  SetContextHelp(true);
  SetControlId(m_combo, 16600);
  SetControlId(m_hide_others, 16663);
  auto* layout = new QVBoxLayout(this);
  auto* caption = new QLabel("Shotcrete Properties:", this);
  caption->setBuddy(m_combo);
  layout->addWidget(caption);
  layout->addWidget(m_combo);
  layout->addWidget(m_hide_others);
  layout->addLayout(MakeButtonRow(m_adjust, m_apply, m_ok, m_cancel));
  connect(m_ok, &QPushButton::clicked, this, &CShotcreteLayerDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CShotcreteLayerDialog::reject);
  connect(m_apply, &QPushButton::clicked, this, [this] {
    if (m_edit) ApplyLayer(true);
  });
  connect(m_adjust, &QPushButton::clicked, this, &CShotcreteLayerDialog::OnAdjust);
  connect(m_hide_others, &QCheckBox::clicked, this, &CShotcreteLayerDialog::OnHideOthers);
}

CEnt_ShotcreteLayers& CShotcreteLayerDialog::Entity() const { return *m_document->GetShotcreteLayers(); }

// Hidden buttons take no room in the layout, so an added layer's dialog has
// no gap where Apply would be.
bool CShotcreteLayerDialog::OnInitDialog() {
  // The list is filled and the index checked against its size before the base class call, so the
  // exchange selects a row that exists.
  FillPropertyCombo(*m_combo, m_swatches, m_properties);
  m_selected = ValidPropertyIndex(m_selected, m_properties.GetSize());
  CTipsDialog::OnInitDialog();
  m_adjust->setVisible(m_edit);
  m_apply->setVisible(m_edit);
  setWindowTitle(m_edit ? "Edit shotcrete layer" : "Add shotcrete layer");
  // The edit flag is tested first, here and on the next line, so Entity() is not reached when
  // adding, where no document need be set.
  m_hide_others->setVisible(m_edit && Entity().GetLayerCount() >= 2);
  m_hide_others->setChecked(m_edit && Entity().IsShowingOnlyCurrent());
  adjustSize();
  return true;
}

// Passes the index unchanged both ways; -1 stands for no selection, and it is left to ApplyLayer
// to refuse it.
bool CShotcreteLayerDialog::DoDataExchange(CDataExchange& exchange) {
  if (!exchange.m_bSaveAndValidate) {
    m_combo->setCurrentIndex(m_selected);
    return true;
  }
  m_selected = m_combo->currentIndex();
  return true;
}

// False keeps the dialog open, after a message if no property is chosen. Choosing the property the
// layer already has still gives true; the recompute depends on the entity reporting a change.
bool CShotcreteLayerDialog::ApplyLayer(bool recompute) {
  if (!m_edit) return false;
  if (!UpdateData(true) || m_selected == -1) {
    ShowDialogMessage(kMessageNoProperty);
    return false;
  }
  if (Entity().SetCurrentProperty(m_selected) && recompute) m_document->DataChanged(false);
  return true;
}

void CShotcreteLayerDialog::accept() {
  if (m_edit) {
    if (!ApplyLayer(true)) return;
    // Edit mode ends after the property is set and before the undo step is recorded, so the step
    // holds the finished layer.
    Entity().LeaveEditMode();
    m_document->RecordUndoableAction("Edit shotcrete layer on perimeter", true, false);
    m_adjust_requested = 0;
  } else if (!UpdateData(true)) {
    return;
  }
  QDialog::accept();
}

void CShotcreteLayerDialog::reject() {
  if (m_edit && Entity().EndLayerEdit()) m_document->DataChanged(false);
  QDialog::reject();
}

void CShotcreteLayerDialog::OnAdjust() {
  // Skips the recompute, and unlike OK neither leaves edit mode nor records an undo step: the edit
  // goes on in the view.
  if (!ApplyLayer(false)) return;
  m_adjust_requested = 1;
  QDialog::accept();
}

void CShotcreteLayerDialog::OnHideOthers() {
  if (!m_edit) return;
  Entity().ShowOnlyCurrent(m_hide_others->isChecked());
  m_document->UpdateAllViews(nullptr);
}
