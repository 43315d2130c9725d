/*
 * Builds a complete scene of supports on one square section, ready for a test to draw or query.
 * The constructor fills the property lists first, then creates each entity through Add, which
 * hands it to the document's database and keeps a plain pointer for the test. The entities receive
 * the addresses of the section and of lists held by the scene, so the scene must stay alive and in
 * place while they are used.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "tests/model/section_document.h"

#include "drawing/view_transform.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/end_support_legend.h"
#include "model/shotcrete_layers_entity.h"
#include "model/shotcrete_property_list.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"

// The scene assigns red, orange and purple itself; it sets neither blue nor green on anything.
inline constexpr COLORREF kBoltBlue = MakeColour(0, 0, 255);
inline constexpr COLORREF kBoltRed = MakeColour(255, 0, 0);
inline constexpr COLORREF kShotcreteOrange = MakeColour(255, 160, 0);
inline constexpr COLORREF kShotcretePurple = MakeColour(160, 0, 255);
inline constexpr COLORREF kPressureGreen = MakeColour(0, 128, 0);

// The square section (0, 0)-(4, 4) with every kind of support, the way the
// document will set it up: perimeter bolts on the bottom, a spot bolt on
// the left side, shotcrete on the bottom and right sides, a pressure on the
// top side; on the ends a bolt lattice, a spot bolt and the end-support
// legend (end pressure and two end shotcrete layers).
struct AllSupportScene {
    AllSupportScene()
    {
        CBoltProperty red;
        red.SetColour(kBoltRed);
        doc.properties.Add(red);
        doc.AddPattern({1, 0}, {3, 0}, 1.0);
        doc.section->SetShowVertices(false);

        // The list needs its two entries before they are coloured; the layers below refer to them
        // by the indices 0 and 1.
        shotcrete_properties.SetSize(2);
        shotcrete_properties.GetProperty(0)->SetColour(kShotcreteOrange);
        shotcrete_properties.GetProperty(1)->SetColour(kShotcretePurple);

        layers = Add<CEnt_ShotcreteLayers>();
        layers->SetSectionAndProperties(doc.section, &shotcrete_properties, false);
        // An anchor is a side number and a fraction along that side. The first layer runs from a
        // quarter of the bottom side, (1, 0), round the corner to (4, 3); the second covers (4, 1)
        // to (4, 2), within the first one's stretch.
        layers->SetLayers({Layer({0, 0.25}, {1, 0.75}, 0), Layer({1, 0.25}, {1, 0.5}, 1)});
        layers->UpdateToSection();

        pressures = Add<CEnt_SupportPressure>();
        pressures->SetSection(doc.section, false);
        CTraction traction;
        traction.SetPressure(0.5);
        traction.SetStartAnchor({2, 0.25});
        traction.SetEndAnchor({2, 0.75});
        pressures->SetTractions({traction});
        pressures->UpdateToSection();

        spot_bolts = Add<CEnt_SpotBolts>();
        spot_bolts->SetBoltPropertyList(&doc.properties);
        CViewTransform placing;
        placing.SetViewSource(nullptr, nullptr, nullptr, nullptr, "", 116);
        CPoint2D left{0, 2};
        // Each spot bolt takes three steps in this order: begin, place, add. The flag given to
        // AddSpotBolt matches the placement, false for the perimeter and true for the end.
        spot_bolts->BeginPlacement(false, false);
        EXPECT_TRUE(spot_bolts->PlaceOnPerimeter(doc.database, placing, left, *doc.section));
        EXPECT_TRUE(spot_bolts->AddSpotBolt(*doc.section, false));
        spot_bolts->BeginPlacement(true, true);
        spot_bolts->PlaceOnEnd(placing, {0.5, 3.5}, *doc.section);
        EXPECT_TRUE(spot_bolts->AddSpotBolt(*doc.section, true));

        lattice = Add<CEnt_Ends_BoltPatterns>();
        lattice->SetSection(doc.section);
        lattice->SetBoltPropertyList(&doc.properties);
        CEndBoltPattern pattern;
        pattern.SetCentre({2, 2});
        pattern.SetHorizontalSpacing(1.0);
        pattern.SetVerticalSpacing(1.0);
        pattern.SetBoltProperty(1);
        // The pattern joins the lattice in two steps, a preview and then its acceptance.
        lattice->PreviewPattern(pattern);
        EXPECT_TRUE(lattice->ApplyPreview());

        // These two are plain members, not database entities; the legend gets them by address.
        end_pressure.SetApplied(true);
        end_shotcrete.AddLayer(0);
        end_shotcrete.AddLayer(1);
        legend = Add<CEnt_IconEndsSupport>();
        legend->SetEndPressure(&end_pressure);
        legend->SetEndShotcrete(&end_shotcrete);
        legend->SetShotcretePropertyList(&shotcrete_properties);
    }
    template <class Entity>
    Entity* Add()
    {
        auto owned = std::make_unique<Entity>();
        // Taken before the move, which leaves the unique pointer empty. The database owns the
        // entity from then on, so callers must not delete it.
        Entity* entity = owned.get();
        doc.database.AddEntity(std::move(owned));
        return entity;
    }
    static CShotcreteLayer Layer(CPerimeterAnchor start, CPerimeterAnchor end, int property)
    {
        CShotcreteLayer layer;
        layer.SetStartAnchor(start);
        layer.SetEndAnchor(end);
        layer.SetPropertyIndex(property);
        return layer;
    }

    // Members are destroyed in reverse order, so the shotcrete list and end supports go before the
    // document; entity destructors must not follow pointers to them.
    SectionDocument doc;
    CShotcretePropertyList shotcrete_properties;
    CEnt_ShotcreteLayers* layers = nullptr;
    CEnt_SupportPressure* pressures = nullptr;
    CEnt_SpotBolts* spot_bolts = nullptr;
    CEnt_Ends_BoltPatterns* lattice = nullptr;
    CEnt_Ends_SupportPressure end_pressure;
    CEnt_Ends_Shotcrete end_shotcrete;
    CEnt_IconEndsSupport* legend = nullptr;
};

