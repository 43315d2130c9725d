#pragma once

#include "model/scale_wedge_settings.h"
#include "model/wedge_flags.h"

// One scale group over the slots given, with one limit switched on.
inline CScaleWedgeSettings OneLimit(int type, double limit, CWedgeFlags slots = CWedgeFlags(true))
{
    CWedgeScaleInfo info;
    info.GetWedgeFlags() = slots;
    CScaleEntry& entry = *info.EditScaleEntry(type);
    entry.SetEnabled(true);
    entry.SetScaledValue(limit);
    CScaleWedgeSettings settings;
    settings.Add(info);
    return settings;
}
