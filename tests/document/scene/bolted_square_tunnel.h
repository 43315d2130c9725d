#pragma once

#include "engine/installed_support.h"
#include "model/bolt_type_params.h"
#include "tests/engine/square_tunnel_source.h"

#include <initializer_list>
#include <utility>

// The square tunnel with the support a test installs.
class BoltedSquareTunnel : public SquareTunnelSource {
public:
    CInstalledSupport GetInstalledSupport(const CBoltPlacementRange&) const override { return support; }
    CInstalledSupport support;
};

// One installation record of bolts of the property, from pattern 4.
inline CInstalledBolt Record(int property, std::initializer_list<std::pair<CPoint3D, CPoint3D>> bolts)
{
    CInstalledBolt record;
    record.m_bolt_property = property;
    record.m_pattern_index = 4;
    for (const auto& [collar, toe] : bolts) {
        record.m_collar_points.push_back(collar);
        record.m_tip_points.push_back(toe);
    }
    return record;
}

// A bolt property of the simple force law.
inline CBoltProperty SimpleForceProperty(double force)
{
    CBoltProperty property;
    property.SetType(kBoltSimpleForce);
    property.GetSimpleBoltForce().SetForce(force);
    return property;
}
