#include <cmath>
#include <string>

#include <QTest>

#include <gtest/gtest.h>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "drawing/dxf/stereonet_dxf_writer.h"
#include "foundation/settings/display_options.h"
#include "foundation/settings/project_settings.h"
#include "model/joint_set_list.h"
#include "platform/recording_prompts.h"
#include "platform/recording_surface.h"
#include "platform_qt/qt_colour.h"
#include "tests/platform/temp_folder.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/plot_joint_planes.h"
#include "widgets/stereonet_ctrl.h"
#include "widgets/stereonet_widget.h"

namespace {

double Distance(CPixelPoint p) { return std::hypot(p.x, p.y); }

// Positions on a net of radius R = 12000 centred at the origin, worked out
// by hand from the two projections of a direction plunging p:
//   equal angle  r = R tan((90 - p) / 2)
//   equal area   r = R sqrt(2) cos((90 + p) / 2)
// and x = r sin(trend), y = r cos(trend), each cut to its integer part.
TEST(StereonetCtrl, ProjectsDirectionsToTheHandWorkedPositions) {
  struct Row {
    const char* name;
    int projection;
    double trend;
    double plunge;
    CPixelPoint expected;
  };
  const Row rows[] = {
      // tan 22.5 = sqrt(2) - 1 = 0.414214 -> r = 4970.56, due east.
      {"equal angle 90/45", kStereonetEqualAngle, 90, 45, {4970, 0}},
      // tan 30 = 0.577350 -> r = 6928.20; x = r/2 = 3464.10, y = r cos 30 = R sin 30 = 6000.
      {"equal angle 30/30", kStereonetEqualAngle, 30, 30, {3464, 6000}},
      // cos 67.5 = 0.382683 -> r = 12000 x 1.414214 x 0.382683 = 6494.46.
      {"equal area 90/45", kStereonetEqualArea, 90, 45, {6494, 0}},
      // cos 60 = 1/2 -> r = 8485.28; x = 4242.64, y = 8485.28 x 0.866025 = 7348.47.
      {"equal area 30/30", kStereonetEqualArea, 30, 30, {4242, 7348}},
      // A horizontal direction lies on the primitive circle in both; tan 45
      // is 1 - 2^-53 in doubles, and its integer part is taken.
      {"equal angle rim", kStereonetEqualAngle, 0, 0, {0, 11999}},
      {"equal area rim", kStereonetEqualArea, 270, 0, {-12000, 0}},
      {"the vertical at the centre", kStereonetEqualAngle, 123, 90, {0, 0}},
      {"an unknown projection at the centre", 8152, 90, 0, {0, 0}},
  };
  CStereonetCtrl net;
  ASSERT_EQ(net.GetNetRadius(), 12000);
  EXPECT_EQ(net.GetProjection(), kStereonetEqualAngle) << "equal angle by default";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    net.SetProjection(row.projection);
    const CPixelPoint p = net.ProjectPoint(row.trend, row.plunge);
    EXPECT_EQ(p.x, row.expected.x);
    EXPECT_EQ(p.y, row.expected.y);
  }
}

// A vertical plane's great circle is the diameter along its strike; a
// horizontal plane's is the half of the primitive circle on its dip side;
// a plane dipping 45 towards 180 passes through its dip vector.
TEST(StereonetCtrl, GreatCirclesOfVerticalHorizontalAndInclinedPlanes) {
  for (const int projection : {kStereonetEqualAngle, kStereonetEqualArea}) {
    SCOPED_TRACE(projection);
    CStereonetCtrl net;
    net.SetProjection(projection);
    const auto vertical = net.GreatCircle(90, 90);
    ASSERT_EQ(vertical.size(), 91u);
    for (const CPixelPoint& p : vertical) EXPECT_EQ(p.x, 0) << "y " << p.y;
    EXPECT_NEAR(vertical.front().y, 12000, 1) << "from the strike at north";
    EXPECT_NEAR(vertical.back().y, -12000, 1) << "to the strike at south";

    for (const CPixelPoint& p : net.GreatCircle(0, 90)) {
      EXPECT_NEAR(Distance(p), 12000, 1.5);
      EXPECT_GE(p.x, -1) << "on the east half";
    }
    const auto inclined = net.GreatCircle(45, 180);
    EXPECT_EQ(inclined[45].x, net.ProjectPoint(180, 45).x) << "the middle point is the dip vector";
    EXPECT_EQ(inclined[45].y, net.ProjectPoint(180, 45).y);
    EXPECT_NEAR(Distance(inclined.front()), 12000, 1.5) << "both ends on the rim";
    EXPECT_NEAR(Distance(inclined.back()), 12000, 1.5);
  }
}

// What a drawing pass puts on a recording surface of 500 x 400 pixels: the
// net spans 80 per cent of the shorter side, so R = 12000 maps to 160 px.
struct RecordedNet {
  explicit RecordedNet(CStereonetCtrl& net) {
    net.SetTarget({0, 0, 500, 400}, &surface);
    net.Draw();
  }
  std::vector<CRecordedCall> Lines() const { return surface.CallsOf(SurfaceCallKind::Line); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const CRecordedCall& call : surface.CallsOf(SurfaceCallKind::Text)) texts.push_back(call.text);
    return texts;
  }
  CRecordingSurface surface;
};

TEST(StereonetCtrl, AnEmptyNetDrawsTheCircleTicksCrossAndLetters) {
  for (const int projection : {kStereonetEqualAngle, kStereonetEqualArea}) {
    SCOPED_TRACE(projection);
    CStereonetCtrl net;
    net.SetProjection(projection);
    RecordedNet drawn(net);
    const auto circles = drawn.surface.CallsOf(SurfaceCallKind::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].rect.left, 250 - 160);
    EXPECT_EQ(circles[0].rect.top, 200 - 160);
    EXPECT_EQ(circles[0].rect.right, 250 + 161);
    // 36 ticks, the four main ones again with the thick pen, two strokes of
    // the centre cross.
    const auto lines = drawn.Lines();
    ASSERT_EQ(lines.size(), 36u + 4u + 2u);
    const CRecordedCall& north_tick = lines[2];
    EXPECT_EQ(north_tick.points[0].x, 250);
    EXPECT_EQ(north_tick.points[0].y, 40) << "the tick starts on the rim";
    // A tick of 3 degrees (equal angle) or 6 (equal area) of plunge outside
    // the rim: 160 tan(46.5) = 168.6 or 160 sqrt2 cos(42) = 168.2 px.
    EXPECT_NEAR(200 - north_tick.points[1].y, 168.5, 1.0);
    EXPECT_EQ(lines[38].state.pen.width, 2) << "thick: 12000 x 0.015 = 180 units = 2.4 px";
    EXPECT_EQ(lines[0].state.pen.width, 0);
    EXPECT_EQ(drawn.Texts(), (std::vector<std::string>{"N", "E", "S", "W"}));
  }
}

TEST(StereonetCtrl, ItemsDrawInTheirColoursOrBlackWhenMonochrome) {
  const COLORREF red = MakeColour(255, 0, 0);
  const COLORREF blue = MakeColour(0, 0, 255);
  for (const bool monochrome : {false, true}) {
    SCOPED_TRACE(monochrome);
    CStereonetCtrl net;
    net.SetMonochrome(monochrome);
    net.AddPlane(45, 180, red, "1", CStereonetCtrl::kPlaneKind);
    net.AddPlane(90, 30, blue, "Tunnel", CStereonetCtrl::kLineKind);
    RecordedNet drawn(net);
    const auto lines = drawn.Lines();
    // Net 42 strokes; plane: 90 segments of its circle and 3 ticks; line:
    // its diameter and the two strokes of its cross.
    ASSERT_EQ(lines.size(), 42u + 93u + 3u);
    for (std::size_t i = 42; i < 42 + 93; ++i) {
      EXPECT_EQ(lines[i].state.pen.colour, monochrome ? 0u : red);
      EXPECT_EQ(lines[i].state.pen.style, kPenSolid);
    }
    for (std::size_t i = 42 + 93; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].state.pen.colour, monochrome ? 0u : blue);
      EXPECT_EQ(lines[i].state.pen.style, kPenDashDot);
    }
    // The line plunges 90: its cross is centred on the net's centre.
    const CRecordedCall& cross = lines[lines.size() - 1];
    EXPECT_NEAR((cross.points[0].x + cross.points[1].x) / 2.0, 250, 1.0);
    EXPECT_NEAR((cross.points[0].y + cross.points[1].y) / 2.0, 200, 1.0);
    EXPECT_EQ(drawn.Texts(), (std::vector<std::string>{"N", "E", "S", "W", "1", "45/180", "Tunnel", "30/90"}))
        << "a plane's angles are dip/dip direction, a line's trend/plunge";
  }
}

// The label goes off its anchor away from the net's quadrant; a dip
// direction of 0 counts as 360, so the label of a plane dipping north goes
// up and to the left.
TEST(StereonetCtrl, LabelsStandOffTheirAnchorByQuadrant) {
  struct Row {
    double dip_direction;
    int sign_x;
    int sign_y;  // on the net, up positive
    unsigned align;
  };
  const Row rows[] = {
      {45, 1, 1, kAlignBottom | kAlignLeft},     {135, 1, -1, kAlignTop | kAlignLeft},
      {225, -1, -1, kAlignTop | kAlignRight},    {315, -1, 1, kAlignBottom | kAlignRight},
      {0, -1, 1, kAlignBottom | kAlignRight},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dip_direction);
    CStereonetCtrl net;
    net.AddPlane(30, row.dip_direction, 0, "J", CStereonetCtrl::kPlaneKind);
    RecordedNet drawn(net);
    const auto texts = drawn.surface.CallsOf(SurfaceCallKind::Text);
    ASSERT_EQ(texts.size(), 6u);
    const CPixelPoint anchor = net.ToPixel(net.ProjectPoint(row.dip_direction == 0 ? 360 : row.dip_direction, 30));
    // w = 12000 x 0.05 = 600 units = 8 px.
    EXPECT_EQ(texts[4].points[0].x - anchor.x, 8 * row.sign_x);
    EXPECT_EQ(anchor.y - texts[4].points[0].y, 8 * row.sign_y);
    EXPECT_EQ(texts[4].state.text_align, row.align);
    EXPECT_GT(texts[5].points[0].y, texts[4].points[0].y) << "the angles one line lower";
    EXPECT_EQ(texts[5].points[0].x, texts[4].points[0].x);
  }
}

TEST(StereonetCtrl, ADxfSinkTakesTheDrawingAndItsOwnLettersAndTitle) {
  teskra::platform::TempFolder folder;
  teskra::platform::RecordingPrompts prompts;
  CStereonetDxfWriter writer(&prompts);
  ASSERT_TRUE(writer.Open((folder.path() / "net.dxf").string()));
  CStereonetCtrl net;
  net.SetCaption("Square tunnel");
  net.SetDxfSink(&writer);
  net.AddPlane(45, 180, MakeColour(255, 0, 0), "1", CStereonetCtrl::kPlaneKind);
  net.AddPlane(10, 30, 0, "Tunnel", CStereonetCtrl::kLineKind);
  RecordedNet drawn(net);
  EXPECT_TRUE(drawn.Lines().empty()) << "nothing but the screen letters goes to the surface";
  EXPECT_EQ(drawn.Texts(), (std::vector<std::string>{"N", "E", "S", "W"}));
  const std::string& dxf = writer.GetText();
  const auto count = [&](const std::string& what) {
    int n = 0;
    for (std::size_t at = dxf.find(what); at != std::string::npos; at = dxf.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("\nCIRCLE"), 1);
  EXPECT_EQ(count("\nPOLYLINE"), 2) << "the great circle and the closed border";
  EXPECT_EQ(count("\nVERTEX"), 91 + 4);
  for (const char* text : {"Square tunnel", "Tunnel", "45/180", "30/10"}) {
    EXPECT_NE(dxf.find(text), std::string::npos) << text;
  }
  // d = R + R/10 = 13200: the letters' box, and the title R/10 above it.
  EXPECT_EQ(writer.box_min_x, -13200);
  EXPECT_EQ(writer.box_min_y, -13200);
  EXPECT_EQ(writer.box_max_x, 13200);
  EXPECT_EQ(writer.box_max_y, 14400);
  EXPECT_TRUE(writer.Close());
}

// Joints other than A, B and C show in light grey, and only while unused
// joints are shown; the axis comes first as a black line.
TEST(StereonetCtrl, PlotJointPlanesShowsUnusedJointsOnlyWhenAsked) {
  CJointSetList joints;
  joints.SetSize(5);
  joints.SetJointA(1);
  joints.SetJointB(3);
  joints.SetJointC(4);
  CProjectSettings project;
  project.SetTrend(30);
  project.SetPlunge(10);
  CDisplayOptions display;
  display.SetStereonetProjection(kStereonetEqualArea);
  for (const int shown : {0, 1}) {
    SCOPED_TRACE(shown);
    display.m_stereo_unused_joints = shown;
    CStereonetCtrl net;
    PlotJointPlanes(net, joints, project, display);
    EXPECT_EQ(net.GetProjection(), kStereonetEqualArea);
    const auto& items = net.GetPlanes();
    ASSERT_EQ(items.size(), shown ? 6u : 4u);
    EXPECT_EQ(items[0].label, "Tunnel");
    EXPECT_EQ(items[0].kind, CStereonetCtrl::kLineKind);
    EXPECT_EQ(items[0].first_angle, 10) << "plunge first";
    EXPECT_EQ(items[0].second_angle, 30);
    std::vector<std::string> labels;
    for (std::size_t i = 1; i < items.size(); ++i) labels.push_back(items[i].label);
    const std::vector<std::string> expected =
        shown ? std::vector<std::string>{"1", "2", "3", "4", "5"} : std::vector<std::string>{"2", "4", "5"};
    EXPECT_EQ(labels, expected);
    const COLORREF joint_b = display.GetJointColour(1);
    EXPECT_EQ(items[shown ? 4 : 2].colour, joint_b) << "joint 4 is B";
    if (shown) {
      EXPECT_EQ(items[1].colour, kUnusedJointColour);
    }
  }
}

// The joint page's preview of the square example: joint A dips 45 towards
// 180, so its great circle passes through the dip vector (trend 180, plunge
// 45) in joint A's colour.
TEST(StereonetCtrl, ThePreviewOfTheSquareExampleShowsJointAInItsColour) {
  CHeadlessDocumentHost host;
  CTeskraDoc document(host);
  ASSERT_TRUE(document.OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"));
  const CJointSetList& joints = document.GetJointSetList();
  ASSERT_EQ(joints.GetJointA(), 0);
  ASSERT_DOUBLE_EQ(joints.GetJointSet(0)->GetDip(), 45);
  ASSERT_DOUBLE_EQ(joints.GetJointSet(0)->GetDipDirection(), 180);
  for (const int projection : {kStereonetEqualAngle, kStereonetEqualArea}) {
    SCOPED_TRACE(projection);
    CDisplayOptions display = document.GetDisplayOptions();
    display.SetStereonetProjection(projection);
    CStereonetWidget preview;
    preview.resize(320, 300);
    preview.Net().SetLabelScale(1.5);
    preview.Net().SetNetRadius(12000);
    PlotJointPlanes(preview.Net(), joints, document.GetProjectSettings(), display);
    const QImage picture = GrabPicture(
        preview, projection == kStereonetEqualAngle ? "stereonet_square_equal_angle.png" : "stereonet_square_equal_area.png");
    const QColor joint_a = ToQColor(display.GetJointColour(0));
    const QPoint dip_vector = preview.PixelOf(preview.Net().ProjectPoint(180, 45));
    bool found = false;
    for (int dy = -1; dy <= 1 && !found; ++dy) {
      for (int dx = -1; dx <= 1 && !found; ++dx) found = picture.pixelColor(dip_vector + QPoint(dx, dy)) == joint_a;
    }
    EXPECT_TRUE(found) << "joint A's colour within 1 px of " << dip_vector.x() << "," << dip_vector.y();
    EXPECT_EQ(picture.pixelColor(preview.PixelOf({0, 12000})), QColor(Qt::black)) << "the rim at north";
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::white)) << "a white ground";
  }
}

}  // namespace
