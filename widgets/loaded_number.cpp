/*
 * Shows a number in a line edit with as many digits as fit, while the full value stays beside it
 * in dynamic properties. LoadEditNumber stores the value and the text that shows it;
 * UntouchedEditNumber gives the value back while the edit still holds that text, so shortening for
 * display costs no precision. One watch object per edit fits the text again on a resize and offers
 * the whole number as a tip, both only while the number is untouched.
 */
#include "widgets/loaded_number.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <QToolTip>
#include <QVariant>

#include "foundation/text/edit_number.h"
#include "platform/number_text.h"
#include "widgets/item_text.h"
#include "widgets/own_tip.h"
#include "widgets/shown_number.h"
#include "widgets/whole_text.h"

namespace {

// The value an edit was loaded with, kept beside the text that shows it.
constexpr const char* kLoadedValue = "teskra_loaded_value";
// Comparing this text with the edit's present one is how typing is noticed.
constexpr const char* kLoadedText = "teskra_loaded_text";
constexpr const char* kWatched = "teskra_loaded_number_watched";
// A double keeps any decimal of 15 significant digits; with 17, a value of 0.1 would show as
// 0.10000000000000001.
constexpr int kMostDigits = 15;

QString WholeText(double value) { return QString::fromStdString(FormatEditDouble(value)); }

bool Fits(const QLineEdit& edit, const QString& text) { return LineEditWidthForText(edit, text) <= edit.width(); }

// Fits the untouched number again when the edit's width changes, and offers
// the whole number as the tip while the edit shows fewer digits.
class CLoadedNumberWatch : public QObject {
 public:
  // The edit is the parent and deletes the watch, so nobody else has to own it.
  explicit CLoadedNumberWatch(QLineEdit& edit) : QObject(&edit), m_edit(edit) {
    edit.installEventFilter(this);
    edit.setProperty(kWatched, true);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &m_edit) return false;
    if (event->type() == QEvent::Resize) Refit();
    // Only a tip shown here is swallowed; a resize still goes on to the edit.
    return event->type() == QEvent::ToolTip && ShowWholeNumber(*static_cast<QHelpEvent*>(event));
  }

 private:
  // The text changes, the value does not: no one is told of an edit.
  void Refit() {
    const std::optional<double> value = UntouchedEditNumber(m_edit);
    if (!value) return;
    const QString text = FittedNumberText(m_edit, *value);
    if (text == m_edit.text()) return;
    const QSignalBlocker quiet(&m_edit);
    SetDlgItemTextIfChanged(&m_edit, text);
    // Without this the refitted text would count as typed, and the full value would be lost to the
    // next read.
    m_edit.setProperty(kLoadedText, text);
  }

  bool ShowWholeNumber(const QHelpEvent& help) {
    const std::optional<double> value = UntouchedEditNumber(m_edit);
    // A typed number has no hidden digits to show, and a tip of the edit's own goes first; false
    // lets the event take its usual course.
    if (!value || HasOwnTip(m_edit, help.pos())) return false;
    const QString whole = WholeText(*value);
    if (whole == m_edit.text()) return false;
    QToolTip::showText(help.globalPos(), whole, &m_edit);
    return true;
  }

  QLineEdit& m_edit;
};

}  // namespace

QString FittedNumberText(const QLineEdit& edit, double value) {
  QString text;
  // With room for six characters, 123.456789 is tried down to five digits and shown as 123.46. If
  // even one digit is too wide, that last text is returned all the same.
  for (int digits = kMostDigits; digits >= 1; --digits) {
    text = QString::fromStdString(
        teskra::platform::FormatDouble(value, teskra::platform::FloatStyle::General, digits));
    if (Fits(edit, text)) break;
  }
  return text;
}

void LoadEditNumber(QLineEdit& edit, double value) {
  // The property marks an edit that already has its watch, so loading it again adds no second
  // filter.
  if (!edit.property(kWatched).toBool()) new CLoadedNumberWatch(edit);
  const QString text = FittedNumberText(edit, value);
  SetDlgItemTextIfChanged(&edit, text);
  // The value goes in unrounded: an edit showing 123.46 still gives back 123.456789.
  edit.setProperty(kLoadedValue, value);
  edit.setProperty(kLoadedText, text);
}

std::optional<double> UntouchedEditNumber(const QLineEdit& edit) {
  double value = 0.0;
  // No value means that the caller has to read the edit's text itself.
  if (!ReadKeptNumber(edit.property(kLoadedValue), edit.property(kLoadedText), edit.text(), value)) return std::nullopt;
  return value;
}
