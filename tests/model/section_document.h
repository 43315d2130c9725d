#pragma once

#include <memory>

#include "drawing/vtr_database.h"
#include "model/bolt_patterns_entity.h"
#include "model/bolt_property_list.h"
#include "model/opening_section_entity.h"

// What the document will set up around the opening section: a drawing
// database with the five entity filters (section, perimeter bolt patterns,
// shotcrete layers, support pressures, end bolt pattern), the section and
// the bolt pattern entity in it, linked to each other and to a bolt
// property list. The section starts as the counter-clockwise square
// (0, 0), (4, 0), (4, 4), (0, 4).
struct SectionDocument {
    SectionDocument()
    {
        database.AddTypeToFilter(kFilterOpeningSection, kTypeOpeningSection);
        database.AddTypeToFilter(kFilterBoltPatterns, kTypeBoltPatterns);
        database.AddTypeToFilter(kFilterShotcreteLayers, 7430);
        database.AddTypeToFilter(kFilterSupportPressures, 7450);
        database.AddTypeToFilter(kFilterEndBoltPattern, 7480);

        auto owned_section = std::make_unique<COpeningSectionEntity>();
        section = owned_section.get();
        section->SetDatabase(&database);
        for (const CPoint2D& p : CPoint2DArray{{0, 0}, {4, 0}, {4, 4}, {0, 4}})
            section->AppendPoint(p.x, p.y);
        database.AddEntity(std::move(owned_section));

        auto owned_patterns = std::make_unique<CEnt_BoltPatterns>();
        patterns = owned_patterns.get();
        patterns->SetDatabase(&database);
        patterns->SetSection(section);
        patterns->SetBoltPropertyList(&properties);
        database.AddEntity(std::move(owned_patterns));
    }

    // A normal-to-boundary pattern of the first bolt property, added through
    // the entity; its index.
    int AddPattern(const CPoint2D& start, const CPoint2D& end, double spacing)
    {
        CBoltPattern pattern;
        pattern.SetStartPoint(start);
        pattern.SetEndPoint(end);
        pattern.SetInPlaneSpacing(spacing);
        pattern.SetBoltPropertyIndex(0);
        return patterns->AddPattern(pattern);
    }

    CBoltPropertyList properties;
    CVTRDatabase database;
    COpeningSectionEntity* section = nullptr;
    CEnt_BoltPatterns* patterns = nullptr;
};
