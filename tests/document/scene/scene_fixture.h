#pragma once

#include "tests/engine/square_tunnel.h"

#include "document/scene/measure_line_entity.h"
#include "document/scene/testing/fake_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "foundation/registry/registry_store_access.h"
#include "foundation/report/report.h"
#include "platform/memory_registry_store.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

    static std::set<int> VisibleSlots(const CEnt_Wedges& scene)
    {
        std::set<int> slots;
        for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot)
            if (scene.IsVisible(slot))
                slots.insert(slot);
        return slots;
    }

    // Shows exactly the wedge information items of the given bits.
    static void ShowOnly(int bits)
    {
        CInfoFilterList filter;
        CEnt_Wedges::GetWedgeDataFilter(filter);
        for (int i = 0; i < filter.GetSize(); ++i)
            filter[i].shown = (filter[i].itemId & bits) != 0;
        CEnt_Wedges::SetWedgeDataFilter(filter);
    }

    // Every line of the report's only section, each led by its indent level
    // and format code.
    static std::vector<std::string> Lines(const CReport& report)
    {
        std::vector<std::string> lines;
        const CReportSection* section = report.GetSection(0);
        for (int r = 0; r <= section->GetLastRowIndex(); ++r)
            for (const CReportLine& line : section->GetRow(r))
                lines.push_back(std::to_string(line.GetIndentLevel()) + "|" + std::to_string(line.GetFormatCode()) +
                                "|" + line.GetText());
        return lines;
    }

    teskra::platform::MemoryRegistryStore store;
    CRegistryStoreScope scope{&store};
    FakeSceneHost host;
};
