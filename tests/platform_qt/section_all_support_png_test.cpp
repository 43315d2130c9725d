#include <gtest/gtest.h>

#include <QPainter>
#include <filesystem>

#include "tests/model/all_support_scene.h"

#include "drawing/testing/fake_view_services.h"
#include "platform_qt/qt_raster_surface.h"

namespace {

// Each designer view is 360 x 300 pixels with world (-7, 10) at pixel
// (0, 0), 20 pixels per unit: world (x, y) lies at pixel (Px(x), Py(y)).
constexpr int kWidth = 360;
constexpr int kHeight = 300;
constexpr int Px(double x) { return static_cast<int>(20 * (x + 7)); }
constexpr int Py(double y) { return static_cast<int>(20 * (10 - y)); }

QImage Render(AllSupportScene& scene, int view_kind)
{
    CFakeViewServices view({0, 0, kWidth, kHeight}, view_kind);
    CViewTransform viewport;
    viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "", view_kind);
    viewport.SetScreenOrigin(0, 0);
    viewport.SetScreenSize(kWidth, kHeight);
    viewport.SetWorldOrigin(-7, 10);
    viewport.SetWorldSize(kWidth / 20.0, kHeight / 20.0);
    CQtRasterSurface image(kWidth, kHeight);
    scene.doc.database.Draw(image, viewport);
    return image.Image().copy();
}

COLORREF PixelColour(const QImage& image, int x, int y)
{
    const QRgb rgb = image.pixel(x, y);
    return MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// How many pixels of the rectangle [x0, x1) x [y0, y1) have the colour.
int CountColour(const QImage& image, COLORREF colour, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += PixelColour(image, x, y) == colour ? 1 : 0;
    return count;
}

// Left the perimeter support designer, right the end support designer.
TEST(SectionAllSupportPicture, EveryKindOfSupportIsDrawn)
{
    AllSupportScene scene;
    const QImage perimeter = Render(scene, 116);
    const QImage ends = Render(scene, 117);
    QImage picture(2 * kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, perimeter);
        painter.drawImage(kWidth, 0, ends);
    }
    const std::filesystem::path png =
        std::filesystem::path(TESKRA_BINARY_DIR) / "tests" / "platform_qt" / "section_all_support.png";
    std::filesystem::create_directories(png.parent_path());
    EXPECT_TRUE(picture.save(QString::fromStdString(png.string()), "PNG"));

    // Perimeter designer. Shotcrete bands lie inside the section, 2.8 mm =
    // 10 pixels = 0.5 units wide at 96 pixels per inch: the orange layer
    // along the bottom side from x = 1 round the corner up to y = 3, the
    // purple one from y = 1 to 2 one band further in beside the orange one.
    EXPECT_EQ(PixelColour(perimeter, Px(2), Py(0.25)), kShotcreteOrange);
    EXPECT_EQ(PixelColour(perimeter, Px(3.75), Py(2.5)), kShotcreteOrange);
    EXPECT_EQ(PixelColour(perimeter, Px(3.25), Py(1.5)), kShotcretePurple);
    EXPECT_EQ(PixelColour(perimeter, Px(3.25), Py(2.5)), MakeColour(255, 255, 255));  // past the purple
    // Perimeter bolts at x = 1, 2, 3 hang 2 units down from the bottom side.
    EXPECT_EQ(PixelColour(perimeter, Px(2), Py(-1.5)), kBoltBlue);
    EXPECT_EQ(PixelColour(perimeter, Px(1.5), Py(-1.5)), MakeColour(255, 255, 255));  // between two
    // The spot bolt on the left side points 2 units left.
    EXPECT_GT(CountColour(perimeter, kBoltBlue, Px(-1.75), Py(2.25), Px(-0.25), Py(1.75)), 10);
    // Green pressure arrows above the top side between x = 1 and 3, at
    // most 20 mm = 75 pixels = 3.75 units long, and their label above.
    EXPECT_GT(CountColour(perimeter, kPressureGreen, Px(0.9), Py(7.75), Px(3.1), Py(4)), 20);
    EXPECT_EQ(CountColour(perimeter, kPressureGreen, 0, Py(4) + 1, kWidth, kHeight), 0);
    // Nothing of the ends here.
    EXPECT_EQ(CountColour(perimeter, kBoltRed, 0, 0, kWidth, kHeight), 0);

    // End designer: the lattice of red dots on the section, none of the
    // perimeter's support.
    EXPECT_GT(CountColour(ends, kBoltRed, Px(0.5), Py(3.5), Px(3.5), Py(0.5)), 9);
    EXPECT_EQ(CountColour(ends, kPressureGreen, 0, 0, kWidth, Py(0)), 0);
    EXPECT_EQ(CountColour(ends, kShotcreteOrange, Px(0), Py(4), Px(4), Py(0)), 0);
    // The end spot bolt at (0.5, 3.5): a dot in property 0's blue.
    EXPECT_GT(CountColour(ends, kBoltBlue, Px(0.25), Py(3.75), Px(0.75), Py(3.25)), 0);
    // The legend in the lower right corner: both end shotcrete layers and
    // the end pressure's arrows.
    const int legend_left = kWidth - 120;
    const int legend_top = kHeight - 100;
    EXPECT_GT(CountColour(ends, kShotcreteOrange, legend_left, legend_top, kWidth, kHeight), 10);
    EXPECT_GT(CountColour(ends, kShotcretePurple, legend_left, legend_top, kWidth, kHeight), 10);
    EXPECT_GT(CountColour(ends, kPressureGreen, legend_left, legend_top, kWidth, kHeight), 10);
}

}  // namespace
