#pragma once

#include <array>
#include <string>

#include <QString>

#include "model/scale_wedge_settings.h"
#include "widgets/tips_dialog.h"

class CCommandTable;
class CEnt_Wedges;
class CFlatButton;
class CTeskraDoc;
class CUnitSystem;
class CWedgeImageCombo;
struct CUnreachedScaleLimit;
class QCheckBox;
class QLabel;
class QLineEdit;

// "Scale Wedges": the limits to which the analysis shrinks the wedges, for
// one wedge or for all wedges together. The rows show the chosen wedge's
// present values and its limits; a ticked row's limit is typed. The dialog
// writes into the document itself: "Apply" recomputes at once, OK records
// one "Scale Wedges" step when the settings differ from those at opening
// (else the modified flag as it was), Cancel puts the opening settings back.
class CScaleWedgesDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10048;
  static constexpr int kRowCount = 11;
  static constexpr const char* kNegativeMessage = "Value must be greater than, or equal to, zero";

  // The document's unit system labels the rows; `selection` is the wedge to
  // show first (a slot 0-9, or 6500 for all wedges); `icons` gives the "All
  // Wedges" item its icon and may be null.
  CScaleWedgesDialog(CTeskraDoc* document, const CUnitSystem* units, int selection,
                     const CCommandTable* icons = nullptr, QWidget* parent = nullptr);

  // Before the dialog runs: the settings to edit (with their selection), the
  // joints' labels and the label of the out-of-plane row.
  void SetSettings(const CScaleWedgeSettings& settings) { m_working = m_saved = settings; }
  const CScaleWedgeSettings& GetSettings() const { return m_working; }
  void SetJointLabel(int joint, const std::string& label);
  void SetOutOfPlaneLabel(const std::string& label) { m_out_of_plane_label = QString::fromStdString(label); }

  // The index of the settings' info a wedge list item edits: the last info
  // for "All Wedges", the slot's own otherwise.
  int InfoIndexForItem(int item_data) const;

  // Row r (0-10) edits scale data type r + 1.
  QCheckBox* RowBox(int row) const { return m_rows[row].box; }
  QLineEdit* CurrentEdit(int row) const { return m_rows[row].current; }
  QLineEdit* ScalingEdit(int row) const { return m_rows[row].scaling; }
  QLabel* UnitLabel(int row) const { return m_rows[row].unit; }
  CWedgeImageCombo* WedgeList() const { return m_wedge_list; }
  CFlatButton* MaximizeButton() const { return m_maximize; }
  CFlatButton* ApplyButton() const { return m_apply; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;
  void reject() override;

 protected:
  bool OnInitDialog() override;

 private:
  struct Row {
    QCheckBox* box = nullptr;
    QLineEdit* current = nullptr;
    QLineEdit* scaling = nullptr;
    QLabel* unit = nullptr;
    QString unit_text;
  };

  void BuildLayout();
  void SetUnitTexts();
  void AddToolTips();
  void RefreshRows();
  // Reads the rows into the info; false, with the focus in the refused
  // limit, when a ticked row's limit is no number of at least zero.
  bool ReadRows(int info_index);
  // True when the document took the settings (and recomputed).
  bool ApplyToDocument();
  // A limit below what the scaling can reach leaves the wedge as small as
  // it can be made, and one of 0 is not applied; the user is told which
  // wedges and limits those are.
  void TellUnreachedLimits();
  std::string UnreachedLimitLine(const CEnt_Wedges& wedges, const CUnreachedScaleLimit& limit) const;
  void OnRowBoxClicked();
  void OnWedgeChosen();
  void OnMaximize();
  void OnApply();

  CTeskraDoc* m_document;
  const CUnitSystem* m_units;
  int m_initial_selection;
  int m_shown_item;
  bool m_was_modified = false;
  CScaleWedgeSettings m_working;
  CScaleWedgeSettings m_saved;
  std::array<QString, 3> m_joint_labels;
  QString m_out_of_plane_label;

  std::array<Row, kRowCount> m_rows{};
  QLabel* m_wedge_label;
  CWedgeImageCombo* m_wedge_list;
  QLabel* m_current_head;
  QLabel* m_scaling_head;
  CFlatButton* m_maximize;
  CFlatButton* m_apply;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};
