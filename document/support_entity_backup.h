#pragma once

#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"

// The live entities that follow the opening section, as the document holds
// them in its drawing database.
struct CSectionSupportEntities {
    COpeningSectionEntity* section = nullptr;
    CEnt_ShotcreteLayers* shotcrete_layers = nullptr;
    CEnt_BoltPatterns* bolt_patterns = nullptr;
    CEnt_SpotBolts* spot_bolts = nullptr;
    CEnt_SupportPressure* support_pressures = nullptr;
    CEnt_Ends_BoltPatterns* end_bolt_pattern = nullptr;
};

// A copy of the opening section and of every support that an edit of the
// section moves or re-anchors (the end shotcrete and end pressure do not
// depend on it), so that a cancelled or refused edit puts all of them back
// together: the vertices alone would leave the supports anchored to a
// section that no longer exists.
class CSupportEntityBackup
{
public:
    void Capture(const CSectionSupportEntities& live);
    // False, with nothing changed, when no copy was taken of these very
    // entities: a copy holds links to the section and database it came from,
    // which an undo replaces.
    bool Restore(const CSectionSupportEntities& live) const;
    // Forgets the copy (when the live entities are replaced).
    void Clear() { m_captured_from = nullptr; }

private:
    const COpeningSectionEntity* m_captured_from = nullptr;
    COpeningSectionEntity m_section;
    CEnt_ShotcreteLayers m_shotcrete_layers;
    CEnt_BoltPatterns m_bolt_patterns;
    CEnt_SpotBolts m_spot_bolts;
    CEnt_SupportPressure m_support_pressures;
    CEnt_Ends_BoltPatterns m_end_bolt_pattern;
};
