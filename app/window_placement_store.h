#pragma once

#include <optional>

#include <QRect>

class QWidget;

// Where the main window was: its show state and its normal (not maximised)
// frame, as the settings keep them.
struct CWindowPlacement {
  static constexpr int kShowNormal = 1;
  static constexpr int kShowMaximized = 3;
  int show_cmd = kShowNormal;
  QRect normal;
};

// A stored placement made fit for the available screen area: none when it is
// narrower or shorter than 100 pixels; otherwise its top left corner is
// moved into the area, and pulled back from the right and bottom edges so
// that at least an icon's size of it stays on the screen.
std::optional<CWindowPlacement> FitPlacement(const CWindowPlacement& stored, const QRect& available);

// The main window's placement in the settings' "Settings" section ("flags",
// "showCmd", "x1", "y1", "x2", "y2"), written when the window closes and
// read at start-up.
class CWindowPlacementStore {
 public:
  // Nothing is written for a minimised window, so the last normal run's
  // placement stays.
  static bool Save(const QWidget& window);
  // The stored placement fitted to the window's screen; none when any value
  // is missing or the placement does not fit.
  static std::optional<CWindowPlacement> Load(const QWidget& window);
  // Shows the window as stored, or maximised without a usable placement.
  static void Show(QWidget& window);
};
