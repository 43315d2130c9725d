/*
 * Keeps a window's place between runs as integers in the settings. Save writes the show state and
 * the normal rectangle. Show asks Load for them, and Load passes the rectangle through
 * FitPlacement against the window's current screen. When any of these steps yields nothing, Show
 * falls back to a maximised window.
 */
#include "app/window_placement_store.h"

#include <algorithm>
#include <array>

#include <QScreen>
#include <QWidget>

#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"

namespace {

constexpr const char* kSection = "\\Settings";
constexpr int kMinimumSide = 100;
constexpr int kIconSide = 32;
// Save and Load both rely on this order: index 0 is the show state, 1 to 4 are the corners.
constexpr std::array<const char*, 5> kValueNames = {"showCmd", "x1", "y1", "x2", "y2"};

std::string SectionPath() { return std::string(kAppRegistryKey) + kSection; }

}  // namespace

std::optional<CWindowPlacement> FitPlacement(const CWindowPlacement& stored, const QRect& available) {
  if (stored.normal.width() < kMinimumSide || stored.normal.height() < kMinimumSide) return std::nullopt;
  CWindowPlacement fitted = stored;
  // On a screen 1920 wide starting at 0, right() is 1919, so x = 2500 becomes 1888 and x = -50
  // becomes 0. The size is kept.
  const int x = std::max(available.left(), std::min(stored.normal.x(), available.right() + 1 - kIconSide));
  const int y = std::max(available.top(), std::min(stored.normal.y(), available.bottom() + 1 - kIconSide));
  fitted.normal.moveTo(x, y);
  return fitted;
}

bool CWindowPlacementStore::Save(const QWidget& window) {
  if (window.isMinimized()) return false;
  CRegistryKey key;
  if (!key.OpenKey(SectionPath(), true)) return false;
  const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
  // Right and bottom are stored one past the last pixel, unlike QRect::right(), so Load gets the
  // size by subtraction: 900 - 100 = 800.
  const int values[] = {window.isMaximized() ? CWindowPlacement::kShowMaximized : CWindowPlacement::kShowNormal,
                        normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
  bool written = key.WriteInt("flags", 0);
  // WriteInt stands before && so that one failure does not stop the later writes.
  for (std::size_t i = 0; i < kValueNames.size(); ++i) written = key.WriteInt(kValueNames[i], values[i]) && written;
  return written;
}

std::optional<CWindowPlacement> CWindowPlacementStore::Load(const QWidget& window) {
  CRegistryKey key;
  if (!key.OpenKey(SectionPath(), false)) return std::nullopt;
  int values[kValueNames.size()];
  for (std::size_t i = 0; i < kValueNames.size(); ++i) {
    values[i] = key.ReadInt(kValueNames[i], -1);
    if (values[i] == -1) return std::nullopt;
  }
  CWindowPlacement stored;
  stored.show_cmd = values[0];
  stored.normal = QRect(QPoint(values[1], values[2]), QSize(values[3] - values[1], values[4] - values[2]));
  const QScreen* screen = window.screen();
  if (screen == nullptr) return std::nullopt;
  return FitPlacement(stored, screen->availableGeometry());
}

void CWindowPlacementStore::Show(QWidget& window) {
  const std::optional<CWindowPlacement> placement = Load(window);
  if (!placement) {
    window.showMaximized();
    return;
  }
  // Set before showMaximized() so that leaving the maximised state returns to this rectangle.
  window.setGeometry(placement->normal);
  if (placement->show_cmd == CWindowPlacement::kShowMaximized) {
    window.showMaximized();
  } else {
    window.showNormal();
  }
}
