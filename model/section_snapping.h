#pragma once

#include "foundation/geometry/point2d.h"
#include "model/view_kinds.h"

class CEntity;
class CViewTransform;
class CVTRDatabase;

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
