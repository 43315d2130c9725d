#pragma once

#include "dialogs/pressure_fields.h"
#include "model/end_support_entities.h"
#include "widgets/tips_dialog.h"

class CFlatButton;
class CTeskraDoc;
class QCheckBox;

// The support pressure on both ends: applied or not, its magnitude (any
// value but zero) and kind. Apply puts it into the document and recomputes;
// OK applies and records one undo step, even without a change; Cancel puts
// back the pressure the dialog opened with.
class CEndPressureDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10051;

  explicit CEndPressureDialog(CTeskraDoc& document, QWidget* parent = nullptr);

  // -- Controls, for tests
  QCheckBox* AppliedCheck() const { return m_applied_check; }
  QLineEdit* PressureEdit() const { return m_fields.edit; }
  QRadioButton* PassiveButton() const { return m_fields.passive; }
  QRadioButton* ActiveButton() const { return m_fields.active; }
  CFlatButton* ApplyButton() const { return m_apply; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;
  void reject() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  CEnt_Ends_SupportPressure& Entity() const;
  bool ApplyPressure();
  void EnablePressureFields();

  CTeskraDoc& m_document;
  CEnt_Ends_SupportPressure m_saved;
  double m_pressure = 0.0;
  bool m_passive = true;
  bool m_applied = false;

  QCheckBox* m_applied_check;
  CPressureFields m_fields;
  CFlatButton* m_apply;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};
