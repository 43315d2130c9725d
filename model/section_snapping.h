#pragma once

#include "foundation/geometry/point2d.h"

class CEntity;
class CViewTransform;
class CVTRDatabase;

// The opening section's views: 115 Opening Section, 116 Perimeter Support
// Designer, 117 End Support Designer.
inline constexpr int kViewOpeningSection = 115;
inline constexpr int kViewPerimeterDesigner = 116;
inline constexpr int kViewEndSupportDesigner = 117;
bool IsSectionViewKind(const CViewTransform& viewport);

// The nearest outline point over the entities of a filter; with the
// database's snapping on, a vertex within 12 pixels of it on screen instead.
// Unset (and a null entity) when the filter holds none; the earlier entity
// keeps a tie.
CPoint2D FindNearestPointInFilter(CVTRDatabase& database, int filter, const CViewTransform& viewport,
                                  const CPoint2D& point, CEntity** entity = nullptr);

// The point moved onto the section's outline, by the same rule for one entity.
CPoint2D SnapToSectionOutline(CVTRDatabase& database, const CViewTransform& viewport, const CEntity& section,
                              const CPoint2D& point);
