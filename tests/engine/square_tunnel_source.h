#pragma once

#include "engine/wedge_model_source.h"

#include <vector>

// The model of `SquareTunnel` (10 x 10, joints dipping 60 toward 0, 120 and
// 240, rock 2.6) served through the model source, without support. Tests
// derive from it to add what they watch.
class SquareTunnelSource : public IWedgeModelSource {
public:
    std::vector<CAnalysedJoint> GetAnalysedJoints() const override
    {
        std::vector<CAnalysedJoint> joints;
        for (int c = 0; c < 3; ++c) {
            CAnalysedJoint joint{CJointSet(c), CJointProperty(c)};
            joint.set.SetDip(60.0);
            joint.set.SetDipDirection(120.0 * c);
            joints.push_back(joint);
        }
        return joints;
    }
    CPointList2D GetSectionPolygon() const override
    {
        return CPointList2D({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}}, true);
    }
    CProjectSettings GetProjectSettings() const override
    {
        CProjectSettings project;
        project.SetRockUnitWeight(2.6);
        return project;
    }
    CSeismicSettings GetSeismicSettings() const override { return CSeismicSettings(); }
    CScaleWedgeSettings GetScaleWedgeSettings() const override { return CScaleWedgeSettings(); }
    CInstalledSupport GetInstalledSupport(const CBoltPlacementRange&) const override { return {}; }
    void ResetMaxFaceRatio() override {}
    void UpdateMaxFaceRatio(double) override {}
};
