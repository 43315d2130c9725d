#pragma once

#include "dialogs/pressure_fields.h"
#include "foundation/units/unit_system.h"
#include "widgets/tips_dialog.h"

class CEnt_SupportPressure;
class CFlatButton;
class CTeskraDoc;
class QCheckBox;

// "Add Pressure": the magnitude and kind of a new pressure on the perimeter,
// and whether it goes around the whole opening at once (offered only while
// no pressure is installed). The caller places it. With a document, the
// button beside the units opens the support pressure estimator, whose total
// becomes the pressure.
class CAddPressureDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10017;
  static constexpr int kEstimatorButtonId = 16780;

  explicit CAddPressureDialog(const CUnitSystem& units, QWidget* parent = nullptr);

  // The model the estimator works on; without one the estimator is off.
  void SetDocument(CTeskraDoc& document) { m_document = &document; }

  // -- Set before the dialog runs, read after OK
  double m_pressure = 0.0;
  bool m_passive = true;
  bool m_whole_opening_allowed = true;
  bool m_whole_opening = false;

  // -- Controls, for tests
  QLineEdit* PressureEdit() const { return m_fields.edit; }
  QLabel* UnitsLabel() const { return m_fields.units; }
  QRadioButton* PassiveButton() const { return m_fields.passive; }
  QRadioButton* ActiveButton() const { return m_fields.active; }
  QCheckBox* WholeOpeningCheck() const { return m_whole; }
  CFlatButton* EstimatorButton() const { return m_estimator; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  void OnEstimate();

  CTeskraDoc* m_document = nullptr;
  CPressureFields m_fields;
  CFlatButton* m_estimator;
  QCheckBox* m_whole;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};

// "Edit Pressure": the pressure the support pressure entity is editing.
// Apply sets magnitude and kind and recomputes, OK does so and closes (the
// caller records the step), Cancel puts back the pressure saved when its
// edit began, "Adjust end points" hands it to the view to move its ends.
class CEditPressureDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10016;

  explicit CEditPressureDialog(const CUnitSystem& units, QWidget* parent = nullptr);

  void SetDocument(CTeskraDoc& document) { m_document = &document; }
  // -- Set before the dialog runs
  double m_pressure = 0.0;
  bool m_passive = true;
  // 1 when "Adjust end points" closed the dialog.
  int m_adjust_requested = 0;

  // -- Controls, for tests
  QLineEdit* PressureEdit() const { return m_fields.edit; }
  QRadioButton* PassiveButton() const { return m_fields.passive; }
  QRadioButton* ActiveButton() const { return m_fields.active; }
  QCheckBox* HighlightCheck() const { return m_highlight; }
  CFlatButton* AdjustButton() const { return m_adjust; }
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
  CEnt_SupportPressure& Entity() const;
  bool ApplyPressure();
  void OnAdjust();
  void OnHighlight();

  CTeskraDoc* m_document = nullptr;
  bool m_highlighted = false;
  CPressureFields m_fields;
  QCheckBox* m_highlight;
  CFlatButton* m_adjust;
  CFlatButton* m_apply;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};
