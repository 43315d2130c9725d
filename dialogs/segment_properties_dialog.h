#pragma once

#include "widgets/tips_dialog.h"

class CFlatButton;
class CMasterView;
class CNumericSpinCtrl;
class QLineEdit;

// "Segment Properties": how opaque the opening-surface segments picked in
// a 3D view are drawn, from 0 % (invisible) to 100 % (solid). Every change
// is applied to the selected segments at once and the 3D views redraw: Apply,
// a step of the arrows, "Solid" and "Invisible". Cancel only closes: what
// was applied stays applied.
class CSegmentPropertiesDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10036;

  explicit CSegmentPropertiesDialog(QWidget* parent = nullptr);

  // Before the dialog runs: the selection's present opacity and the view
  // whose document holds the segments.
  void SetAlphaBlend(int percent) { m_alpha_blend = percent; }
  int GetAlphaBlend() const { return m_alpha_blend; }
  void SetView(CMasterView* view) { m_view = view; }

  // Reads the edit and gives the selected segments its value; false when the
  // value is refused or there is no view.
  bool Apply();

  // -- Controls, for tests
  QLineEdit* GetAlphaBlendEdit() const { return m_edit; }
  CNumericSpinCtrl* GetSpin() const { return m_spin; }
  CFlatButton* GetSolidButton() const { return m_solid; }
  CFlatButton* GetInvisibleButton() const { return m_invisible; }
  CFlatButton* GetApplyButton() const { return m_apply; }
  CFlatButton* GetOkButton() const { return m_ok; }
  CFlatButton* GetCancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  // The value shown, then applied.
  void SetAndApply(int percent);

  int m_alpha_blend = 0;
  CMasterView* m_view = nullptr;
  QLineEdit* m_edit;
  CNumericSpinCtrl* m_spin;
  CFlatButton* m_solid;
  CFlatButton* m_invisible;
  CFlatButton* m_apply;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
};
