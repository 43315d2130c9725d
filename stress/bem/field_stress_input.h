#pragma once

#include "foundation/settings/field_stress_settings.h"
#include "stress/bem/boundary_element_engine.h"
#include "stress/bem/stress_input.h"

// From the document's field-stress settings to the boundary-element engine's
// inputs. The axis orientation and the rock's unit weight come from the
// project settings.

// The constant field: three principal stresses with the orientations of the
// major and the minor one.
CInSituStressInput MakeInSituStressInput(const CFieldStressSettings& settings, double axisTrend, double axisPlunge);

// The gravitational field: the major horizontal stress's trend and the two
// horizontal ratios, the ground elevation and the rock's unit weight.
CGravityStressInput MakeGravityStressInput(const CFieldStressSettings& settings, double axisTrend,
                                           double rockUnitWeight);

// Sets the target element count, the elastic constants, the solver and the
// far field of the settings' stress type on the engine (the boundary is the
// caller's). False when the field stress is off or its record is refused.
bool ApplyFieldStressSettings(CBoundaryElementEngine& engine, const CFieldStressSettings& settings, double axisTrend,
                              double axisPlunge, double rockUnitWeight);
