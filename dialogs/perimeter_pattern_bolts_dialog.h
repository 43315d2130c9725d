#pragma once

#include <QIcon>
#include <QList>

#include "dialogs/support_dialog_parts.h"
#include "model/bolt_pattern.h"
#include "dialogs/support_pattern_dialog.h"

class CEnt_BoltPatterns;
class CFlatButton;
class CFlatComboBoxEx;
class CTeskraDoc;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// One rock-bolt pattern on the perimeter: bolt property, length, spacings,
// offset of the first ring and orientation. Adding, it edits a copy that the
// caller takes back after OK. Editing, it works on the pattern the bolt
// patterns entity is editing: Apply places the copy and recomputes, OK
// places it and records one undo step, Cancel puts back the pattern as it
// was when the edit began, and "Adjust installation points" hands the
// pattern to the view to move its ends with the mouse.
class CPatternBoltsDialog : public CSupportPatternDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10035;

  // A help id above 0 replaces the template's.
  CPatternBoltsDialog(CTeskraDoc& document, int help_id, QWidget* parent = nullptr);

  // Filled by the caller before the dialog runs, read back after OK.
  CBoltPattern m_pattern;

  // -- Controls, for tests
  CFlatComboBoxEx* PropertyCombo() const { return m_property_combo; }
  CFlatComboBoxEx* OrientationCombo() const { return m_orientation_combo; }
  QLineEdit* LengthEdit() const { return m_length.edit; }
  QLineEdit* InPlaneEdit() const { return m_in_plane.edit; }
  QLineEdit* OutOfPlaneEdit() const { return m_out_of_plane.edit; }
  QLineEdit* OffsetEdit() const { return m_offset.edit; }
  QLineEdit* AngleEdit() const { return m_angle.edit; }
  QGroupBox* AngleGroup() const { return m_angle_group; }
  QLabel* OrientationPicture() const { return m_picture; }
  QCheckBox* HideOthersCheck() const { return m_hide_others; }
  QLineEdit* ApexNote() const { return m_apex_note; }
  CFlatButton* AdjustButton() const { return m_adjust; }
  CFlatButton* ApplyButton() const { return m_apply; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }
  const QList<QIcon>& PropertySwatches() const { return m_swatches; }

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;
  bool ReadControls() override;
  bool PutCopyIntoEntity() override;
  bool PlacePattern() override;
  std::string GetEntityMessage() const override;
  void FinishEntityEdit() override;
  bool CancelEntityEdit() override;
  const char* GetEditStepName() const override { return "Edit bolt pattern on perimeter"; }

 private:
  void BuildLayout();
  void ShowPattern(const CBoltPattern& pattern);
  void ShowOrientationGroups(int orientation);
  void OnHideOthers();
  int SelectedOrientation() const;

  CEnt_BoltPatterns& m_entity;
  double m_bolt_length = 1.0;
  double m_angle_value = 0.0;
  double m_out_of_plane_spacing = 1.0;
  double m_out_of_plane_offset = 0.0;
  double m_in_plane_spacing = 1.0;
  QList<QIcon> m_swatches;

  CFlatComboBoxEx* m_property_combo;
  CSpinField m_length;
  CSpinField m_in_plane;
  CSpinField m_out_of_plane;
  CSpinField m_offset;
  CFlatComboBoxEx* m_orientation_combo;
  QLabel* m_picture;
  QGroupBox* m_angle_group;
  CSpinField m_angle;
  QCheckBox* m_hide_others;
  QLineEdit* m_apex_note;
  CFlatButton* m_adjust;
  CFlatButton* m_apply;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};
