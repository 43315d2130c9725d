#pragma once

#include <string>

class CPolygon;

// The reasons a polygon cannot serve as the opening section.
inline constexpr const char* kSectionTooFewVertices = "Must have at least 3 non-duplicate vertices";
inline constexpr const char* kSectionCrossesItself = "Opening Section boundary cannot cross itself";
inline constexpr const char* kSectionWithoutArea = "Area of the Opening Section must be greater than zero";

// Makes the ring usable as the opening section: counter-clockwise, without
// repeated consecutive vertices, not crossing itself and enclosing an area.
// On success the section is shown (hidden with fewer than three vertices)
// and `reason` is left alone; otherwise `reason` says why and the section may
// already be turned and cleaned of repeats. Used for a drawn section, after
// vertex deletions and for imported sections.
bool ValidateOpeningSection(CPolygon& section, std::string& reason);

// Whether a new outline of `count` vertices (drawn or imported) stays within
// the vertices the commands give a section; otherwise `reason` says so.
bool IsWithinSectionVertexLimit(int count, std::string& reason);

// Whether every vertex lies within the coordinates a model file keeps
// (+-100 km); otherwise `reason` says so, with the limits. The user's own
// edits are held to it, so that a section the user made opens again.
bool IsSectionWithinModelExtent(const CPolygon& section, std::string& reason);
