/*
 * Edits a copy of the shotcrete property list in a grid. The creator fills the members,
 * OnInitDialog moves them into the grid, and Add and Delete then work on the grid alone. OK reads
 * the grid back into the members, which the accept check and the creator then query through the
 * getters.
 */
#include "dialogs/shotcrete_properties_dialog.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"
#include "model/model_limits.h"
#include "widgets/control_id.h"
#include "widgets/dialog_messages.h"
#include "widgets/flat_button.h"
#include "widgets/grid_full_size.h"
#include "widgets/shotcrete_property_grid.h"

namespace {

// Room around the table when the dialog fits itself to it.
constexpr int kFitMargin = 8;

CFlatButton* RowButton(const char* text, int id, QWidget* parent) {
  auto* button = new CFlatButton(text, parent);
  SetControlId(button, id);
  return button;
}

}  // namespace

CShotcretePropertiesDialog::CShotcretePropertiesDialog(int unit_system, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_units(unit_system),
      m_grid(new CShotcretePropertyGrid(this)),
      m_add(RowButton("Add", 16241, this)),
      m_delete(RowButton("Delete", 16300, this)) {
  SetContextHelp(true);
  setWindowTitle("Shotcrete Properties");
  setSizeGripEnabled(true);
  SetControlId(m_grid, 16041);
  // The units are set before any row is filled, so the values appear in them from the start.
  m_grid->SetUnitSystem(&m_units);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  const COkCancelButtons buttons = MakeOkCancelButtons(*this);
  m_ok = buttons.ok;
  m_cancel = buttons.cancel;
  buttons.row->insertWidget(0, m_add);
  buttons.row->insertWidget(1, m_delete);
  layout->addLayout(buttons.row);
  connect(m_add, &QPushButton::clicked, this, &CShotcretePropertiesDialog::OnAdd);
  connect(m_delete, &QPushButton::clicked, this, &CShotcretePropertiesDialog::OnDelete);
  connect(m_grid, &CGridCtrl::selectionChange, this, &CShotcretePropertiesDialog::UpdateDeleteButton);
}

bool CShotcretePropertiesDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // The columns must exist before rows are filled, and the rows before FitToGrid measures the
  // table or a row is selected.
  m_grid->InitColumns();
  m_grid->FillProperties(m_properties, m_old_indices);
  UpdateDeleteButton();
  FitToGrid();
  // With 3 properties, 0 to 2 select a row; -1 or a stale index such as 3 selects none.
  if (m_row_to_select >= 0 && m_row_to_select < m_properties.GetSize()) m_grid->SelectPropertyRow(m_row_to_select);
  ToolTips().AddToolForWindow(m_delete,
                              "To delete a property select the whole row by clicking on a number in the Layer column");
  return true;
}

// The whole table shows at first, as far as the screen allows.
void CShotcretePropertiesDialog::FitToGrid() {
  const QSize table(GridFullWidth(*m_grid) + kFitMargin, GridFullHeight(*m_grid) + kFitMargin);
  // What the dialog needs besides the grid, which is its margins and button row. With a dialog
  // hint of 280 x 250 and a grid hint of 256 x 192 this is 24 x 58, so a table of 408 x 308 asks
  // for 432 x 366. The screen then limits width and height separately.
  const QSize around = sizeHint() - m_grid->sizeHint();
  QSize wanted = table + around;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) wanted = wanted.boundedTo(screen->availableSize());
  resize(wanted);
}

void CShotcretePropertiesDialog::UpdateDeleteButton() { m_delete->setEnabled(!m_grid->GetSelectedRows().empty()); }

void CShotcretePropertiesDialog::OnAdd() {
  // One grid row is not a property, so a grid of 6 rows holds 5.
  const int held = m_grid->GetRowCount() - 1;
  if (RoomLeft(kShotcretePropertyLimit, held) == 0) {
    TellUser(RoomMessage(kShotcretePropertyLimit, held), teskra::platform::MessageIcon::Warning);
    return;
  }
  m_grid->AddProperty();
  UpdateDeleteButton();
}

void CShotcretePropertiesDialog::OnDelete() {
  m_grid->DeleteSelectedProperties();
  UpdateDeleteButton();
}

// The list and the table of old indices change only when every row reads.
void CShotcretePropertiesDialog::accept() {
  if (!UpdateData(true)) return;
  // Locals take the rows first, so a row that fails to read leaves both members as they were and
  // the dialog open.
  CShotcretePropertyList properties;
  PropertyIndexTable old_indices;
  if (!m_grid->GetProperties(properties, old_indices, true)) return;
  m_properties = properties;
  m_old_indices = old_indices;
  // This comes last because the accept check reads the members just assigned.
  AcceptChecked();
}
