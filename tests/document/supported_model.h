#pragma once

#include <gtest/gtest.h>

#include "document/model_file.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/scale_wedge_settings.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "tests/document/model_file_fixtures.h"
#include "tests/model/section_document.h"

// Every object a model file reads into and writes from, linked to one
// opening section the way the document links them.
struct SupportedModel {
    SupportedModel()
    {
        layers.SetSectionAndProperties(document.section, &shotcrete, false);
        pressures.SetSection(document.section, false);
        endPattern.SetSection(document.section);
        scaleTargets.SetDefaults();
    }

    void Link(CModelFile& file)
    {
        file.m_links.opening_section = document.section;
        file.m_links.bolt_patterns = document.patterns;
        file.m_links.shotcrete_layers = &layers;
        file.m_links.support_pressures = &pressures;
        file.m_links.spot_bolts = &spotBolts;
        file.m_links.end_bolt_pattern = &endPattern;
        file.m_links.end_shotcrete = &endShotcrete;
        file.m_links.end_support_pressure = &endPressure;
        file.m_links.scale_wedge_settings = &scaleTargets;
    }

    SectionDocument document;
    CShotcretePropertyList shotcrete;
    CEnt_ShotcreteLayers layers;
    CEnt_SupportPressure pressures;
    CEnt_SpotBolts spotBolts;
    CEnt_Ends_BoltPatterns endPattern;
    CEnt_Ends_Shotcrete endShotcrete;
    CEnt_Ends_SupportPressure endPressure;
    CScaleWedgeSettings scaleTargets;
};

// The pentagon (-2.5, 0), (2.5, 0), (2.5, 3.1), (0, 4.3), (-2.5, 3.1): a
// 5 m wide tunnel with 3.1 m walls under a gable roof.
inline void SetPentagonSection(COpeningSectionEntity& section)
{
    section.RemoveAllVertices();
    for (const CPoint2D& p : CPoint2DArray{{-2.5, 0}, {2.5, 0}, {2.5, 3.1}, {0, 4.3}, {-2.5, 3.1}})
        section.AppendPoint(p.x, p.y);
}

// One item of every kind of support on the pentagon, every field the file
// holds set away from its default. The model's bolt properties are the
// three of FillEveryInput and its shotcrete properties the two.
inline void FillEverySupport(SupportedModel& model)
{
    SetPentagonSection(*model.document.section);
    model.shotcrete.SetSize(2);

    CBoltPattern floor;
    floor.SetStartPoint({-1, 0});
    floor.SetEndPoint({1, 0});
    floor.SetInPlaneSpacing(0.75);
    floor.SetBoltPropertyIndex(0);
    model.document.patterns->AddPattern(floor);
    CBoltPattern roof;
    roof.SetStartPoint({2.5, 1});
    roof.SetEndPoint({0, 4.3});
    roof.SetInPlaneSpacing(1.1);
    roof.SetOrientation(kBoltRadialFromDrillPoint);
    roof.SetDrillPoint({0.1, 1.7});
    roof.SetBoltLength(3.5);
    roof.SetOutOfPlaneSpacing(1.3);
    roof.SetOutOfPlaneOffset(0.2);
    roof.SetBoltPropertyIndex(2);
    model.document.patterns->AddPattern(roof);
    model.document.patterns->UpdatePatternsToSection(false);

    CShotcreteLayer layer;
    layer.SetPropertyIndex(1);
    layer.SetStartAnchor({0, 0.25});
    layer.SetEndAnchor({2, 0.5});
    model.layers.SetLayers({layer});
    model.layers.UpdateToSection();
    CTraction traction;
    traction.SetPressure(0.125);
    traction.SetPassive(false);
    traction.SetStartAnchor({3, 0.1});
    traction.SetEndAnchor({4, 0.9});
    model.pressures.SetTractions({traction});
    model.pressures.UpdateToSection();

    CSpotBolt wall;
    wall.SetExcavationPoint(2.5, 1.0, 0.0, false);
    wall.SetRockPoint(4.0, 1.0, 0.0);
    wall.SetBoltLength(1.5, false);
    wall.SetNormalAngle(0.0);
    wall.SetBoltPropertyIndex(2);
    CSpotBolt face;
    face.SetEndBolt(true);
    face.SetNearEnd(true);
    face.SetExcavationPoint(0.3, 1.7, 0.0, false);
    face.SetRockPoint(0.3, 1.7, 2.25);
    face.SetBoltLength(2.25, false);
    face.SetNormalAngle(33.3);
    face.SetBoltPropertyIndex(-1);
    model.spotBolts.SetSpotBolts({wall, face});

    CEndBoltPattern lattice;
    lattice.SetBoltLength(2.4);
    lattice.SetCentre({0.1, 1.2});
    lattice.SetHorizontalSpacing(1.0);
    lattice.SetVerticalSpacing(1.0);
    lattice.SetBoltProperty(1);
    model.endPattern.LoadPattern(lattice, true);
    model.endPattern.GenerateBolts(false);

    model.endShotcrete.AddLayer(1);
    model.endShotcrete.AddLayer(0);
    model.endShotcrete.AddLayer(-1);
    model.endPressure.SetApplied(true);
    model.endPressure.SetPressure(0.35);
    model.endPressure.SetPassive(false);
}

// What the file holds of a spot bolt. Not held: the local trend and plunge
// and the orientation modes used while placing it (the points carry the
// bolt's direction), and the selection.
inline void ExpectSameSpotBolt(const CSpotBolt& a, const CSpotBolt& b)
{
    EXPECT_EQ(a.GetBoltLength(), b.GetBoltLength());
    EXPECT_EQ(a.GetNormalAngle(), b.GetNormalAngle());
    EXPECT_EQ(a.GetBoltPropertyIndex(), b.GetBoltPropertyIndex());
    EXPECT_EQ(a.IsEndBolt(), b.IsEndBolt());
    EXPECT_EQ(a.IsNearEnd(), b.IsNearEnd());
    EXPECT_EQ(a.GetExcavationPoint(), b.GetExcavationPoint());
    EXPECT_EQ(a.GetRockPoint(), b.GetRockPoint());
}

// What the file holds of a perimeter pattern; its bolts are regenerated
// from these.
inline void ExpectSamePattern(const CBoltPattern& a, const CBoltPattern& b)
{
    EXPECT_EQ(a.GetBoltPropertyIndex(), b.GetBoltPropertyIndex());
    EXPECT_EQ(a.GetOrientation(), b.GetOrientation());
    EXPECT_EQ(a.GetAngle(), b.GetAngle());
    EXPECT_EQ(a.GetDrillPoint(), b.GetDrillPoint());
    EXPECT_EQ(a.GetBoltLength(), b.GetBoltLength());
    EXPECT_EQ(a.GetInPlaneSpacing(), b.GetInPlaneSpacing());
    EXPECT_EQ(a.GetOutOfPlaneSpacing(), b.GetOutOfPlaneSpacing());
    EXPECT_EQ(a.GetOutOfPlaneOffset(), b.GetOutOfPlaneOffset());
    EXPECT_EQ(a.GetStartVertex(), b.GetStartVertex());
    EXPECT_EQ(a.GetEndVertex(), b.GetEndVertex());
    EXPECT_EQ(a.GetStartDistance(), b.GetStartDistance());
    EXPECT_EQ(a.GetEndDistance(), b.GetEndDistance());
    EXPECT_EQ(a.GetBoltCount(), b.GetBoltCount());
}

// The full model (every input and every support) with the values only a
// snapshot carries away from their defaults (a contour count of 40, the
// Scale Wedges dialog's choices), linked to its file as a snapshot or as a
// saved model.
struct FullModelFile
{
    explicit FullModelFile(bool snapshot)
    {
        FillEveryInput(file.m_content);
        file.m_content.field_stress.SetContourCount(40);
        FillEverySupport(model);
        FillScaleChoices(model.scaleTargets);
        model.Link(file);
        file.SetSnapshot(snapshot);
    }
    SupportedModel model;
    CModelFile file;
};

inline std::string WriteFullModel(bool snapshot)
{
    return FullModelFile(snapshot).file.WriteText("3.009");
}
