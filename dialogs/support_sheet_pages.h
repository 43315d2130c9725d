#pragma once

#include "dialogs/support_sheet_page.h"

class CCJFlatComboBox;
class CRockboltEstimate;
class CShotcreteEstimate;
class CSteelSetEstimate;

// "Rockbolts": a bolt type from the list and the spacing of a square pattern.
class CSupportRockboltsPage : public CSupportSheetPage {
  Q_OBJECT

 public:
  static constexpr const char* kMessageNoType = "Please select a rockbolt type";
  static constexpr const char* kMessageSpacing = "Rockbolt spacing must be a positive number";

  explicit CSupportRockboltsPage(CSupportSheet& sheet);

  QLineEdit* SpacingEdit() const { return m_spacing; }
  QLabel* SpacingLabel() const { return m_spacing_label; }

 protected:
  CSupportEstimatePart& Part() override;
  void FillControls() override;
  void StoreChoices() override;
  void LoadChoices() override;
  bool ValidateChoices(bool quiet) override;
  void EnableInputs(bool enabled) override;

 private:
  CRockboltEstimate& Bolts();

  QLabel* m_spacing_label;
  QLineEdit* m_spacing;
};

// "Steelsets": a rib type from the combo box, one of its sizes from the list
// and the spacing of the sets along the tunnel.
class CSupportSteelsetsPage : public CSupportSheetPage {
  Q_OBJECT

 public:
  static constexpr const char* kMessageNoType = "Please select the steelset type";
  static constexpr const char* kMessageNoSize = "Please select the steelset properties";
  static constexpr const char* kMessageSpacing = "Steelset spacing must be a positive number";

  explicit CSupportSteelsetsPage(CSupportSheet& sheet);

  CCJFlatComboBox* TypeCombo() const { return m_type; }
  QLineEdit* SpacingEdit() const { return m_spacing; }
  QLabel* SpacingLabel() const { return m_spacing_label; }

 protected:
  CSupportEstimatePart& Part() override;
  void FillControls() override;
  void StoreChoices() override;
  void LoadChoices() override;
  bool ValidateChoices(bool quiet) override;
  void EnableInputs(bool enabled) override;

 private:
  CSteelSetEstimate& Sets();
  void FillSizes();
  // Another type preselects its first size.
  void OnTypeChosen();

  CCJFlatComboBox* m_type;
  QLabel* m_spacing_label;
  QLineEdit* m_spacing;
};

// "Shotcrete": a lining from the list, by thickness, age and strength.
class CSupportShotcretePage : public CSupportSheetPage {
  Q_OBJECT

 public:
  static constexpr const char* kMessageNoKind = "Please choose shotcrete properties";

  explicit CSupportShotcretePage(CSupportSheet& sheet);

 protected:
  CSupportEstimatePart& Part() override;
  void FillControls() override;
  void StoreChoices() override;
  void LoadChoices() override;
  bool ValidateChoices(bool quiet) override;
  void EnableInputs(bool enabled) override;

 private:
  CShotcreteEstimate& Lining();
};
