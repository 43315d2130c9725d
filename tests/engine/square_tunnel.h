#pragma once

#include "engine/wedge_analysis.h"
#include "foundation/settings/project_settings.h"
#include "model/joint_property.h"
#include "model/joint_set.h"

#include <array>
#include <memory>
#include <vector>

// A square opening of the given width centred on the origin of the section,
// counter-clockwise and closed, under three joints of one dip whose dip
// directions are given. Rock unit weight 2.6.
struct SquareTunnel {
    double width = 10.0;
    double dip = 60.0;
    std::array<double, 3> dip_directions = {0.0, 120.0, 240.0};
    double trend = 0.0;
    double plunge = 0.0;
    std::array<CJointProperty, 3> properties = {CJointProperty(0), CJointProperty(1), CJointProperty(2)};
    bool end_wedges = true;
    // Another section (closed, counter-clockwise) in place of the square.
    std::vector<CPoint2D> section;

    std::unique_ptr<CWedgeAnalysis> Fill() const
    {
        auto engine = std::make_unique<CWedgeAnalysis>();
        for (int c = 0; c < 3; ++c) {
            CJointSet joint(c);
            joint.SetDip(dip);
            joint.SetDipDirection(dip_directions[c]);
            engine->AddJoint(joint, properties[c]);
        }
        const double h = width / 2.0;
        const std::vector<CPoint2D> square = {{-h, -h}, {h, -h}, {h, h}, {-h, h}, {-h, -h}};
        for (const CPoint2D& p : section.empty() ? square : section)
            engine->AddSectionVertex(p.x, p.y);
        CProjectSettings project;
        project.SetTrend(trend);
        project.SetPlunge(plunge);
        project.SetRockUnitWeight(2.6);
        engine->SetProjectSettings(project);
        engine->SetComputeEndWedges(end_wedges);
        return engine;
    }

    std::unique_ptr<CWedgeAnalysis> Compute() const
    {
        auto engine = Fill();
        engine->Compute();
        return engine;
    }
};

// The formed perimeter slot whose apex lies on the given side of the section
// centre (side +1: the roof wedge, -1: the floor wedge); -1 when none.
inline int SlotWithApexSide(const CWedgeAnalysis& engine, double side)
{
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
        const CWedge* wedge = engine.GetSlot(slot);
        if (wedge->formed && wedge->apex.y * side > 0.0)
            return slot;
    }
    return -1;
}
