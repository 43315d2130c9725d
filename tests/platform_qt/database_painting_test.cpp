#include <gtest/gtest.h>

#include <filesystem>

#include "drawing/circle_entity.h"
#include "drawing/jpeg/jpeg_writer.h"
#include "drawing/line_entity.h"
#include "drawing/polygon.h"
#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"
#include "platform/recording_clipboard.h"
#include "platform/recording_surface.h"
#include "platform_qt/qt_raster_surface.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x008000;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGrey = 0x808080;

// A 200 x 160 pixel view over world x 0..20, y 0..16: 10 pixels per unit,
// world y = 16 on pixel row 0. A world point (x, y) lies at pixel
// (10 x, 160 - 10 y).
struct PaintFixture : ::testing::Test {
  PaintFixture() {
    viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "", 115);
    viewport.SetScreenOrigin(0, 0);
    viewport.SetScreenSize(200, 160);
    viewport.SetWorldOrigin(0, 16);
    viewport.SetWorldSize(20, 16);
    buffer.SetFactory(&factory);
    db.SetBuffer(&buffer);
    db.SetKeepSorted(true);
  }

  // The drawing of a tunnel section: a horseshoe-like polygon, a line
  // across it, a circle beside it, and a grid of 2-unit lines under them.
  void AddSmallDrawing() {
    auto section = std::make_unique<CPolygon>();
    for (const CPoint2D& p : std::vector<CPoint2D>{{2, 2}, {10, 2}, {10, 8}, {6, 12}, {2, 8}}) {
      section->AppendPoint(p.x, p.y);
    }
    section->SetLineColor(kBlue);
    section->SetDrawLevel(7200);
    section->RecalcExtents();
    db.AddEntity(std::move(section));

    auto line = std::make_unique<CLine>();
    line->SetEnds(1, 5, 12, 5);
    line->SetLineColor(kRed);
    line->SetDrawLevel(7300);
    line->RecalcExtents();
    db.AddEntity(std::move(line));

    auto circle = std::make_unique<CCircle>();
    circle->SetCircle({15, 6}, 3);
    circle->SetLineColor(kGreen);
    circle->SetDrawLevel(7300);
    db.AddEntity(std::move(circle));

    db.SetGridSpacing(2, 2);
    db.SetGridStyle(kGridLines);
    db.SetGridColor(kGrey);
    db.SetGridLevel(100);  // under every entity
  }

  CFakeViewServices view{{0, 0, 200, 160}};
  CViewTransform viewport;
  CQtRasterSurfaceFactory factory;
  CMemoryBuffer buffer;
  CVTRDatabase db;
};

TEST_F(PaintFixture, SmallDrawingPaintsThroughTheBufferOntoTheScreen) {
  AddSmallDrawing();
  CQtRasterSurface screen(200, 160);
  screen.SetScreen(true);
  screen.FillSolidRect({0, 0, 200, 160}, 0x000000);  // stale picture
  db.Draw(screen, viewport);
  EXPECT_EQ(buffer.GetState(), kBufferValid);

  const std::filesystem::path png =
      std::filesystem::path(TESKRA_BINARY_DIR) / "tests" / "platform_qt" / "small_drawing.png";
  std::filesystem::create_directories(png.parent_path());
  EXPECT_TRUE(screen.Image().save(QString::fromStdString(png.string()), "PNG"));

  // Section: bottom edge y = 2 on row 140, left edge x = 2 on column 20.
  EXPECT_EQ(screen.GetPixel(50, 140), kBlue);
  EXPECT_EQ(screen.GetPixel(20, 120), kBlue);
  // The right sloping edge from (10, 8) to the apex (6, 12): pixels (100,
  // 80) to (60, 40); the vertices themselves carry black markers.
  EXPECT_EQ(screen.GetPixel(80, 60), kBlue);
  EXPECT_EQ(screen.GetPixel(60, 40), 0x000000u);
  // The red line along y = 5 (row 110) from column 10 to 120, drawn over
  // the section's edge (it is drawn later).
  EXPECT_EQ(screen.GetPixel(15, 110), kRed);
  EXPECT_EQ(screen.GetPixel(20, 110), kRed);
  EXPECT_EQ(screen.GetPixel(100, 110), kRed);
  EXPECT_EQ(screen.GetPixel(60, 110), kRed);
  // Circle centre (15, 6) radius 3: (150, 100), from column 120 to 180.
  EXPECT_EQ(screen.GetPixel(150, 70), kGreen);   // top
  EXPECT_EQ(screen.GetPixel(150, 129), kGreen);  // bottom: the last row inside
  EXPECT_EQ(screen.GetPixel(150, 130), kWhite);
  EXPECT_EQ(screen.GetPixel(155, 95), kWhite);   // hollow
  // Grid lines every 2 units (20 pixels) in grey, under the entities.
  EXPECT_EQ(screen.GetPixel(40, 30), kGrey);
  EXPECT_EQ(screen.GetPixel(190, 20), kGrey);
  EXPECT_EQ(screen.GetPixel(40, 140), kBlue);  // section edge over a grid line
  // The background replaced the stale picture.
  EXPECT_EQ(screen.GetPixel(31, 51), kWhite);
}

// Drawing straight onto a vector surface keeps its vectors: the recording
// sees the entities' own lines, and no buffer is made for it.
TEST_F(PaintFixture, VectorSurfaceIsPaintedStraight) {
  AddSmallDrawing();
  CRecordingSurface recording;
  db.Draw(recording, viewport);
  EXPECT_EQ(buffer.GetState(), kBufferInvalid);
  EXPECT_FALSE(recording.CallsOf(SurfaceCallKind::Ellipse).empty());
  // A raster image that is no screen (an export) is painted straight too.
  CQtRasterSurface image(200, 160);
  db.Draw(image, viewport);
  EXPECT_EQ(buffer.GetState(), kBufferInvalid);
  EXPECT_EQ(image.GetPixel(50, 140), kBlue);
}

TEST_F(PaintFixture, BufferFollowsTheSizeOfTheViewPainted) {
  AddSmallDrawing();
  CQtRasterSurface small(200, 160);
  small.SetScreen(true);
  db.Draw(small, viewport);
  ASSERT_EQ(buffer.GetState(), kBufferValid);
  EXPECT_EQ(buffer.GetSurface()->GetDeviceSize(), (CPixelSize{200, 160}));
  EXPECT_FALSE(db.NeedsRedraw());

  CQtRasterSurface large(400, 300);
  large.SetScreen(true);
  db.Draw(large, viewport);
  ASSERT_EQ(buffer.GetState(), kBufferValid);
  EXPECT_EQ(buffer.GetSurface()->GetDeviceSize(), (CPixelSize{400, 300}));
  EXPECT_EQ(large.GetPixel(50, 140), kBlue);
}

TEST_F(PaintFixture, OnlyTheClipBoxIsRepainted) {
  AddSmallDrawing();
  CQtRasterSurface screen(200, 160);
  screen.SetScreen(true);
  screen.FillSolidRect({0, 0, 200, 160}, 0x000000);
  screen.IntersectClipRect({0, 100, 100, 160});
  db.Draw(screen, viewport);
  EXPECT_EQ(screen.GetPixel(50, 140), kBlue);
  EXPECT_EQ(screen.GetPixel(150, 70), 0x000000u);  // outside: untouched
}

TEST_F(PaintFixture, CopyPutsTheViewOnTheClipboardAsABitmap) {
  AddSmallDrawing();
  CRecordingClipboard clipboard;
  ASSERT_TRUE(db.CopyToClipboard(clipboard, viewport));
  ASSERT_TRUE(clipboard.Bitmap().has_value());
  const CPackedDib& dib = *clipboard.Bitmap();
  EXPECT_EQ(dib.Width(), 200);
  EXPECT_EQ(dib.Height(), 160);
  EXPECT_EQ(dib.GetPixel(50, 140), kBlue);
  EXPECT_EQ(dib.GetPixel(150, 70), kGreen);
  clipboard.SetRefuse(true);
  EXPECT_FALSE(db.CopyToClipboard(clipboard, viewport));
}

}  // namespace

namespace {

// The picture a view hands to the image export is one the JPEG writer
// takes as it is.
TEST_F(PaintFixture, ViewBitmapIsAcceptedByTheJpegWriter) {
  AddSmallDrawing();
  CQtRasterSurface image(200, 160);
  db.Draw(image, viewport);
  const CPackedDib dib = image.ToDib();
  const std::filesystem::path jpeg =
      std::filesystem::path(TESKRA_BINARY_DIR) / "tests" / "platform_qt" / "small_drawing.jpg";
  std::filesystem::create_directories(jpeg.parent_path());
  std::string error;
  EXPECT_TRUE(WriteDibToJpeg(&dib.Bytes(), 90, jpeg.string(), &error)) << error;
  QImage read_back;
  ASSERT_TRUE(read_back.load(QString::fromStdString(jpeg.string())));
  EXPECT_EQ(read_back.size(), QSize(200, 160));
  // Lossy, but the wide white background stays white enough.
  EXPECT_GT(qGray(read_back.pixel(5, 5)), 240);
}

}  // namespace
