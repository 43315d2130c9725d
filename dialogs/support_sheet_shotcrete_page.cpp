/*
 * Binds the lining part of the estimate to a single list in which one row fixes thickness, age and
 * strength together. There is no spacing to type, so the stored choice is the whole of the page's
 * input besides the switch.
 */
#include "dialogs/support_sheet.h"
#include "dialogs/support_sheet_pages.h"
#include "dialogs/support_sheet_pictures.h"
#include "foundation/text/printf_text.h"
#include "model/support_estimate.h"
#include "widgets/one_choice_list.h"

CSupportShotcretePage::CSupportShotcretePage(CSupportSheet& sheet) : CSupportSheetPage(sheet, "Shotcrete") {
  SetPicture(ShotcretePicture());
  AddList("Properties");
}

CShotcreteEstimate& CSupportShotcretePage::Lining() { return Estimate().GetShotcrete(); }

CSupportEstimatePart& CSupportShotcretePage::Part() { return Lining(); }

void CSupportShotcretePage::FillControls() {
  // The headers follow the estimate's units, which may be set after construction; age is in days
  // either way.
  if (Estimate().IsImperial())
    m_list->SetColumns({"Thickness (in)", "Age (days)", "UCS (ksf)"}, kNumberAlignment);
  else
    m_list->SetColumns({"Thickness (mm)", "Age (days)", "UCS (MPa)"}, kNumberAlignment);
  QList<QStringList> rows;
  for (int kind = 0; kind < CShotcreteEstimate::GetKindCount(); ++kind) {
    // value() throws on an empty optional, so the index must stay within 0 to GetKindCount() - 1,
    // as the loop ensures.
    const CShotcreteKindProperties properties = Lining().GetKindProperties(kind).value();
    // %g drops trailing zeros, so 28.0 reads 28 while 0.5 stays 0.5.
    rows.append({QString::fromStdString(FormatText("%d", properties.thickness)),
                 QString::fromStdString(FormatText("%g", properties.age)),
                 QString::fromStdString(FormatText("%g", properties.ucs))});
  }
  m_list->SetRows(rows);
}

// The row index is the kind number, so FillControls must keep adding rows in kind order.
void CSupportShotcretePage::StoreChoices() { Lining().SetKind(m_list->GetChoice()); }

void CSupportShotcretePage::LoadChoices() { m_list->SetChoice(Lining().GetKind()); }

bool CSupportShotcretePage::ValidateChoices(bool quiet) {
  if (Lining().GetKind() == CShotcreteEstimate::kNoKind) return Refuse(m_list, kMessageNoKind, quiet);
  return true;
}

void CSupportShotcretePage::EnableInputs(bool enabled) { m_list->setEnabled(enabled); }
