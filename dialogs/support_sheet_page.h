#pragma once

#include <QString>
#include <QWidget>

class CFlatButton;
class COneChoiceList;
class CSupportEstimate;
class CSupportEstimatePart;
class CSupportSheet;
class QLabel;
class QLineEdit;
class QPixmap;
class QVBoxLayout;

// The estimator's refusal of a typed value: the message as an input error.
void ShowEstimatorInputError(const char* message);

// One page of the support pressure estimator: an "Add Support" switch for
// its part of the estimate, the part's choices, and a picture. The page
// edits the sheet's estimate directly and has the sheet show the new total
// after every change; a part that is switched on but not yet complete counts
// as nothing until it is, and the page cannot be left (nor the sheet closed
// on it) while it is incomplete.
class CSupportSheetPage : public QWidget {
  Q_OBJECT

 public:
  CSupportSheetPage(CSupportSheet& sheet, const QString& title);

  const QString& Title() const { return m_title; }
  // Fills the lists for the estimate's units, shows its values and enables
  // the inputs by the part's switch; the sheet calls it once before showing.
  void OnInitDialog();
  // Reads the controls into the estimate and checks them: true when the
  // part is switched off, or complete with a total the model can keep as a
  // support pressure (finite, within the model's magnitudes). Unless quiet,
  // a refused page comes to the front with the focus in the control to mend
  // and says why.
  bool Validate(bool quiet);

  // -- Controls, for tests
  CFlatButton* AddSupportButton() const { return m_add_support; }
  COneChoiceList* List() const { return m_list; }

 protected:
  // -- What each page adds
  virtual CSupportEstimatePart& Part() = 0;
  // Column headers, rows and unit-dependent labels for the estimate's units.
  virtual void FillControls() = 0;
  // The page's own controls into the estimate (the switch is read here).
  virtual void StoreChoices() = 0;
  // The estimate into the page's own controls.
  virtual void LoadChoices() = 0;
  // The part's choices are complete (the part is switched on).
  virtual bool ValidateChoices(bool quiet) = 0;
  // Every input but the switch.
  virtual void EnableInputs(bool enabled) = 0;

  // -- Shared by the pages
  // Numbers in the lists line up on the right.
  static constexpr Qt::Alignment kNumberAlignment = Qt::AlignRight | Qt::AlignVCenter;
  CSupportEstimate& Estimate();
  // The page's content beside the switch and the picture.
  QVBoxLayout* Inputs() const { return m_inputs; }
  void SetPicture(const QPixmap& picture);
  // Shows the total again; an incomplete part counts as nothing meanwhile.
  void RefreshTotal();
  // False; unless quiet, the page comes to the front, the control takes the
  // focus and the message shows as an input error.
  bool Refuse(QWidget* focus, const char* message, bool quiet);
  // The spacing typed, which must be a finite number above 0 (text that is
  // no number reads as 0); refused with the message otherwise, its text
  // selected.
  bool CheckSpacing(QLineEdit* edit, double spacing, const char* message, bool quiet);
  // A tiny spacing or diameter gives a total no support pressure can hold
  // (5.78e+279, or infinity); it is refused before it reaches Add Pressure.
  bool CheckTotal(bool quiet);
  // Text that is no number reads as 0, which no page accepts.
  static double ReadSpacing(const QLineEdit* edit);
  static void ShowSpacing(QLineEdit* edit, double spacing);
  // The spacing's label and edit in a row at the foot of the inputs; every
  // keystroke takes the spacing and shows the total again.
  void AddSpacingRow(QLabel* label, QLineEdit* edit);
  // The list in a group box of the title.
  void AddList(const QString& title);
  COneChoiceList* m_list;

 private:
  void OnAddSupport();
  void StoreControls();
  void EnableControls();

  CSupportSheet& m_sheet;
  QString m_title;
  CFlatButton* m_add_support;
  QLabel* m_picture;
  QVBoxLayout* m_inputs;
};
