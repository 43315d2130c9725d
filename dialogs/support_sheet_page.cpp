/*
 * Does the work common to the pages of the support pressure estimator: moving values between the
 * controls and the sheet's estimate, checking them, and refusing bad input. A change made by the
 * user runs StoreControls and then RefreshTotal, which validates quietly and has the sheet
 * recalculate. A concrete page supplies its part and its own controls through virtual methods, so
 * OnInitDialog must wait until that page is fully constructed.
 */
#include "dialogs/support_sheet_page.h"

#include <cmath>
#include <string>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/support_dialog_parts.h"
#include "dialogs/support_sheet.h"
#include "document/model_value_ranges.h"
#include "foundation/text/range_label.h"
#include "foundation/text/edit_number.h"
#include "platform/prompts.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/one_choice_list.h"

namespace {

constexpr const char* kInputErrorTitle = "Input Error";

}  // namespace

void ShowEstimatorInputError(const char* message) {
  GetDialogPrompts().ShowMessage(
      {message, kInputErrorTitle, teskra::platform::MessageButtons::Ok, teskra::platform::MessageIcon::Error});
}

CSupportSheetPage::CSupportSheetPage(CSupportSheet& sheet, const QString& title)
    : QWidget(nullptr),
      m_list(new COneChoiceList(this)),
      m_sheet(sheet),
      m_title(title),
      m_add_support(new CFlatButton("Add Support", this)),
      m_picture(new QLabel(this)),
      m_inputs(new QVBoxLayout) {
  m_add_support->SetCheckMode(true);
  auto* left = new QVBoxLayout;
  left->addWidget(m_add_support);
  left->addWidget(m_picture);
  left->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(m_inputs, 1);
  connect(m_add_support, &QAbstractButton::clicked, this, &CSupportSheetPage::OnAddSupport);
  connect(m_list, &COneChoiceList::choiceChanged, this, [this] {
    StoreControls();
    RefreshTotal();
  });
}

CSupportEstimate& CSupportSheetPage::Estimate() { return m_sheet.Estimate(); }

void CSupportSheetPage::SetPicture(const QPixmap& picture) { m_picture->setPixmap(picture); }

// FillControls goes first because LoadChoices needs the rows to select among. setChecked does not
// emit clicked, so OnAddSupport does not run during loading.
void CSupportSheetPage::OnInitDialog() {
  FillControls();
  m_add_support->setChecked(Part().IsEnabled());
  LoadChoices();
  EnableControls();
}

void CSupportSheetPage::StoreControls() {
  Part().SetEnabled(m_add_support->isChecked());
  StoreChoices();
}

void CSupportSheetPage::EnableControls() { EnableInputs(Part().IsEnabled()); }

// ValidateChoices goes first, so a missing choice or a bad spacing gets its own message before the
// total is judged.
bool CSupportSheetPage::Validate(bool quiet) {
  StoreControls();
  return !Part().IsEnabled() || (ValidateChoices(quiet) && CheckTotal(quiet));
}

bool CSupportSheetPage::CheckTotal(bool quiet) {
  static const std::string kLabel = ModelRangeLabel("Max. Support Pressure", model_range::kMagnitude);
  std::string message;
  // The total covers the enabled parts together, so a page can be refused here although its own
  // choices are complete.
  if (CheckValueAgainstLabel(Estimate().GetMaxSupportPressure(), kLabel, message)) return true;
  message += " Please check the spacing and the tunnel diameter.";
  return Refuse(m_list, message.c_str(), quiet);
}

void CSupportSheetPage::RefreshTotal() {
  if (Part().IsEnabled() && !Validate(true)) {
    // The flag is dropped for this one recalculation, so the other parts still count, and restored
    // because the switch is still on.
    Part().SetEnabled(false);
    m_sheet.Recalculate();
    Part().SetEnabled(true);
    return;
  }
  m_sheet.Recalculate();
}

void CSupportSheetPage::OnAddSupport() {
  StoreControls();
  EnableControls();
  RefreshTotal();
  // The ticks come last, once RefreshTotal has put back any flag it dropped for its recalculation.
  m_sheet.UpdateTabIcons();
}

bool CSupportSheetPage::Refuse(QWidget* focus, const char* message, bool quiet) {
  if (quiet) return false;
  // A control on a hidden page cannot take the focus, so the page comes forward first.
  m_sheet.SetActivePage(*this);
  focus->setFocus(Qt::OtherFocusReason);
  ShowEstimatorInputError(message);
  return false;
}

bool CSupportSheetPage::CheckSpacing(QLineEdit* edit, double spacing, const char* message, bool quiet) {
  // Infinity would pass the comparison with 0, hence the separate isfinite test.
  if (std::isfinite(spacing) && spacing > 0.0) return true;
  if (!quiet) edit->selectAll();
  return Refuse(edit, message, quiet);
}

double CSupportSheetPage::ReadSpacing(const QLineEdit* edit) {
  double spacing = 0.0;
  ParseDouble(edit->text().toStdString(), spacing);
  return spacing;
}

void CSupportSheetPage::ShowSpacing(QLineEdit* edit, double spacing) {
  edit->setText(QString::fromStdString(FormatEditDouble(spacing)));
}

void CSupportSheetPage::AddSpacingRow(QLabel* label, QLineEdit* edit) {
  label->setBuddy(edit);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(edit);
  m_inputs->addLayout(row);
  // textEdited fires for typing but not for setText, so ShowSpacing does not trigger a store while
  // the page is still loading.
  connect(edit, &QLineEdit::textEdited, this, [this] {
    StoreControls();
    RefreshTotal();
  });
}

void CSupportSheetPage::AddList(const QString& title) { m_inputs->addWidget(MakeGroup(this, title, m_list), 1); }

