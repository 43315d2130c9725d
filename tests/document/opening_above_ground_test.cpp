// Where a gravitational field stress puts the opening above its ground
// surface: the top of the opening as the field places it, checked against
// the field's own vertical stress there.

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "document/opening_above_ground.h"
#include "model/opening_section_entity.h"
#include "stress/bem/field_stress_input.h"
#include "tests/document/document_fixture.h"

namespace {

class OpeningAboveGround : public DocumentTest
{
protected:
    void Open(const char* example)
    {
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel(example)));
    }
    std::optional<double> TopAbove(int type, double ground) const
    {
        CFieldStressSettings settings = document->GetFieldStressSettings();
        settings.SetStressType(type);
        settings.SetGroundElevation(ground);
        return OpeningTopAboveGround(settings, *document->GetOpeningSection());
    }

    std::unique_ptr<CTeskraDoc> document;
};

// The section frame has no offset and the field takes its y axis for the
// vertical, so the depth of a point is the ground elevation minus the
// section's own y. The horseshoe's floor lies at y = 0 and its roof is a
// half circle of radius 2.5 m on walls 3 m high: the crown, its highest
// point, is at y = 3 + 2.5 = 5.5. The square (6 m wide on a floor at y = 0)
// reaches y = 6. The vertical stress there is gamma (ground - top): with
// the horseshoe's 0.0265 MN/m3 and ground 0, 0.0265 x (0 - 5.5) =
// -0.14575 MPa, tension (compression is positive); a ground at the crown
// gives 0 there, no tension, and says nothing.
TEST_F(OpeningAboveGround, TheTopOfTheOpeningAboveTheGroundIsWhereTheFieldIsTensile)
{
    const struct {
        const char* name;
        const char* example;
        int type;
        double ground;
        std::optional<double> top;
        double crown_stress;  // the field's vertical stress at the top, MPa
    } rows[] = {
        {"horseshoe, ground 0", "tunnel_horseshoe_rock_bolts.tkx", kStressTypeGravitational, 0.0, 5.5, -0.14575},
        {"horseshoe, ground just below the crown", "tunnel_horseshoe_rock_bolts.tkx", kStressTypeGravitational,
         5.499, 5.5, -0.0000265},
        {"horseshoe, ground at the crown", "tunnel_horseshoe_rock_bolts.tkx", kStressTypeGravitational, 5.5,
         std::nullopt, 0.0},
        {"horseshoe, ground 100", "tunnel_horseshoe_rock_bolts.tkx", kStressTypeGravitational, 100.0, std::nullopt,
         2.50425},
        {"square, ground -10", "tunnel_square_three_joints.tkx", kStressTypeGravitational, -10.0, 6.0, -0.424},
        {"horseshoe, constant stresses", "tunnel_horseshoe_rock_bolts.tkx", kStressTypeConstant, 0.0, std::nullopt,
         -0.14575},
        {"horseshoe, stresses off", "tunnel_horseshoe_rock_bolts.tkx", kStressTypeNone, 0.0, std::nullopt,
         -0.14575},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Open(row.example);
        const std::optional<double> top = TopAbove(row.type, row.ground);
        EXPECT_EQ(top, row.top);
        // The field itself at the highest point of the section.
        const COpeningSectionEntity& section = *document->GetOpeningSection();
        double highest = section.GetVertexPoint(0).y;
        for (int i = 1; i < section.GetVertexCount(); ++i)
            highest = std::max(highest, section.GetVertexPoint(i).y);
        CFieldStressSettings settings = document->GetFieldStressSettings();
        settings.SetGroundElevation(row.ground);
        const CProjectSettings& project = document->GetProjectSettings();
        const std::optional<CGravitySectionStress> field =
            MakeGravityStressInput(settings, project.GetTrend(), project.GetRockUnitWeight()).GetSectionStress(highest);
        ASSERT_TRUE(field.has_value());
        EXPECT_NEAR(field->stress.yy, row.crown_stress, 1e-12);
        if (row.type == kStressTypeGravitational) {
            EXPECT_EQ(top.has_value(), field->stress.yy < 0.0) << "told exactly where the field is tensile";
        }
    }
}

TEST_F(OpeningAboveGround, WithoutASectionNothingIsAbove)
{
    CFieldStressSettings settings;
    settings.SetStressType(kStressTypeGravitational);
    settings.SetGroundElevation(-1e6);
    EXPECT_EQ(OpeningTopAboveGround(settings, COpeningSectionEntity()), std::nullopt);
}

// The message names both numbers as the dialog's edits show them, with the
// model's length unit.
TEST_F(OpeningAboveGround, TheMessageNamesTheElevationAndTheTop)
{
    const std::string text = DescribeOpeningAboveGround(0.0, 5.5, "m");
    EXPECT_NE(text.find("ground surface elevation (0 m)"), std::string::npos) << text;
    EXPECT_NE(text.find("highest point of the opening (5.5 m)"), std::string::npos) << text;
    const std::string feet = DescribeOpeningAboveGround(-12.25, 1.0 / 3.0, "ft");
    EXPECT_NE(feet.find("(-12.25 ft)"), std::string::npos) << feet;
    EXPECT_NE(feet.find("(0.333333333333333 ft)"), std::string::npos) << feet;
}

}  // namespace
