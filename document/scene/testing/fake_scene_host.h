/*
 * Answers the scene's queries straight from public members, so a test changes a member and the
 * next call sees it. The constructor fills in only the decimals and the joints; the rest keeps its
 * defaults, with no limit line, no spot bolts and no shotcrete layers.
 */
#pragma once

#include "document/scene/wedge_scene_host.h"
#include "foundation/settings/display_options.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/settings/project_settings.h"
#include "model/bolt_property_list.h"
#include "model/joint_property_list.h"
#include "model/joint_set_list.h"
#include "model/shotcrete_property.h"

#include <set>
#include <vector>

// The document as the scene sees it, held in plain members, for tests and
// benchmarks: three joints dipping 60 toward 0, 120 and 240, every quantity
// printed with 3 decimals.
class FakeSceneHost : public IWedgeSceneHost {
public:
    FakeSceneHost()
    {
        // Quantity codes start at 1 and include kQuantityCount itself, hence the <= in the loop.
        for (int code = 1; code <= kQuantityCount; ++code)
            options.m_decimal_places.GetDecimalsRef(code) = 3;
        // Emptied first, so the list ends up with exactly three joints whatever it holds by
        // default.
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
    const CJointPropertyList& GetJointProperties() const override { return joint_properties; }
    const CBoltPropertyList& GetBoltProperties() const override { return bolts; }
    const CShotcreteProperty* GetShotcreteLayerProperty(int layer) const override
    {
        // A negative index or one past the end gives null, and with no layers set that is the
        // answer for every index. The pointer goes into the vector, so adding layers later may
        // invalidate it.
        return layer >= 0 && layer < static_cast<int>(layer_properties.size())
                   ? &layer_properties[static_cast<std::size_t>(layer)]
                   : nullptr;
    }
    std::vector<std::vector<int>> GetSegmentShotcreteLayers() const override { return segment_layers; }
    bool IsSlotScaled(int slot) const override { return scaled_slots.count(slot) > 0; }
    const CEnt_MeasureLine* GetLimitLine() const override { return limit_line; }
    int GetEditMode() const override { return edit_mode; }
    CEnt_SpotBolts* GetSpotBolts() const override { return spot_bolts; }

    CDisplayOptions options;
    CProjectSettings project;
    CFieldStressSettings stress;
    CJointSetList joints;
    CJointPropertyList joint_properties;
    CBoltPropertyList bolts;
    // The property of each perimeter shotcrete layer, by layer index.
    std::vector<CShotcreteProperty> layer_properties;
    // Not owned, like spot_bolts below: the test must keep the object alive while the scene can
    // ask for it.
    const CEnt_MeasureLine* limit_line = nullptr;
    int edit_mode = 0;
    CEnt_SpotBolts* spot_bolts = nullptr;
    std::vector<std::vector<int>> segment_layers;
    std::set<int> scaled_slots;
};
