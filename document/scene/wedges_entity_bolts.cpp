#include "document/scene/wedges_entity.h"
#include "engine/bolts/display_bolt_model.h"
#include "engine/wedge_analysis.h"
#include "model/installed_bolt.h"

namespace {

// One drawable bolt per collar and toe pair of the records whose two point
// lists match.
void AppendInstalledBolts(const CInstalledBoltArray& records, bool end_bolts,
                          std::vector<std::unique_ptr<CBoltModel>>& bolts)
{
    for (const CInstalledBolt& record : records) {
        if (record.m_collar_points.size() != record.m_tip_points.size())
            continue;
        for (std::size_t b = 0; b < record.m_collar_points.size(); ++b) {
            auto bolt = std::make_unique<CDisplayBoltModel>();
            bolt->SetEndPoints(record.m_collar_points[b], record.m_tip_points[b]);
            bolt->SetSpotBoltIndex(record.m_spot_bolt_index);
            bolt->SetPatternIndex(record.m_pattern_index);
            bolt->SetBoltPropertyIndex(record.m_bolt_property);
            bolt->SetEndOffset(record.m_end_offset);
            bolt->SetEndBolt(end_bolts);
            bolts.push_back(std::move(bolt));
        }
    }
}

}  // namespace

// The engine's bolt models become the scene's; the engine keeps none of them.
void CEnt_Wedges::TakeBolts(CWedgeAnalysis& engine)
{
    engine.DetachBoltModels(m_bolts);
    AppendInstalledBolts(engine.GetPerimeterInstalledBolts(), false, m_bolts);
    AppendInstalledBolts(engine.GetEndInstalledBolts(), true, m_bolts);
}
