#pragma once

class CDecimalPlaces;
class CUnitSystem;
class CViewTransform;

// Support shown in one designer view: picked for data tips there always,
// for editing when editable, and never in another view.
bool IsPickableInDesigner(const CViewTransform* viewport, int designer_view, int pick_mode, bool editable);

// The decimal places and unit system a data tip prints with: the
// viewport's, or the defaults (no unit labels) without them.
const CDecimalPlaces& DataTipDecimals(const CViewTransform& viewport);
const CUnitSystem& DataTipUnits(const CViewTransform& viewport);

class CDrawingSurface;

// A length in millimetres in world units: on the surface being drawn, or on
// the screen when a pick has no surface of its own.
double DesignerMillimetresToWorld(const CViewTransform& viewport, const CDrawingSurface* surface, double mm);
