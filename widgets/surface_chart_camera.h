#pragma once

#include "widgets/chart_layout.h"

// A place in the surface chart's box: each coordinate runs over [-0.5, 0.5]
// across the box, the height over [-h/2, h/2] for the box's height h.
struct SBoxPoint {
  double u = 0;
  double v = 0;
  double w = 0;
};

// A box place as it falls on the screen: layout units, y down; `depth`
// grows towards the viewer, so the painter draws the smallest first.
struct SScreenPoint {
  double x = 0;
  double y = 0;
  double depth = 0;
};

// Where the chart's box is seen from and how large: a turn about the
// vertical (azimuth), a tilt above the horizon (elevation) and a zoom. The
// projection is parallel, so a node keeps its place in the picture however
// far it lies, and the box is scaled by its circumscribed sphere, so turning
// the box never changes the picture's scale.
class CSurfaceCamera {
 public:
  static constexpr double kDefaultAzimuth = 35;
  static constexpr double kDefaultElevation = 25;
  // Degrees of turn per layout unit the mouse drags.
  static constexpr double kDegreesPerUnit = 0.5;
  static constexpr double kZoomStep = 1.25;
  static constexpr double kMinimumZoom = 1.0 / 64;
  static constexpr double kMaximumZoom = 64;
  // The box's height as a part of its width.
  static constexpr double kBoxHeight = 0.6;
  // The part of the shorter side of the picture the box's sphere fills at
  // zoom 1: the rest is left for the axis labels and titles.
  static constexpr double kFill = 0.78;

  double Azimuth() const { return m_azimuth; }
  double Elevation() const { return m_elevation; }
  double Zoom() const { return m_zoom; }

  // A drag of (dx, dy) layout units: right turns the box's front to the
  // right, down tilts its top towards the viewer; the tilt stops at the
  // poles.
  void Rotate(double dx, double dy);
  void SetAngles(double azimuth, double elevation);
  // Looks along the X, Y or Z axis ('X', 'Y', 'Z'); false for any other key.
  bool ViewAlong(char axis);
  void ZoomIn();
  void ZoomOut();
  void ResetZoom() { m_zoom = 1; }

  // The unit vector from the box towards the viewer, in box coordinates.
  SBoxPoint ViewerDirection() const;
  SScreenPoint Project(const SBoxPoint& point, const SChartRect& viewport) const;
  // Layout units per box unit in a viewport.
  double Scale(const SChartRect& viewport) const;

 private:
  double m_azimuth = kDefaultAzimuth;
  double m_elevation = kDefaultElevation;
  double m_zoom = 1;

 public:
  bool operator==(const CSurfaceCamera&) const = default;
};
