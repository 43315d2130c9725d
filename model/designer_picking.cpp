/*
 * Decides whether support can be picked in a designer view, and supplies the number format, units
 * and lengths that picking and data tips need, with fallbacks for a viewport without settings or a
 * pick without a surface.
 */
#include "model/designer_picking.h"

#include <cmath>

#include "drawing/entity_codes.h"
#include "drawing/view_transform.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"

bool IsPickableInDesigner(const CViewTransform* viewport, int designer_view, int pick_mode, bool editable)
{
    if (!viewport || viewport->GetViewId() != designer_view)
        return false;
    if (pick_mode == kPickDataTip)
        return true;
    return pick_mode == kPickEdit && editable;
}

const CDecimalPlaces& DataTipDecimals(const CViewTransform& viewport)
{
    // Static, because the returned reference must outlive the call.
    static const CDecimalPlaces defaults;
    return viewport.GetDecimalPlaces() ? *viewport.GetDecimalPlaces() : defaults;
}

const CUnitSystem& DataTipUnits(const CViewTransform& viewport)
{
    static const CUnitSystem defaults;
    return viewport.GetUnitSystem() ? *viewport.GetUnitSystem() : defaults;
}

double DesignerMillimetresToWorld(const CViewTransform& viewport, const CDrawingSurface* surface, double mm)
{
    if (surface)
        return viewport.MillimetresToWorld(surface, mm, mm).width;
    // At 25.4 mm to the inch, 10 mm at a resolution of 96 gives 37.8, cut to 37 pixels; a length
    // under one pixel becomes 0.
    const int pixels = static_cast<int>(viewport.GetScreenResolution() * mm / 25.4);
    return std::fabs(viewport.PixelsToWorld(pixels));
}
