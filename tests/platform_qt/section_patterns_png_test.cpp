#include <gtest/gtest.h>

#include <filesystem>

#include "tests/model/section_document.h"

#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"
#include "platform_qt/qt_raster_surface.h"

namespace {

// The square section (0, 0)-(4, 4) with two bolt patterns in the perimeter
// support designer: bolts at x = 1, 2, 3 hanging down from the bottom side
// in property 0's blue, bolts at y = 1, 2, 3 standing right of the right
// side in property 1's red. The view maps world (-4, 8) to pixel (0, 0) at
// 20 pixels per unit: (x, y) lies at pixel (20 (x + 4), 20 (8 - y)).
TEST(SectionPatternsPicture, RasterSurfaceShowsSectionAndBothPatterns)
{
    SectionDocument doc;
    CBoltProperty red;
    red.SetColour(MakeColour(255, 0, 0));
    doc.properties.Add(red);
    doc.AddPattern({1, 0}, {3, 0}, 1.0);
    CBoltPattern right;
    right.SetStartPoint({4, 1});
    right.SetEndPoint({4, 3});
    right.SetInPlaneSpacing(1.0);
    right.SetBoltPropertyIndex(1);
    ASSERT_EQ(doc.patterns->AddPattern(right), 1);
    doc.section->SetShowVertices(false);

    CFakeViewServices view({0, 0, 240, 240}, 116);
    CViewTransform viewport;
    viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "", 116);
    viewport.SetScreenOrigin(0, 0);
    viewport.SetScreenSize(240, 240);
    viewport.SetWorldOrigin(-4, 8);
    viewport.SetWorldSize(12, 12);
    CQtRasterSurface image(240, 240);
    doc.database.Draw(image, viewport);

    const std::filesystem::path png =
        std::filesystem::path(TESKRA_BINARY_DIR) / "tests" / "platform_qt" / "section_two_patterns.png";
    std::filesystem::create_directories(png.parent_path());
    EXPECT_TRUE(image.Image().save(QString::fromStdString(png.string()), "PNG"));

    const COLORREF blue = doc.properties.GetProperty(0)->GetColour();
    // Off the grid's dots, which stand on every whole world unit.
    EXPECT_EQ(image.GetPixel(120, 190), blue);                   // bolt at x = 2, y = -1.5
    EXPECT_EQ(image.GetPixel(190, 120), MakeColour(255, 0, 0));  // bolt at y = 2, x = 5.5
    EXPECT_EQ(image.GetPixel(90, 160), MakeColour(128, 0, 0));    // the section's bottom side
    EXPECT_EQ(image.GetPixel(110, 190), MakeColour(255, 255, 255));  // between two bolts
}

}  // namespace
