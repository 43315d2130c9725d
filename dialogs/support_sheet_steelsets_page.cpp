/*
 * Lets the user pick a steel set type, one of its section sizes and an out-of-plane spacing for
 * the support estimate. StoreChoices copies the controls into the estimate's steel set part, and
 * LoadChoices shows that part again. ValidateChoices judges the stored values, not the widgets, so
 * the choices must be stored before it runs. The combo index and the list row serve directly as
 * type and size numbers, so both must be filled in numeric order from 0.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/support_sheet.h"
#include "dialogs/support_sheet_pages.h"
#include "dialogs/support_sheet_pictures.h"
#include "foundation/text/printf_text.h"
#include "model/support_estimate.h"
#include "widgets/flat_combo_box.h"
#include "widgets/one_choice_list.h"

CSupportSteelsetsPage::CSupportSteelsetsPage(CSupportSheet& sheet)
    : CSupportSheetPage(sheet, "Steelsets"),
      m_type(new CCJFlatComboBox(this)),
      m_spacing_label(new QLabel(this)),
      m_spacing(new QLineEdit(this)) {
  SetPicture(SteelsetsPicture());
  auto* type_row = new QHBoxLayout;
  auto* type_label = new QLabel("Type", this);
  type_label->setBuddy(m_type);
  type_row->addWidget(type_label);
  type_row->addWidget(m_type, 1);
  Inputs()->addLayout(type_row);
  AddList("Properties");
  AddSpacingRow(m_spacing_label, m_spacing);
  // The activated signal comes from the user's choice alone, so the setCurrentIndex calls in
  // FillControls and LoadChoices do not run OnTypeChosen and reset the size.
  connect(m_type, &QComboBox::activated, this, &CSupportSteelsetsPage::OnTypeChosen);
}

CSteelSetEstimate& CSupportSteelsetsPage::Sets() { return Estimate().GetSteelSets(); }

CSupportEstimatePart& CSupportSteelsetsPage::Part() { return Sets(); }

void CSupportSteelsetsPage::FillControls() {
  const bool imperial = Estimate().IsImperial();
  m_spacing_label->setText(imperial ? "Out of Plane Spacing (ft)" : "Out of Plane Spacing (m)");
  if (imperial)
    m_list->SetColumns({"Flange width (in)", "Section depth (in)", "Weight (lb/ft)"}, kNumberAlignment);
  else
    m_list->SetColumns({"Flange width (mm)", "Section depth (mm)", "Weight (kg/m)"}, kNumberAlignment);
  // Cleared first, so that filling the page again does not list the types twice.
  m_type->clear();
  for (int type = 0; type < CSteelSetEstimate::GetTypeCount(); ++type)
    m_type->addItem(QString::fromStdString(CSteelSetEstimate::GetTypeName(type)));
  m_type->setCurrentIndex(Sets().GetType());
  FillSizes();
}

void CSupportSteelsetsPage::FillSizes() {
  // The rows follow the stored type, not the combo, so a new type must be in the estimate before
  // this runs. "%g" drops needless zeros: 150.0 shows as "150", 152.4 as "152.4".
  const int type = Sets().GetType();
  QList<QStringList> rows;
  for (int size = 0; size < CSteelSetEstimate::GetSizeCount(type); ++size) {
    const CSteelSetSizeProperties properties = Sets().GetSizeProperties(type, size).value();
    rows.append({QString::fromStdString(FormatText("%g", properties.width)),
                 QString::fromStdString(FormatText("%g", properties.depth)),
                 QString::fromStdString(FormatText("%d", properties.weight))});
  }
  m_list->SetRows(rows);
}

void CSupportSteelsetsPage::StoreChoices() {
  Sets().SetType(m_type->currentIndex());
  Sets().SetSize(m_list->GetChoice());
  Sets().SetSpacing(ReadSpacing(m_spacing));
}

void CSupportSteelsetsPage::LoadChoices() {
  m_type->setCurrentIndex(Sets().GetType());
  // Without a type there are no sizes to choose from.
  if (Sets().GetType() != CSteelSetEstimate::kNoType) m_list->SetChoice(Sets().GetSize());
  ShowSpacing(m_spacing, Sets().GetSpacing());
}

void CSupportSteelsetsPage::OnTypeChosen() {
  // The order matters: FillSizes reads the stored type, and the old size number belonged to
  // another type's list, so size 0 is stored before LoadChoices selects the row.
  Sets().SetType(m_type->currentIndex());
  FillSizes();
  Sets().SetSize(0);
  LoadChoices();
  RefreshTotal();
}

bool CSupportSteelsetsPage::ValidateChoices(bool quiet) {
  // The type is checked before the size, because a size number has a meaning only within a type.
  if (Sets().GetType() == CSteelSetEstimate::kNoType) return Refuse(m_type, kMessageNoType, quiet);
  if (Sets().GetSize() == CSteelSetEstimate::kNoSize) return Refuse(m_list, kMessageNoSize, quiet);
  return CheckSpacing(m_spacing, Sets().GetSpacing(), kMessageSpacing, quiet);
}

void CSupportSteelsetsPage::EnableInputs(bool enabled) {
  m_type->setEnabled(enabled);
  m_spacing->setEnabled(enabled);
  m_list->setEnabled(enabled);
}
