/*
 * Binds the rock bolt part of the estimate to a list of bolt types and an edit for the pattern
 * spacing. The base page drives it: it fills and loads the controls once, then stores and
 * validates them after changes.
 */
#include <QLabel>
#include <QLineEdit>

#include "dialogs/support_sheet.h"
#include "dialogs/support_sheet_pages.h"
#include "dialogs/support_sheet_pictures.h"
#include "model/support_estimate.h"
#include "widgets/one_choice_list.h"

CSupportRockboltsPage::CSupportRockboltsPage(CSupportSheet& sheet)
    : CSupportSheetPage(sheet, "Rockbolts"), m_spacing_label(new QLabel(this)), m_spacing(new QLineEdit(this)) {
  SetPicture(RockboltsPicture());
  m_list->SetColumns({"Type"}, Qt::AlignLeft | Qt::AlignVCenter);
  m_list->setHeaderHidden(true);
  AddList("Type");
  AddSpacingRow(m_spacing_label, m_spacing);
}

CRockboltEstimate& CSupportRockboltsPage::Bolts() { return Estimate().GetRockbolts(); }

CSupportEstimatePart& CSupportRockboltsPage::Part() { return Bolts(); }

void CSupportRockboltsPage::FillControls() {
  // The label is set here and not in the constructor because the sheet's units may be chosen after
  // the page is built.
  m_spacing_label->setText(Estimate().IsImperial() ? "Pattern Spacing (ft x ft)" : "Pattern Spacing (m x m)");
  QList<QStringList> rows;
  // Rows are added in type order, so a row's index serves directly as the type number in SetChoice
  // and GetChoice.
  for (int type = 0; type < CRockboltEstimate::GetTypeCount(); ++type)
    rows.append({QString::fromStdString(Bolts().GetTypeName(type))});
  m_list->SetRows(rows);
}

void CSupportRockboltsPage::StoreChoices() {
  Bolts().SetType(m_list->GetChoice());
  Bolts().SetSpacing(ReadSpacing(m_spacing));
}

void CSupportRockboltsPage::LoadChoices() {
  m_list->SetChoice(Bolts().GetType());
  ShowSpacing(m_spacing, Bolts().GetSpacing());
}

bool CSupportRockboltsPage::ValidateChoices(bool quiet) {
  // The type is checked before the spacing, so when both are missing the message about the type is
  // the one shown.
  if (Bolts().GetType() == CRockboltEstimate::kNoType) return Refuse(m_list, kMessageNoType, quiet);
  return CheckSpacing(m_spacing, Bolts().GetSpacing(), kMessageSpacing, quiet);
}

void CSupportRockboltsPage::EnableInputs(bool enabled) {
  m_list->setEnabled(enabled);
  m_spacing->setEnabled(enabled);
}
