#pragma once

#include "document/combination_settings.h"
#include "document/optimization_settings.h"
#include "document/support_set_aside.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/settings/project_settings.h"
#include "model/bolt_property_list.h"
#include "model/joint_property_list.h"
#include "model/joint_set_list.h"
#include "model/seismic_settings.h"
#include "model/shotcrete_property_list.h"

// The value records of one model: what a model file carries besides the
// opening section and the installed support, which live in the drawing
// database as entities. The document owns one; a model file works on a copy
// built with every record's own defaults.
struct CModelContent
{
    CJointSetList joint_sets;
    CJointPropertyList joint_properties;
    CSeismicSettings seismic;
    CBoltPropertyList bolt_properties;
    CShotcretePropertyList shotcrete_properties;
    COptimizationSettings optimization;
    CProjectSettings project_settings;
    CFieldStressSettings field_stress;
    CCombinationSettings combination;
    CSupportSetAside set_aside;
};

// Every record equal (the bolt properties with their force diagrams).
bool IsEqual(const CModelContent& a, const CModelContent& b);

// Values are not converted between unit systems: with another system, what
// depends on the units (the unit weights, the unit-dependent values of the
// joint, bolt and shotcrete properties, the field-stress magnitudes and
// Young's modulus) starts again from that system's defaults.
void ResetUnitDependentValues(CModelContent& content, int units);
