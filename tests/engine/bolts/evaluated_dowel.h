#pragma once

#include "engine/bolts/grouted_dowel_bolt_model.h"
#include "engine/forces/failure_modes.h"

// A grouted dowel from (0, 0, 0) to (0, 0, 10), bonded over its length with
// b = 2, a plate of 3 and steel of 10, crossed by the joint at 2 and pulled
// by a falling wedge: at the crossing G = 2 * 8 = 16, S = 3 + 2 * 2 = 7, so
// stripping governs with force 7. Along the bolt S < T for x < 3.5, the steel
// governs up to x = 5 (G = 10), pull-out beyond.
inline void SetUpDowel(CGroutedDowelBoltModel& model)
{
    model.SetUp({0, 0, 0}, {0, 0, 10}, 10, 3, 2, 10, false, 2, false, 0);
    model.SetCrossingPoint({0, 0, 2});
    model.SetSlidingDirection({0, 0, -1});
    model.SetFailureMode(kModeFalling);
}

// The same dowel after one force evaluation at its crossing.
inline bool SetUpEvaluatedDowel(CGroutedDowelBoltModel& model)
{
    SetUpDowel(model);
    CPoint3D force;
    int mode = 0;
    return model.ComputeForce(force, mode, nullptr);
}
