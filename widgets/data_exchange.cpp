/*
 * Moves values between controls and variables, the direction set by the exchange's
 * m_bSaveAndValidate. Every routine first returns false if an earlier one failed; those for edits
 * then name their edit with PrepareEditCtrl, so that a later Fail knows where to put the focus.
 * Saving parses the text, checks the range and writes the variable last. Refusals are told through
 * the dialog prompts before Fail or Abandon marks the exchange as failed.
 */
#include "widgets/data_exchange.h"

#include <string>

#include <QAbstractButton>
#include <QLineEdit>
#include <QVariant>

#include "foundation/text/edit_number.h"
#include "foundation/text/range_label.h"
#include "platform/number_text.h"
#include "platform/prompts.h"
#include "widgets/dialog_environment.h"
#include "widgets/item_text.h"
#include "widgets/loaded_number.h"

namespace {

using teskra::platform::MessageIcon;

constexpr const char* kEnterNumber = "Please enter a number.";

void Tell(const std::string& message, MessageIcon icon) {
  GetDialogPrompts().ShowMessage({message, "", teskra::platform::MessageButtons::Ok, icon});
}

// Leaves value alone when the text is no longer the loaded one, so that the caller can go on to
// parse the text into the same variable.
bool ReadLoadedValue(const QLineEdit* edit, double& value) {
  const std::optional<double> untouched = UntouchedEditNumber(*edit);
  if (untouched) value = *untouched;
  return untouched.has_value();
}

}  // namespace

CDataExchange::CDataExchange(QWidget* dialog, bool save_and_validate)
    : m_bSaveAndValidate(save_and_validate), m_pDlgWnd(dialog) {}

void CDataExchange::PrepareEditCtrl(QWidget* control) { m_prepared = control; }

bool CDataExchange::Fail() {
  m_failed = true;
  // The guarded pointer is null when no control was prepared or when it has been destroyed since;
  // the exchange fails all the same, only without moving the focus.
  if (m_prepared) {
    m_prepared->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(m_prepared.data())) edit->selectAll();
  }
  return false;
}

bool CDataExchange::Abandon() {
  m_failed = true;
  return false;
}

bool CDataExchange::IsUserEditable(const QWidget* control) const {
  if (control == nullptr) return false;
  // isVisibleTo asks whether the control would show if the dialog did, so edits count as shown
  // even while the dialog itself is not on screen.
  const bool shown = m_pDlgWnd != nullptr ? control->isVisibleTo(m_pDlgWnd) : control->isVisible();
  return shown && control->isEnabled();
}

bool DDX_DoubleInRange(CDataExchange& exchange, QLineEdit* edit, double& value, const char* label) {
  if (exchange.Failed()) return false;
  if (edit == nullptr) return true;
  exchange.PrepareEditCtrl(edit);
  if (!exchange.m_bSaveAndValidate) {
    LoadEditNumber(*edit, value);
    return true;
  }
  const bool editable = exchange.IsUserEditable(edit);
  // The number is read into a copy, so every failing return below leaves the variable as it was.
  double typed = value;
  if (!ReadLoadedValue(edit, typed) && !ParseDouble(edit->text().toStdString(), typed)) {
    if (!editable) return true;
    Tell(kEnterNumber, MessageIcon::Warning);
    return exchange.Fail();
  }
  std::string message;
  if (label != nullptr && editable && !CheckValueAgainstLabel(typed, label, message)) {
    Tell(message, MessageIcon::Warning);
    return exchange.Fail();
  }
  value = typed;
  return true;
}

bool DDX_DoubleInRange(CDataExchange& exchange, QLineEdit* edit, double& value, std::string_view name,
                       const SModelRange& range) {
  const std::string label = ModelRangeLabel(name, range);
  return DDX_DoubleInRange(exchange, edit, value, label.c_str());
}

bool DDX_EditDouble(CDataExchange& exchange, QLineEdit* edit, double& value) {
  if (exchange.Failed()) return false;
  if (exchange.m_pDlgWnd == nullptr || edit == nullptr) return true;
  exchange.PrepareEditCtrl(edit);
  if (!exchange.m_bSaveAndValidate) {
    LoadEditNumber(*edit, value);
    return true;
  }
  // This comes before the text is looked at, so a text left as loaded is neither rewritten nor
  // parsed.
  if (ReadLoadedValue(edit, value)) return true;
  QString text = edit->text();
  // The length test leaves a lone "." to the check below, which abandons the exchange; ".5"
  // becomes "0.5" and is then parsed.
  if (text.size() >= 2 && text.front() == '.') {
    // The user began a fraction without its zero; show it as it is read.
    text.prepend('0');
    edit->setText(text);
    edit->setFocus(Qt::OtherFocusReason);
    edit->setCursorPosition(static_cast<int>(text.size()));
  }
  // The empty test must come first, as back() needs at least one character.
  if (text.isEmpty() || text.back() == '.') return exchange.Abandon();
  if (text == "-") {
    value = 0.0;
    return true;
  }
  if (!ParseDouble(text.toStdString(), value)) return exchange.Abandon();
  return true;
}

bool DDX_IntInRange(CDataExchange& exchange, QLineEdit* edit, int& value, int minimum, int maximum) {
  if (exchange.Failed()) return false;
  if (edit == nullptr) return true;
  exchange.PrepareEditCtrl(edit);
  if (!exchange.m_bSaveAndValidate) {
    SetDlgItemTextIfChanged(edit, QString::number(value));
    return true;
  }
  const std::optional<int> typed = teskra::platform::ParseInt(edit->text().toStdString());
  if (!typed) {
    Tell("Please enter an integer.", MessageIcon::Warning);
    return exchange.Fail();
  }
  // Both ends belong to the range: from 1 to 10, the values 1 and 10 pass while 0 and 11 are
  // refused.
  if (*typed < minimum || *typed > maximum) {
    Tell(IntegerRangeMessage(minimum, maximum), MessageIcon::Warning);
    return exchange.Fail();
  }
  value = *typed;
  return true;
}

std::string IntegerRangeMessage(int minimum, int maximum) {
  return "Please enter an integer between " + std::to_string(minimum) + " and " + std::to_string(maximum) + ".";
}

bool DDX_Check(CDataExchange& exchange, QAbstractButton* box, bool& checked) {
  if (exchange.Failed()) return false;
  if (box == nullptr) return true;
  if (exchange.m_bSaveAndValidate) checked = box->isChecked();
  else box->setChecked(checked);
  return true;
}

bool CheckDoubleRange(double value, const char* label, bool show) {
  std::string message;
  if (label == nullptr || CheckValueAgainstLabel(value, label, message)) return true;
  if (show) Tell(message, MessageIcon::None);
  return false;
}
