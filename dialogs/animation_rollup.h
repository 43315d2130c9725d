#pragma once

#include <array>

#include <QTimer>

#include "dialogs/animation_settings.h"
#include "widgets/modeless_rollup.h"
#include "widgets/modeless_rollup_dialog.h"

class CEnt_Wedges;
class CFlatButton;
class IMainFrame;
class QRadioButton;
class QSlider;

// "Animation": the modeless roll-up that animates the 3D views of its
// document. Each of three animations has a Start button (reading "Stop"
// while it runs) and a speed trackbar: the translation swings all wedges
// along their sliding directions, the rotation spins the perspective panes
// about the vertical axis, the cycling shows one wedge after the other in
// the 3D wedge view. The animation is the wedges entity's state; the
// roll-up's timer only advances it and redraws, and runs only while an
// animation does. A modal dialog stops them all.
class CAnimationRollup : public CModeless_Rollup {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10037;
  static constexpr const char* kRegistryName = "\\AnimationDlg";
  static constexpr int kTimerId = 22;
  static constexpr int kTrackbarMaximum = 200;
  // Per timer tick at the fast end: the wedges move 0.28 (scene units), the
  // panes turn 0.12 x 10 degrees; the cycle counter rises by 0.12 a tick
  // toward (1 - speed) x 20.
  static constexpr double kTranslationStep = 0.28;
  static constexpr double kRotationStep = 0.12;
  static constexpr double kCycleIncrement = 0.12;
  static constexpr double kCycleThreshold = 20.0;

  // In the order of the settings' speeds.
  enum Animation {
    kRotation = CAnimationSettings::kTunnelRotation,
    kTranslation = CAnimationSettings::kWedgeTranslation,
    kCycling = CAnimationSettings::kWedgeCycling,
    kAnimationCount = CAnimationSettings::kSpeedCount
  };

  explicit CAnimationRollup(QWidget* parent = nullptr);
  ~CAnimationRollup() override;

  // The main frame's pointer to this roll-up, cleared as the window closes.
  void SetBackPointer(IModelessRollup** back_pointer) { m_back_pointer = back_pointer; }
  // The side bar's wedge fields follow the cycling through it.
  void SetMainFrame(IMainFrame* main_frame) { m_main_frame = main_frame; }

  // -- Running
  // What a Start button does: the animation runs or stops.
  void ToggleAnimation(Animation animation);
  bool IsRunning(Animation animation) const { return m_running[animation]; }
  void StopAll();
  bool IsTimerRunning() const { return m_timer.isActive(); }
  // One tick of the timer.
  void OnTimer();
  // Reset: every wedge back into place.
  void OnReset();
  // "Defaults...": stores the settings shown, or shows and stores the
  // program's own.
  void OnDefaults();

  const CAnimationSettings& GetSettings() const { return m_settings; }

  // -- Controls, for tests
  CFlatButton* GetStartButton(Animation animation) const { return m_start[animation]; }
  QSlider* GetTrackbar(Animation animation) const { return m_trackbars[animation]; }
  QRadioButton* GetDirectionButton(int direction) const {
    return m_directions[static_cast<std::size_t>(direction)];
  }
  CFlatButton* GetResetButton() const { return m_reset; }
  CFlatButton* GetDefaultsButton() const { return m_defaults; }
  CFlatButton* GetDoneButton() const { return m_done; }
  CFlatButton* GetCancelButton() const { return m_cancel; }

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;
  void OnOK() override;
  void OnCancel() override;
  void PostNcDestroy() override;

 private:
  void SetUpControls();
  QWidget* MakeGroup(Animation animation, const char* title, int start_id, int trackbar_id);
  QWidget* MakeDirectionGroup(QWidget* parent);
  void MakeButtons();
  void UpdateTimer();
  void ShowButtonTexts();
  // A modal dialog is in front: the animations must not run under it.
  bool IsModalDialogActive() const;
  // The speed of an animation as its trackbar shows it now.
  double Speed(Animation animation) const;
  // Whether the cycling showed the next wedge on this tick.
  bool StepCycle(CEnt_Wedges& wedges);

  IModelessRollup** m_back_pointer = nullptr;
  IMainFrame* m_main_frame = nullptr;
  CAnimationSettings m_settings;
  std::array<bool, kAnimationCount> m_running{};
  double m_cycle_counter = 0.0;
  QTimer m_timer;
  std::array<CFlatButton*, kAnimationCount> m_start{};
  std::array<QSlider*, kAnimationCount> m_trackbars{};
  std::array<QRadioButton*, 3> m_directions{};
  CFlatButton* m_reset = nullptr;
  CFlatButton* m_defaults = nullptr;
  CFlatButton* m_done = nullptr;
  CFlatButton* m_cancel = nullptr;
};
