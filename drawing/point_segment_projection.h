#pragma once

#include "foundation/geometry/point2d.h"

// The nearest point of a segment to a point, its distance, and whether the
// foot lies inside the segment. The record recomputes lazily after any of
// its inputs changed.
class CPointSegmentProjection {
 public:
  // Where the nearest point lies.
  static constexpr int kAtStart = 1;
  static constexpr int kInside = 2;
  static constexpr int kAtEnd = 3;

  struct Result {
    int code = kAtStart;
    double distance = 0.0;
    CPoint2D foot;
  };

  // The computation itself, for callers without a record.
  static int Project(double ax, double ay, double bx, double by, double px, double py,
                     double& distance, double& foot_x, double& foot_y);

  void SetSegment(const CPoint2D& a, const CPoint2D& b);
  void SetSegmentCoords(double ax, double ay, double bx, double by);
  void SetPoint(const CPoint2D& p);
  void SetPointCoords(double x, double y);

  double GetDistance();
  CPoint2D GetFootPoint(CPoint2D& out);
  bool IsFootInside();
  int GetCode();

 private:
  const Result& Compute();

  bool m_dirty = true;
  Result m_result;
  CPoint2D m_point;
  CPoint2D m_start;
  CPoint2D m_end;
};
