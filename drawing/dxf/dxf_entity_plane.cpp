#include "drawing/dxf/dxf_entity_plane.h"

#include <cmath>

#include "drawing/dxf/dxf_file.h"

namespace {

// Sideways components up to this fraction of the z component are taken for
// rounding in the file (1e-16 after a half turn written with sines), not for
// a tilt: below the chaining tolerance, the outline would not change.
constexpr double kLargestRoundingTilt = 1e-9;

// Polyline flags (group 70) of a 3D polyline, a polygon mesh and a polyface
// mesh: their vertices are given in the drawing's own coordinates.
constexpr int kPolylineIn3D = 8 | 16 | 64;

bool HasObjectCoordinates(const CDxfRecord& record) {
  const std::string& name = record.name;
  if (name == "ARC" || name == "CIRCLE" || name == "LWPOLYLINE") return true;
  if (name != "POLYLINE") return false;
  const CDxfInteger flags = record.Integer(70);
  return (flags.value.value_or(0) & kPolylineIn3D) == 0;
}

std::string DescribeDirection(double x, double y, double z) {
  return "(" + FormatDxfNumber(x) + ", " + FormatDxfNumber(y) + ", " + FormatDxfNumber(z) + ")";
}

}  // namespace

// The arbitrary axis rule of DXF puts the object x axis along Wy x N (or Wz x N
// for a direction N far from the z axis); for N = (0, 0, -1) that is
// (0, 1, 0) x (0, 0, -1) = (-1, 0, 0), and the y axis N x Ax = (0, 1, 0): the
// world point of (x, y) is (-x, y).
CDxfEntityPlane ReadDxfEntityPlane(const CDxfRecord& record) {
  if (!HasObjectCoordinates(record)) return {};
  const double x = record.Number(210).value_or(0.0);
  const double y = record.Number(220).value_or(0.0);
  const double z = record.Number(230).value_or(1.0);
  // Compared with z rather than the length, which would overflow for huge components.
  const double along = std::fabs(z);
  if (along > 0.0 && std::fabs(x) <= kLargestRoundingTilt * along &&
      std::fabs(y) <= kLargestRoundingTilt * along) {
    return {z < 0.0, {}};
  }
  return {false, record.name + " at line " + std::to_string(record.line) + ": its extrusion direction " +
                     DescribeDirection(x, y, z) +
                     " turns it out of the plane of the drawing; only (0, 0, 1) and (0, 0, -1) can be read"};
}
