#pragma once

#include "widgets/tips_dialog.h"

class CFlatButton;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Preferences": the program-wide choices the main window keeps (menu look,
// undo housekeeping, chart copies, the first view of an opened file, data
// tips, the side bar's side, the perspective pane, the DXF arcs) and a
// reset of every "do not show this warning again". The caller fills the
// values, and after OK applies and stores them; Cancel changes nothing,
// a pressed "Reset" included.
class CPreferencesDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10023;
  static constexpr int kMinArcDiscretizations = 1;
  static constexpr int kMaxArcDiscretizations = 10000;

  struct Values {
    int chart_copy_format = 70;  // 69 bitmap, 68 metafile, 70 enhanced metafile
    int side_bar_location = 0;   // 0 right, 1 left
    int initial_data_tips = 118; // 118 maximum, 117 minimum, 116 none
    int initial_view = 115;      // a view kind
    bool reset_warnings = false;
    bool xp_style_menus = false;
    bool clear_undo_after_save = false;
    bool maximize_perspective = false;
    // The window tabs' switch has no control of its own: it goes through unchanged.
    bool mdi_tabs = true;
    int dxf_arc_discretizations = 16;
    double dxf_epsilon = 1e-8;
  };

  explicit CPreferencesDialog(QWidget* parent = nullptr);

  void SetValues(const Values& values) { m_values = values; }
  const Values& GetValues() const { return m_values; }

  QCheckBox* XpStyleBox() const { return m_xp_style; }
  QCheckBox* ClearUndoBox() const { return m_clear_undo; }
  QCheckBox* MaximizePerspectiveBox() const { return m_maximize; }
  CFlatButton* ResetButton() const { return m_reset; }
  QComboBox* ChartCopyList() const { return m_chart_copy; }
  QComboBox* InitialViewList() const { return m_initial_view; }
  QComboBox* DataTipsList() const { return m_data_tips; }
  QComboBox* SideBarList() const { return m_side_bar; }
  QLineEdit* ArcEdit() const { return m_arcs; }
  QLineEdit* EpsilonEdit() const { return m_epsilon; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  Values m_values;
  QCheckBox* m_xp_style;
  QCheckBox* m_clear_undo;
  QCheckBox* m_maximize;
  CFlatButton* m_reset;
  QComboBox* m_chart_copy;
  QComboBox* m_initial_view;
  QComboBox* m_data_tips;
  QComboBox* m_side_bar;
  QLineEdit* m_arcs;
  QLineEdit* m_epsilon;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
};
