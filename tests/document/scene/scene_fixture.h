#pragma once

#include "tests/engine/square_tunnel.h"

#include "document/scene/measure_line_entity.h"
#include "document/scene/testing/fake_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"

#include <gtest/gtest.h>

// A scene over a registry in memory, with the shared information filters
// built afresh for every test.
class SceneTest : public testing::Test {
protected:
    SceneTest() { CEnt_Wedges::ResetDataFilters(); }
    ~SceneTest() override { CEnt_Wedges::ResetDataFilters(); }

    // The square-tunnel model of the engine tests, computed and handed over;
    // its roof and floor wedges only (the end wedges are left out).
    void RebuildSquareTunnel(CEnt_Wedges& scene, const SquareTunnel& model = SquareTunnel{})
    {
        SquareTunnel perimeter = model;
        perimeter.end_wedges = false;
        const auto engine = perimeter.Compute();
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
