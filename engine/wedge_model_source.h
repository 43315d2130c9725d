#pragma once

#include "engine/installed_support.h"
#include "foundation/geometry/point_list.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/settings/project_settings.h"
#include "model/joint_property.h"
#include "model/joint_set.h"
#include "model/scale_wedge_settings.h"
#include "model/seismic_settings.h"

#include <vector>

// One of the three joints an analysis works with.
struct CAnalysedJoint {
    CJointSet set;
    CJointProperty property;
};

// What the wedge analysis takes from the model it runs for. The document
// implements it; the engine never sees the document itself. An analysis given
// a source also reports the joint face ratios back to it.
class IWedgeModelSource {
public:
    virtual ~IWedgeModelSource() = default;

    // Joints 1, 2 and 3, in that order.
    virtual std::vector<CAnalysedJoint> GetAnalysedJoints() const = 0;
    // The opening's cross-section, counter-clockwise, with the points where
    // perimeter support begins and ends inserted; the last point repeats
    // the first.
    virtual CPointList2D GetSectionPolygon() const = 0;
    virtual CProjectSettings GetProjectSettings() const = 0;
    virtual CSeismicSettings GetSeismicSettings() const = 0;
    virtual CScaleWedgeSettings GetScaleWedgeSettings() const = 0;
    // The bolt properties and every bolt of the model, placed over the given
    // axial range. Const so that an analysis may run on a frozen copy of the
    // model: the source places the bolts without changing what it holds.
    virtual CInstalledSupport GetInstalledSupport(const CBoltPlacementRange& range) const = 0;
    // A model without field stress need not say so.
    virtual CFieldStressSettings GetFieldStressSettings() const { return CFieldStressSettings(); }

    // The largest normal force per joint face area of the current analysis.
    virtual void ResetMaxFaceRatio() = 0;
    virtual void UpdateMaxFaceRatio(double ratio) = 0;
};
