#pragma once

#include <array>
#include <string>

#include <QColor>
#include <QStatusBar>
#include <QTimer>

class QLabel;

// The main window's status bar: the message pane, the three joint panes
// (the joints selected as A, B and C, each in its joint's colour with a tip
// of its own) and the cursor-coordinate pane.
class CJointStatusBar : public QStatusBar {
 public:
  static constexpr int kJointPaneIds[3] = {44011, 44012, 44013};
  static constexpr int kCoordinatePaneId = 44060;
  // The widest text the coordinate pane must hold.
  static constexpr const char* kCoordinatePaneWidthText = "(trend,plunge) =-888888.888, -888888.888";
  // A joint tip appears at once and stays while the cursor rests on the pane.
  static constexpr int kTipDelayMs = 50;
  static constexpr int kTipShowMs = 32767;

  explicit CJointStatusBar(QWidget* parent = nullptr);

  // Changes the pane only when one of the three values differs; a slot
  // outside 0-2 is ignored.
  void SetJointPane(int slot, const QColor& colour, const std::string& text, const std::string& tooltip);
  void SetCoordinateText(const std::string& text);

  QLabel* GetJointPane(int slot) const { return m_joints[static_cast<std::size_t>(slot)]; }
  QLabel* GetCoordinatePane() const { return m_coordinates; }
  std::string GetJointTooltip(int slot) const { return m_tooltips[static_cast<std::size_t>(slot)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowTip();

  std::array<QLabel*, 3> m_joints{};
  std::array<std::string, 3> m_tooltips;
  QLabel* m_coordinates;
  QTimer m_tip_timer;
  int m_tip_slot = -1;
};
