#pragma once

#include <array>
#include <optional>

#include "foundation/settings/field_stress_settings.h"
#include "widgets/tips_dialog.h"

class CCJFlatComboBox;
class CFlatButton;
class CTeskraDoc;
class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

// "Field Stress": whether field stresses take part in the analysis, their
// kind (constant principal stresses or a gravitational field) and their
// values. The dialog commits its own changes: Apply writes them into the
// document and recomputes without an undo step, OK leaves one "Define
// stresses" step when the settings differ from those at opening (else the
// modified flag as it was), Cancel puts the opening settings back.
// "Advanced..." edits the elastic constants and the analysis settings of the
// working copy; they reach the document only through Apply or OK. A
// gravitational field whose ground surface lies below the opening's top is
// taken as typed, after one word about it.
class CFieldStressDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10019;
  static constexpr const char* kOrderMessage =
      "Please check your data to make sure that\nthe following condition is true:\n\nSigma1 >= Sigma2 >= Sigma3";

  // The edits, in the order they are read.
  enum Field {
    kSigma1,
    kSigma1Trend,
    kSigma1Plunge,
    kSigma2,
    kSigma3,
    kSigma3Trend,
    kSigma3Plunge,
    kGroundElevation,
    kMajorStressTrend,
    kMajorHorizontalRatio,
    kMinorHorizontalRatio,
    kFieldCount
  };
  // The stacked pages of the two stress types.
  enum Page { kConstantPage = 0, kGravitationalPage = 1 };

  explicit CFieldStressDialog(CTeskraDoc* document, QWidget* parent = nullptr);

  // The working copy: filled before the dialog runs. It is also what Cancel
  // puts back until the dialog opens and takes its own backup.
  void SetSettings(const CFieldStressSettings& settings) { m_working = m_backup = settings; }
  const CFieldStressSettings& GetSettings() const { return m_working; }
  // The type the list shows while stresses are off; 1 or 2, anything else is 1.
  void SetRememberedStressType(int type);
  int GetRememberedStressType() const { return m_remembered_type; }

  QCheckBox* UseStressesBox() const { return m_use_stresses; }
  CCJFlatComboBox* StressTypeList() const { return m_type_list; }
  QStackedWidget* Pages() const { return m_pages; }
  QLineEdit* Edit(Field field) const { return m_edits[field]; }
  QLabel* Label(Field field) const { return m_labels[field]; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }
  CFlatButton* ApplyButton() const { return m_apply; }
  CFlatButton* AdvancedButton() const { return m_advanced; }

 public slots:
  void accept() override;
  void reject() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  void BuildLayout();
  void OnApply();
  void OnAdvanced();
  void OnUseStresses();
  void OnSelchangeStressType();
  // Reads and checks the controls into the working copy; false, with the
  // working copy's values untouched, when a value was refused.
  bool SaveDialogData();
  void ApplyToDocument();
  // Tells once per ground elevation that the gravitational field puts the
  // opening above the ground surface, in tension.
  void TellOfOpeningAboveGround();
  void ShowRememberedGroup();
  void EnableControls(bool enable);
  void PutUnitsIntoLabels();

  CTeskraDoc* m_document;
  CFieldStressSettings m_working;
  CFieldStressSettings m_backup;
  bool m_was_modified = false;
  bool m_use = false;
  int m_remembered_type = kStressTypeConstant;
  std::array<double, kFieldCount> m_values{};
  // The ground elevation the user was last told about, while the values
  // still call for it.
  std::optional<double> m_told_ground;

  QCheckBox* m_use_stresses;
  QLabel* m_type_label;
  CCJFlatComboBox* m_type_list;
  QStackedWidget* m_pages;
  std::array<QLineEdit*, kFieldCount> m_edits{};
  std::array<QLabel*, kFieldCount> m_labels{};
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
  CFlatButton* m_apply;
  CFlatButton* m_advanced;
};
