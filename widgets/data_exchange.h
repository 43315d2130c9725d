#pragma once

#include <string>
#include <string_view>

#include <QPointer>
#include <QWidget>

#include "document/model_value_ranges.h"

class QAbstractButton;
class QLineEdit;

// Data exchange between a dialog's controls and its variables, in one of two
// directions: loading shows the variables, saving reads and validates what
// the user typed. An exchange routine returns false when the exchange failed;
// once one has failed, every later routine of the same exchange does nothing
// and returns false, so the variables of the controls after the failing one
// keep their values. No exception crosses Qt.
class CDataExchange {
 public:
  CDataExchange(QWidget* dialog, bool save_and_validate);

  bool m_bSaveAndValidate;
  QWidget* m_pDlgWnd;

  // The control now being exchanged; a failure puts the focus back there.
  void PrepareEditCtrl(QWidget* control);
  // Fails the exchange: the prepared control takes the focus with its text
  // selected, so the user can type the value again. Returns false.
  bool Fail();
  // Fails the exchange without moving the focus (the side bar reads its
  // edits while the user types in them). Returns false.
  bool Abandon();
  bool Failed() const { return m_failed; }

  // Whether the user can change the control now: shown in the dialog and
  // enabled. Values in other controls are never refused with a message.
  bool IsUserEditable(const QWidget* control) const;

 private:
  QPointer<QWidget> m_prepared;
  bool m_failed = false;
};

// The variable with a numeric edit whose label carries its range ("Bolt
// length (0,inf)", see foundation/text/range_label.h); a null label checks
// no range. Loading shows the value with as many digits as fit, 15 at most
// (widgets/loaded_number.h). Saving reads the text strictly: a text that is
// no number gets "Please enter a number.", a number out of range gets the
// range message (both with the warning icon), and the exchange fails with
// the variable unchanged. A text left as loaded keeps the variable's exact
// value (range checked). A hidden or disabled edit never fails: its number
// is stored without a range check, and a text that is no number keeps the
// variable as it was.
bool DDX_DoubleInRange(CDataExchange& exchange, QLineEdit* edit, double& value, const char* label);
// A field the model file keeps: its label is the name and the range the
// model reader checks ("Unit Weight of Rock (0,1e9]"), so the dialog never
// takes a value that would not come back when the model is opened again.
bool DDX_DoubleInRange(CDataExchange& exchange, QLineEdit* edit, double& value, std::string_view name,
                       const SModelRange& range);

// The side bar's reading of one of its orientation edits while the user types:
// an empty text or one ending in "." fails; ".5" becomes "0.5" in the edit,
// with the caret at its end; "-" alone reads as 0; anything else must be a
// number by the strict rule. Failures abandon the exchange without a message.
// Loading is as DDX_DoubleInRange's, and so is a text left as loaded: it
// keeps the variable's exact value. An exchange without a dialog does nothing.
bool DDX_EditDouble(CDataExchange& exchange, QLineEdit* edit, double& value);

// The integer variable with an edit that must hold a whole number from
// `minimum` to `maximum`. Loading writes the value. Saving refuses a text
// that is no integer with "Please enter an integer." and one out of range
// with "Please enter an integer between <minimum> and <maximum>." (warning
// icon), and the exchange fails with the variable unchanged.
bool DDX_IntInRange(CDataExchange& exchange, QLineEdit* edit, int& value, int minimum, int maximum);
// The message a whole number outside `minimum` to `maximum` gets: "Please
// enter an integer between <minimum> and <maximum>.", for a dialog that
// checks a count itself and must speak as every other field.
std::string IntegerRangeMessage(int minimum, int maximum);

// A check box (or a checkable button) and its flag.
bool DDX_Check(CDataExchange& exchange, QAbstractButton* box, bool& checked);

// The value against a range label (a grid checks an edited cell against its
// column title); with `show` a failure is told in a message box with an OK
// button and no icon.
bool CheckDoubleRange(double value, const char* label, bool show);
