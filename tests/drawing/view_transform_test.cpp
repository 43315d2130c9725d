#include <gtest/gtest.h>

#include "tests/drawing/square_viewport.h"

#include <cmath>

#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"
#include "foundation/options/option_request.h"
#include "platform/recording_surface.h"

namespace {

// World 100 x 50 with its top-left corner at (0, 50) on a 200 x 100 screen:
// two pixels per unit in x and in y (y turned over).
class ViewportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    view.SetClientRect({0, 0, 200, 100});
    viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "Opening Section", 115);
    viewport.SetScreenOrigin(0, 0);
    viewport.SetScreenSize(200, 100);
    viewport.SetWorldOrigin(0, 50);
    viewport.SetWorldSize(100, 50);
  }
  CFakeViewServices view;
  CViewTransform viewport;
};

TEST_F(ViewportFixture, MapsWorldToScreenAndBack) {
  ASSERT_TRUE(viewport.IsReady());
  EXPECT_EQ(viewport.WorldToScreen(25, 25), (CPixelPoint{50, 50}));
  EXPECT_EQ(viewport.WorldToScreen(0, 50), (CPixelPoint{0, 0}));
  EXPECT_EQ(viewport.WorldToScreen(100, 0), (CPixelPoint{200, 100}));
  const CPoint2D back = viewport.ScreenToWorld(50, 50);
  EXPECT_DOUBLE_EQ(back.x, 25.0);
  EXPECT_DOUBLE_EQ(back.y, 25.0);
}

// Pixel results truncate toward zero before the screen origin is added.
TEST_F(ViewportFixture, PixelsTruncateTowardZero) {
  viewport.SetScreenOrigin(10, 10);
  EXPECT_EQ(viewport.WorldToScreen(1.95, 50 - 1.95), (CPixelPoint{13, 13}));    // 3.9
  EXPECT_EQ(viewport.WorldToScreen(-1.95, 50 + 1.95), (CPixelPoint{7, 7}));     // -3.9
}

// Far-away points (an unset DBL_MAX point among them) must not give pixel
// values that overflow a device call.
TEST_F(ViewportFixture, FarPointsClampToThreeHundredThousandPixels) {
  EXPECT_EQ(viewport.WorldToScreen(200000, 50).x, 300000);
  EXPECT_EQ(viewport.WorldToScreen(-200000, 50).x, -300000);
  EXPECT_EQ(viewport.WorldToScreen(DBL_MAX, DBL_MAX), (CPixelPoint{300000, -300000}));
  viewport.SetClamp(false);
  EXPECT_EQ(viewport.WorldToScreen(200000, 50).x, 400000);
  EXPECT_EQ(viewport.WorldToScreen(DBL_MAX, 50).x, INT_MAX);
}

TEST_F(ViewportFixture, KeepAspectLetsTheSmallerScaleWin) {
  viewport.SetWorldSize(100, 100);  // x would be 2, y 1 pixel per unit
  EXPECT_EQ(viewport.WorldToScreen(10, 40), (CPixelPoint{10, 10}));
  viewport.SetKeepAspect(false);
  EXPECT_EQ(viewport.WorldToScreen(10, 40), (CPixelPoint{20, 10}));
}

TEST(Viewport, ZeroSizesKeepTheMappingButCountForReadiness) {
  CViewTransform viewport;
  viewport.SetScreenOrigin(0, 0);
  viewport.SetScreenSize(200, 100);
  viewport.SetWorldOrigin(0, 50);
  EXPECT_FALSE(viewport.IsReady());
  const CPixelPoint before = viewport.WorldToScreen(3, 4);
  viewport.SetWorldSize(0, 10);
  EXPECT_TRUE(viewport.IsReady());
  EXPECT_EQ(viewport.WorldToScreen(3, 4), before);
}

// The mouse wheel zooms by 0.9 per notch about the centre of the client area.
TEST_F(ViewportFixture, WheelZoomsAboutTheClientCentre) {
  viewport.OnMouseWheel(&view, 0, 120, {0, 0});
  // Visible 100 x 50 around (50, 25) shrinks to 90 x 45.
  const CWorldRect r = viewport.GetWorldRect();
  EXPECT_NEAR(r.left, 5.0, 1e-9);
  EXPECT_NEAR(r.right, 95.0, 1e-9);
  EXPECT_NEAR(r.top, 47.5, 1e-9);
  EXPECT_NEAR(r.bottom, 2.5, 1e-9);
  viewport.OnMouseWheel(&view, 0, -240, {0, 0});
  const CWorldRect out = viewport.GetWorldRect();
  EXPECT_NEAR(out.right - out.left, 90.0 / 0.81, 1e-9);
  const CWorldRect unchanged = viewport.GetWorldRect();
  viewport.OnMouseWheel(&view, 0, 0, {0, 0});
  EXPECT_DOUBLE_EQ(viewport.GetWorldRect().left, unchanged.left);
}

TEST_F(ViewportFixture, ZoomIgnoresATinyClientArea) {
  view.SetClientRect({0, 0, 4, 100});
  viewport.ZoomByFactor(&view, 0.5);
  EXPECT_DOUBLE_EQ(viewport.GetWorldRect().right, 100.0);
}

// A single point is shown as the 20 x 20 square around it; a square in a
// 2:1 client area gets the spare width shared on both sides.
TEST_F(ViewportFixture, ZoomToWorldRectFitsAndCentres) {
  viewport.ZoomToWorldRect(5, 7, 5, 7, &view);
  EXPECT_EQ(viewport.WorldToScreen(5, 7), (CPixelPoint{100, 50}));
  // 100 pixels of height for 20 units: 5 pixels per unit; 40 units of width.
  EXPECT_NEAR(viewport.ScreenToWorld(0, 0).x, 5 - 20.0, 1e-9);
  EXPECT_NEAR(viewport.ScreenToWorld(0, 0).y, 17.0, 1e-9);

  viewport.ZoomToWorldRect(0, 10, 10, 0, &view, nullptr, true);
  // Zoomed out by 10/9 about the centre (5, 5): 10 units high become 100/9.
  EXPECT_EQ(viewport.WorldToScreen(5, 5), (CPixelPoint{100, 50}));
  EXPECT_NEAR(viewport.ScreenToWorld(0, 0).y - viewport.ScreenToWorld(0, 100).y, 100.0 / 9.0,
              1e-9);
}

// Pan commands move the origin by 5 percent of the world size each.
TEST_F(ViewportFixture, PanCommandsStepFivePercent) {
  EXPECT_FALSE(viewport.HandlePan(kInputPanLeft, &view, 0, 0));
  viewport.HandlePan(kInputPanLeft, &view, 0, 0);
  EXPECT_NEAR(viewport.GetWorldOrigin().x, 10.0, 1e-12);
  viewport.HandlePan(kInputPanUp, &view, 0, 0);
  EXPECT_NEAR(viewport.GetWorldOrigin().y, 52.5, 1e-12);
  EXPECT_EQ(view.Invalidations().size(), 3u);
  EXPECT_FALSE(view.Invalidations().back().erase);
}

// A pan drag keeps the grabbed world point under the pointer and releases
// the capture when the button comes up.
TEST_F(ViewportFixture, PanDragKeepsTheGrabbedPointUnderThePointer) {
  const CPoint2D grabbed = viewport.ScreenToWorld(40, 30);
  viewport.HandlePan(kInputLeftDown, &view, 40, 30);
  EXPECT_TRUE(view.HasCapture());
  viewport.HandlePan(kInputMouseMove, &view, 90, 70);
  viewport.HandlePan(kInputMouseMove, &view, 140, 10);
  EXPECT_EQ(viewport.WorldToScreen(grabbed), (CPixelPoint{140, 10}));
  EXPECT_TRUE(viewport.HandlePan(kInputLeftUp, &view, 140, 10));
  EXPECT_FALSE(view.HasCapture());
  const CPoint2D origin = viewport.GetWorldOrigin();
  viewport.HandlePan(kInputMouseMove, &view, 0, 0);
  EXPECT_EQ(viewport.GetWorldOrigin(), origin);
}

TEST_F(ViewportFixture, RubberBandZoomThroughViewEvents) {
  CRecordingSurface surface;
  EXPECT_EQ(viewport.TrackRubberBand(kInputLeftDown, &surface, &view, 20, 20), kNoRubberBand);
  // 12 pixels is still a click; nothing captured or drawn.
  viewport.TrackRubberBand(kInputMouseMove, &surface, &view, 32, 32);
  EXPECT_FALSE(view.HasCapture());
  // 13 pixels starts the band without drawing; the next move draws.
  viewport.TrackRubberBand(kInputMouseMove, &surface, &view, 33, 20);
  EXPECT_TRUE(view.HasCapture());
  EXPECT_TRUE(surface.CallsOf(SurfaceCallKind::DragRect).empty());
  viewport.TrackRubberBand(kInputMouseMove, &surface, &view, 60, 40);
  viewport.TrackRubberBand(kInputMouseMove, &surface, &view, 10, 70);
  const auto frames = surface.CallsOf(SurfaceCallKind::DragRect);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].rect, (CPixelRect{20, 20, 60, 40}));
  EXPECT_EQ(frames[1].rect, (CPixelRect{10, 20, 20, 70}));
  EXPECT_EQ(frames[1].previous_rect, (CPixelRect{20, 20, 60, 40}));
  EXPECT_TRUE(surface.DrawingCalls().empty());

  const CPixelRect band = viewport.TrackRubberBand(kInputLeftUp, &surface, &view, 60, 70);
  EXPECT_EQ(band, (CPixelRect{20, 20, 60, 70}));
  EXPECT_FALSE(view.HasCapture());
  EXPECT_TRUE(view.Invalidations().back().erase);

  // The view zooms to the band: world (10, 40)-(30, 15).
  const CPoint2D a = viewport.ScreenToWorld(band.left, band.top);
  const CPoint2D b = viewport.ScreenToWorld(band.right, band.bottom);
  viewport.ZoomToWorldRect(a.x, a.y, b.x, b.y, &view);
  EXPECT_EQ(viewport.WorldToScreen(20, 27.5), (CPixelPoint{100, 50}));
  EXPECT_NEAR(viewport.ScreenToWorld(0, 0).y - viewport.ScreenToWorld(0, 100).y, 25.0, 1e-9);
}

TEST_F(ViewportFixture, RubberBandClickReturnsTheStartPoint) {
  viewport.TrackRubberBand(kInputLeftDown, nullptr, &view, 50, 60);
  viewport.TrackRubberBand(kInputMouseMove, nullptr, &view, 62, 48);
  EXPECT_EQ(viewport.TrackRubberBand(kInputLeftUp, nullptr, &view, 62, 48),
            (CPixelRect{50, 60, 50, 60}));
  // A release without a press reports nothing.
  EXPECT_EQ(viewport.TrackRubberBand(kInputLeftUp, nullptr, &view, 1, 1), kNoRubberBand);
}

TEST_F(ViewportFixture, CancelReleasesTheCapture) {
  viewport.TrackRubberBand(kInputLeftDown, nullptr, &view, 0, 0);
  viewport.TrackRubberBand(kInputMouseMove, nullptr, &view, 50, 50);
  ASSERT_TRUE(view.HasCapture());
  viewport.CancelRubberBand(&view);
  EXPECT_FALSE(view.HasCapture());
  EXPECT_FALSE(viewport.IsRubberBanding());
}

TEST_F(ViewportFixture, NearScreenIsUnderTwelvePixels) {
  // 2 pixels per unit: 5.5 units are 11 pixels, 6 units 12.
  EXPECT_TRUE(viewport.IsNearScreen({10, 10}, {15.5, 10}));
  EXPECT_FALSE(viewport.IsNearScreen({10, 10}, {16, 10}));
  EXPECT_DOUBLE_EQ(viewport.PixelsToWorld(10), 5.0);
  EXPECT_DOUBLE_EQ(viewport.GetSnapTolerance(), std::hypot(6.0, 6.0));
  EXPECT_EQ(viewport.GetPickRect(10, 20), (CPixelRect{4, 14, 16, 26}));
  const CWorldRect box = viewport.GetPickBox({20, 20});
  EXPECT_DOUBLE_EQ(box.left, 7.0);
  EXPECT_DOUBLE_EQ(box.top, 43.0);
  EXPECT_DOUBLE_EQ(box.right, 13.0);
  EXPECT_DOUBLE_EQ(box.bottom, 37.0);
}

TEST_F(ViewportFixture, ResizeKeepsTheCentre) {
  const CPoint2D centre = viewport.ScreenToWorld(100, 50);
  viewport.ResizeKeepCentre(300, 200);
  const CPoint2D now = viewport.ScreenToWorld(150, 100);
  EXPECT_NEAR(now.x, centre.x, 1e-9);
  EXPECT_NEAR(now.y, centre.y, 1e-9);
}

TEST_F(ViewportFixture, SavedViewComesBack) {
  viewport.SaveView();
  viewport.ZoomByFactor(&view, 0.5);
  viewport.SetScreenSize(400, 300);
  viewport.RestoreSavedView();
  EXPECT_EQ(viewport.WorldToScreen(25, 25), (CPixelPoint{50, 50}));
  EXPECT_EQ(viewport.GetScreenSize(), (CPixelSize{200, 100}));
}

// Printers keep the physical size of pen widths and markers given in screen
// pixels: 600 / 96 = 6.25 device pixels per screen pixel, rounded.
TEST(Viewport, PrinterScalingFollowsPixelsPerInch) {
  CViewTransform viewport;
  CRecordingSurface screen;
  CRecordingSurface printer(CRecordingDevice{{4800, 6600}, 600, 600, true});
  EXPECT_EQ(viewport.ScaleToDevice(&printer, 1), 6);
  EXPECT_EQ(viewport.ScaleToDevice(&printer, 3), 19);
  EXPECT_EQ(viewport.ScaleToDevice(&screen, 3), 3);
  EXPECT_EQ(viewport.ScaleToDevice(nullptr, 3), 3);
  viewport.SetDC(&printer);
  EXPECT_TRUE(viewport.IsPrinting());
  EXPECT_EQ(viewport.ScaleToCurrentDevice(8), 50);
  EXPECT_EQ(viewport.InchesToCurrentPixels(0.5, 2), (CPixelSize{300, 1200}));
  EXPECT_EQ(viewport.GetDevicePixels(nullptr, 3, 3), (CPixelSize{10, 10}));
}

TEST_F(ViewportFixture, PhysicalSizesInWorldUnits) {
  CRecordingSurface screen;  // 96 ppi: 1 inch is 96 pixels, 48 units here
  const CWorldSize size = viewport.InchesToWorldSize(&screen, 1, 0.5);
  EXPECT_DOUBLE_EQ(size.width, 48.0);
  EXPECT_DOUBLE_EQ(size.height, 24.0);
  const CWorldSize mm = viewport.MillimetresToWorld(&screen, 25.4, 25.4);
  EXPECT_DOUBLE_EQ(mm.width, 48.0);
}

// The handle scales with the device: on a 600 ppi printer its square has a
// half size of 19 pixels and its cross arms reach 50.
TEST(Viewport, HandleOnAPrinter) {
  CViewTransform viewport;
  MapWorldSquare(viewport, 100, 100);
  CRecordingSurface printer(CRecordingDevice{{4800, 6600}, 600, 600, true});
  viewport.SetDC(&printer);
  const CSurfaceState before = printer.State();
  viewport.DrawHandle({50, 50}, 0x0000FF, 1);
  const auto calls = printer.DrawingCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].points.front(), (CPixelPoint{31, 31}));
  EXPECT_EQ(calls[0].state.pen, (CPenDesc{kPenSolid, 6, 0x0000FF}));
  EXPECT_EQ(calls[0].state.brush, CBrushDesc::Hatched(kHatchHorizontal, 0xFFFFFF));
  EXPECT_EQ(calls[1].points, (std::vector<CPixelPoint>{{0, 50}, {100, 50}}));
  EXPECT_EQ(calls[2].points, (std::vector<CPixelPoint>{{50, 0}, {50, 100}}));
  EXPECT_EQ(printer.State().pen, before.pen);
  EXPECT_EQ(printer.State().brush, before.brush);
}

TEST(Viewport, SettersIgnoreCodesOutOfRange) {
  CViewTransform viewport;
  viewport.SetColorMode(105);
  EXPECT_EQ(viewport.GetColorMode(), kColourModeColour);
  viewport.SetColorMode(kColourModeGrey);
  EXPECT_EQ(viewport.GetColorMode(), kColourModeGrey);
  viewport.SetDataTipMode(120);
  EXPECT_EQ(viewport.GetDataTipMode(), kDataTipMaximum);
  viewport.SetDataTipMode(kDataTipNone);
  EXPECT_EQ(viewport.GetDataTipMode(), kDataTipNone);
  EXPECT_EQ(viewport.SetCurrentDrawLevel(7400), kNoDrawLevel);
  EXPECT_FALSE(viewport.SetFixedSymbolSize(true));
  EXPECT_DOUBLE_EQ(viewport.GetSymbolScale(), 1.0);
}

// Label numbers may come from the registry: they are clamped before use.
TEST(Viewport, LabelStyleIsClamped) {
  CViewTransform viewport;
  CLabelStyle style;
  style.decimals = 400;
  style.font_size = -3;
  viewport.ApplyLabelStyle(style, true, false);
  std::string face;
  int points = 0;
  viewport.GetLabelFont(face, points);
  EXPECT_EQ(points, 1);
  EXPECT_EQ(viewport.LabelStyle().decimals, 15);
  EXPECT_TRUE(viewport.GetShowCoordinateLabels());
  viewport.SetLabelStyle(-2, 0, 0, true);
  EXPECT_EQ(viewport.LabelStyle().decimals, 0);
}

class AnswerRulers : public COptionProvider {
 public:
  bool GetOption(COptionRequest& request) override {
    if (request.GetRequestId() != kOptionRulersVisible) return false;
    request.AnswerBool(false);
    return true;
  }
};

TEST(Viewport, DocumentLinkAndOptionProviders) {
  CFakeViewServices view({0, 0, 10, 10}, 116, 42);
  CDocumentLink document;
  view.SetDocument(&document);
  COptionProviderTable table;
  ClearOptionProviders(table);
  CViewTransform viewport;
  COptionRequest unanswered(kOptionRequestKind, kOptionRulersVisible);
  EXPECT_FALSE(viewport.QueryOption(unanswered));
  EXPECT_EQ(viewport.GetDocument(), nullptr);
  EXPECT_EQ(viewport.GetStableViewId(), 0);

  viewport.SetViewSource(&view, nullptr, nullptr, &table, "Support", 116);
  AnswerRulers provider;
  viewport.RegisterOptionProvider(&provider, 0);
  EXPECT_EQ(viewport.GetOptionProvider(0), &provider);
  EXPECT_EQ(viewport.GetOptionProvider(20), nullptr);
  COptionRequest request(kOptionRequestKind, kOptionRulersVisible);
  EXPECT_TRUE(viewport.QueryOption(request));
  EXPECT_FALSE(request.GetBool());
  EXPECT_EQ(viewport.GetDocument(), &document);
  EXPECT_EQ(viewport.GetViewId(), 116);
  EXPECT_EQ(viewport.GetStableViewId(), 42);
}

}  // namespace
