#pragma once

#include <array>

// What the Animation roll-up keeps between runs: the speed of each
// animation as a fraction of its trackbar (0 slow, 1 fast) and the way the
// wedges are translated.
struct CAnimationSettings {
  enum Speed { kTunnelRotation = 0, kWedgeTranslation = 1, kWedgeCycling = 2, kSpeedCount = 3 };
  // The translation direction: into the opening only, back into the rock
  // only, or both ways.
  enum Direction { kInsideTunnel = 0, kOutsideTunnel = 1, kInsideAndOutside = 2 };

  static constexpr double kDefaultFraction = 0.15;
  static constexpr const char* kRegistryKey = "\\Animation";

  std::array<double, kSpeedCount> fractions{kDefaultFraction, kDefaultFraction, kDefaultFraction};
  int direction = kInsideAndOutside;

  // The translation may swing out of the rock into the opening, back into
  // the rock, or both.
  bool MovesInside() const { return direction == kInsideTunnel || direction == kInsideAndOutside; }
  bool MovesOutside() const { return direction == kOutsideTunnel || direction == kInsideAndOutside; }

  // Under the application's defaults key + "\Animation"; values missing on
  // loading keep the current ones. False when the key does not open.
  bool Exchange(bool storing);
};
