#pragma once

// How a DXF drawing's line work is read: the chords that stand for an arc
// (ARC entities and polyline bulges) and the tolerance within which two ends
// meet (relative to the coordinates' magnitude, and absolute below 1). The
// preferences "DxfArcDisc" and "DxfEpsilon" set them for the section import.
struct CDxfReadSettings {
  static constexpr int kDefaultArcChords = 16;
  static constexpr double kDefaultEpsilon = 1e-8;

  int arc_chords = kDefaultArcChords;
  double epsilon = kDefaultEpsilon;
};
