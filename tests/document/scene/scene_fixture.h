#pragma once

#include "tests/engine/square_tunnel.h"

#include "document/scene/measure_line_entity.h"
#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "foundation/registry/registry_store_access.h"
#include "foundation/settings/display_options.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/settings/project_settings.h"
#include "model/bolt_property_list.h"
#include "model/joint_set_list.h"
#include "platform/memory_registry_store.h"

#include <gtest/gtest.h>

#include <set>

// The document as the scene sees it, held in plain members.
class FakeSceneHost : public IWedgeSceneHost {
public:
    FakeSceneHost()
    {
        for (int code = 1; code <= kQuantityCount; ++code)
            options.m_decimal_places.GetDecimalsRef(code) = 3;
        joints.SetSize(0);
        for (int j = 0; j < 3; ++j) {
            CJointSet joint(j);
            joint.SetDip(60.0);
            joint.SetDipDirection(120.0 * j);
            joints.Add(joint);
        }
    }

    const CDisplayOptions& GetDisplayOptions() const override { return options; }
    const CProjectSettings& GetProjectSettings() const override { return project; }
    const CFieldStressSettings& GetFieldStressSettings() const override { return stress; }
    const CJointSetList& GetJointSetList() const override { return joints; }
    const CBoltPropertyList& GetBoltProperties() const override { return bolts; }
    std::vector<std::vector<int>> GetSegmentShotcreteLayers() const override { return segment_layers; }
    bool IsSlotScaled(int slot) const override { return scaled_slots.count(slot) > 0; }
    const CEnt_MeasureLine* GetLimitLine() const override { return nullptr; }

    CDisplayOptions options;
    CProjectSettings project;
    CFieldStressSettings stress;
    CJointSetList joints;
    CBoltPropertyList bolts;
    std::vector<std::vector<int>> segment_layers;
    std::set<int> scaled_slots;
};

// A scene over a registry in memory, with the shared information filters
// built afresh for every test.
class SceneTest : public testing::Test {
protected:
    SceneTest() { CEnt_Wedges::ResetDataFilters(); }
    ~SceneTest() override { CEnt_Wedges::ResetDataFilters(); }

    // The square-tunnel model of the engine tests, computed and handed over.
    void RebuildSquareTunnel(CEnt_Wedges& scene, const SquareTunnel& model = SquareTunnel{})
    {
        const auto engine = model.Compute();
        scene.Rebuild(engine.get());
    }

    // The slots whose wedges formed, in order.
    static std::vector<int> FormedSlots(const CEnt_Wedges& scene)
    {
        std::vector<int> slots;
        for (int slot = 0; slot <= scene.GetLastWedgeIndex(); ++slot)
            if (scene.GetWedge(slot)->IsFormed())
                slots.push_back(slot);
        return slots;
    }

    teskra::platform::MemoryRegistryStore store;
    CRegistryStoreScope scope{&store};
    FakeSceneHost host;
};
