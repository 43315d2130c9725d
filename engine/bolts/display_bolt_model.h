#pragma once

#include "engine/bolts/bolt_model.h"

// A bolt the 3D view draws and picks; it has no force law.
class CDisplayBoltModel final : public CBoltModel
{
public:
    CDisplayBoltModel() { SetType(kDisplayOnlyType); }

    bool ComputeForce(CPoint3D& /*force*/, int& /*failureMode*/, const double* /*position*/) override
    {
        return false;
    }
    int SampleForceDiagram(CPoint3DArray& /*points*/, std::vector<double>& /*forces*/,
                           std::vector<int>& /*modes*/) override
    {
        return 0;
    }
};
