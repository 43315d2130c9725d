/*
 * Holds the building blocks the support dialogs share: property combos with colour swatches, edit
 * fields with a spin, button rows, group boxes and apex height texts. A spin field is made by
 * MakeSpinField, placed by AddFieldRow and given its range by SetUpSpin. Widgets get a Qt parent
 * that owns them, whereas a button row belongs to nobody until the caller adds it to a layout.
 */
#include "dialogs/support_dialog_parts.h"

#include <cfloat>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "document/teskra_doc.h"
#include "model/bolt_property_list.h"
#include "model/shotcrete_property_list.h"
#include "platform/prompts.h"
#include "widgets/colour_swatch.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

template <typename List>
void FillCombo(CFlatComboBoxEx& combo, QList<QIcon>& images, const List& properties) {
  combo.clear();
  images.clear();
  // Each property adds one swatch and one item in the same order, so swatch and item positions
  // match. The property's index is also the item's data, by which callers find and read the
  // selection.
  for (int i = 0; i < properties.GetSize(); ++i) {
    AddSmallColourSwatch(&images, properties.GetProperty(i)->GetColour(), false);
    combo.addItem(QString::fromStdString(properties.GetProperty(i)->GetName()), i);
  }
  // The combo receives a pointer to the list, so the caller holds the list beside the combo
  // instead of passing a temporary.
  combo.SetImageList(&images, true);
}

}  // namespace

void FillPropertyCombo(CFlatComboBoxEx& combo, QList<QIcon>& images, const CBoltPropertyList& properties) {
  FillCombo(combo, images, properties);
}

void FillPropertyCombo(CFlatComboBoxEx& combo, QList<QIcon>& images, const CShotcretePropertyList& properties) {
  FillCombo(combo, images, properties);
}

// With a count of 3, 2 stays 2, while -1 and 3 become 0. An empty list also gives 0, so callers
// must not take the result as proof that a property exists.
int ValidPropertyIndex(int index, int count) { return index < 0 || index >= count ? 0 : index; }

CSpinField MakeSpinField(QWidget* parent, int edit_id, int spin_id) {
  const CSpinField field{new QLineEdit(parent), new CNumericSpinCtrl(parent)};
  SetControlId(field.edit, edit_id);
  SetControlId(field.spin, spin_id);
  return field;
}

void SetUpSpin(const CSpinField& field, double minimum, double maximum, double step) {
  // The format shows one decimal, so a step finer than 0.1 would not be visible in the edit.
  field.spin->Setup(minimum, maximum, step, field.edit, "%.1f");
}

void AddFieldRow(QGridLayout& grid, int row, const QString& label, const CSpinField& field, const QString& unit) {
  // The labels' parent is the widget the grid is installed on, so the grid needs its widget before
  // rows are added. The buddy lets a mnemonic in the label move the focus to the edit.
  auto* caption = new QLabel(label, grid.parentWidget());
  caption->setBuddy(field.edit);
  grid.addWidget(caption, row, 0);
  grid.addWidget(field.edit, row, 1);
  grid.addWidget(field.spin, row, 2);
  if (!unit.isEmpty()) grid.addWidget(new QLabel(unit, grid.parentWidget()), row, 3);
}

// FLT_MIN is the smallest normal positive float, so zero and negative heights count as unknown, as
// does DBL_MAX, which marks a height not computed.
bool IsApexHeightKnown(double height) { return height > FLT_MIN && height < DBL_MAX; }

std::string FormatApexHeight(const CTeskraDoc& document, double height) {
  // Only the DBL_MAX mark gets words here; a height of 0 is formatted as a number, so callers that
  // want to hide it ask IsApexHeightKnown first.
  if (height >= DBL_MAX) return "not computed";
  const CDecimalPlaces& decimals = document.GetDisplayOptions().m_decimal_places;
  return decimals.FormatValue(kQuantityLength, height) + " " +
         document.GetProjectSettings().GetUnitSystem().GetLengthLabel();
}

CFlatButton* MakeDialogButton(QWidget* parent, const QString& text, int id) {
  auto* button = new CFlatButton(text, parent);
  SetControlId(button, id);
  // Qt makes push buttons in a dialog auto-default, and Enter would then press whichever has the
  // focus. With this off, Enter goes to the default button that MakeButtonRow sets.
  button->setAutoDefault(false);
  return button;
}

// The first two buttons may be null and are then left out; OK and Cancel are required. The stretch
// keeps the adjust button at the left and pushes the others to the right.
QHBoxLayout* MakeButtonRow(CFlatButton* adjust, CFlatButton* apply, CFlatButton* ok, CFlatButton* cancel) {
  auto* row = new QHBoxLayout;
  if (adjust != nullptr) row->addWidget(adjust);
  row->addStretch(1);
  if (apply != nullptr) row->addWidget(apply);
  row->addWidget(ok);
  row->addWidget(cancel);
  ok->setDefault(true);
  return row;
}

void ShowDialogMessage(const std::string& text) { GetDialogPrompts().ShowMessage({text, ""}); }

QGroupBox* MakeGroup(QWidget* parent, const QString& title, QWidget* content) {
  auto* group = new QGroupBox(title, parent);
  (new QVBoxLayout(group))->addWidget(content);
  return group;
}
