#pragma once

#include <optional>
#include <string>

class CFieldStressSettings;
class CPolyLine;

// The gravitational field stress grows with the depth below the ground
// surface elevation, the depth taken along the section's y axis from the
// section's own coordinates (the section frame has no offset, and its y
// axis stands for the vertical). Above the surface the field is tensile: a
// surface below any point of the opening puts tension on it.

// The highest point of the opening (the largest y of its vertices, which
// the boundary is drawn between) when the settings' gravitational field
// puts it above the ground surface; none for another stress type, for
// stresses off, or for an opening wholly at or below the surface.
std::optional<double> OpeningTopAboveGround(const CFieldStressSettings& settings, const CPolyLine& section);

// What the user is told: the elevation and the highest point, each with
// the length unit.
std::string DescribeOpeningAboveGround(double ground, double top, const std::string& length_unit);
