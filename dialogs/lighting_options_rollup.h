#pragma once

#include <array>

#include "model/opengl_display_options.h"
#include "widgets/modeless_rollup.h"
#include "widgets/modeless_rollup_dialog.h"

class CFlatButton;
class CNumericSpinCtrl;
class COpenGLView;
class QLineEdit;
class QSlider;

// "Lighting Options": the modeless roll-up that edits the lighting of the
// active 3D pane: the head light's ambient and diffuse grey levels, the
// second light's spot cut-off and exponent, and three trackbars (the first
// is the faces' shininess). It works on a copy of the pane's lighting
// record; Apply copies it into the pane, switches the pane's lighting on and
// redraws. A step of the ambient or diffuse arrows and a moved trackbar
// apply at once.
class CLightingOptionsRollup : public CModeless_Rollup {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10034;
  static constexpr const char* kRegistryName = "\\TunnelOptimizeDlg";
  static constexpr int kTrackbarMaximum = 100;

  explicit CLightingOptionsRollup(QWidget* parent = nullptr);
  ~CLightingOptionsRollup() override;

  // The main frame's pointer to this roll-up, cleared as the window closes.
  void SetBackPointer(IModelessRollup** back_pointer) { m_back_pointer = back_pointer; }

  // The pane's lighting into the working copy and the edits, when the
  // roll-up has a document and its view is a 3D pane.
  void OnContextChanged() override;
  // Reads the edits and copies the working record into the pane; false when
  // a value is refused or there is no 3D pane to apply to.
  bool Apply();

  const COpenGLDisplayOptions& GetWorkingLighting() const { return m_working; }

  // -- Controls, for tests
  QLineEdit* GetAmbientEdit() const { return m_edits[kAmbient]; }
  QLineEdit* GetDiffuseEdit() const { return m_edits[kDiffuse]; }
  QLineEdit* GetCutOffEdit() const { return m_edits[kCutOff]; }
  QLineEdit* GetExponentEdit() const { return m_edits[kExponent]; }
  CNumericSpinCtrl* GetAmbientSpin() const { return m_spins[kAmbient]; }
  CNumericSpinCtrl* GetDiffuseSpin() const { return m_spins[kDiffuse]; }
  CNumericSpinCtrl* GetCutOffSpin() const { return m_spins[kCutOff]; }
  QSlider* GetTrackbar(int index) const { return m_trackbars[static_cast<std::size_t>(index)]; }
  CFlatButton* GetApplyButton() const { return m_apply; }
  CFlatButton* GetDoneButton() const { return m_done; }

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;
  void OnOK() override;
  void PostNcDestroy() override;

 private:
  enum Field { kAmbient = 0, kDiffuse, kCutOff, kExponent, kFieldCount };

  void SetUpControls();
  // The pane the roll-up works on; null when its view is no 3D pane.
  COpenGLView* GetPane() const;
  // The working values into the edits, each in its arrows' format.
  void ShowWorkingValues();

  IModelessRollup** m_back_pointer = nullptr;
  COpenGLDisplayOptions m_working;
  std::array<QLineEdit*, kFieldCount> m_edits{};
  std::array<CNumericSpinCtrl*, kFieldCount> m_spins{};
  std::array<QSlider*, 3> m_trackbars{};
  CFlatButton* m_apply = nullptr;
  CFlatButton* m_done = nullptr;
};
