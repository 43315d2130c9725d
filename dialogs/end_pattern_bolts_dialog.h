#pragma once

#include <QIcon>
#include <QList>

#include "dialogs/support_dialog_parts.h"
#include "model/end_bolt_pattern.h"
#include "dialogs/support_pattern_dialog.h"

class CEnt_Ends_BoltPatterns;
class CFlatButton;
class CFlatComboBoxEx;
class CTeskraDoc;
class QLineEdit;

// The rectangular bolt pattern on both ends: bolt property, length and the
// two spacings. Adding, it edits a copy the caller takes back after OK.
// Editing, it works on the installed pattern: Apply regenerates the bolts
// and recomputes, OK does so and records one undo step, Cancel puts back the
// pattern saved when the edit began, and "Adjust installation point" hands
// the pattern to the end support view to move its centre with the mouse.
class CEndPatternBoltsDialog : public CSupportPatternDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10049;

  // A help id above 0 replaces the template's.
  explicit CEndPatternBoltsDialog(int help_id, QWidget* parent = nullptr);

  void SetDocument(CTeskraDoc& document) { m_document = &document; }

  // Filled by the caller before the dialog runs, read back after OK.
  CEndBoltPattern m_pattern;

  // -- Controls, for tests
  CFlatComboBoxEx* PropertyCombo() const { return m_property_combo; }
  QLineEdit* LengthEdit() const { return m_length.edit; }
  QLineEdit* HorizontalEdit() const { return m_horizontal.edit; }
  QLineEdit* VerticalEdit() const { return m_vertical.edit; }
  QLineEdit* ApexNote() const { return m_apex_note; }
  CFlatButton* AdjustButton() const { return m_adjust; }
  CFlatButton* ApplyButton() const { return m_apply; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;
  bool ReadControls() override;
  bool PutCopyIntoEntity() override;
  bool PlacePattern() override;
  std::string GetEntityMessage() const override;
  std::string GetNewPatternRefusal() const override;
  void FinishEntityEdit() override;
  bool CancelEntityEdit() override;
  const char* GetEditStepName() const override { return "Edit bolt pattern on ends"; }

 private:
  void BuildLayout();
  void ShowPattern();
  CEnt_Ends_BoltPatterns& Entity() const;

  double m_bolt_length = 1.0;
  double m_horizontal_spacing = 1.0;
  double m_vertical_spacing = 1.0;
  QList<QIcon> m_swatches;

  CFlatComboBoxEx* m_property_combo;
  CSpinField m_length;
  CSpinField m_horizontal;
  CSpinField m_vertical;
  QLineEdit* m_apex_note;
  CFlatButton* m_adjust;
  CFlatButton* m_apply;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};
