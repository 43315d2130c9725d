#pragma once

#include "foundation/settings/project_settings.h"
#include "model/joint_property_list.h"
#include "model/joint_set_list.h"
#include "model/seismic_settings.h"

// What the Input Data roll-up edits of a model: the project settings (axis,
// design factor of safety, unit weights, length), the joint properties and
// sets, and the seismic load.
struct CInputDataRecords {
    CProjectSettings project;
    CJointPropertyList properties;
    CJointSetList joints;
    CSeismicSettings seismic;
};
