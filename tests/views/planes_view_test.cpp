// The stereonet view offscreen: the net radius, what it draws of the model
// (axis, joints, colours), the unused joints switch, the page rectangle,
// the mouse and the context menu.

#include <algorithm>
#include <cfloat>

#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "app/app_commands.h"
#include "dialogs/settings_dialog_commands.h"
#include "platform/recording_surface.h"
#include "platform_qt/qt_colour.h"
#include "platform_qt/qt_raster_surface.h"
#include "platform_qt/qt_surface_painting.h"
#include "tests/views/planes_view_fixture.h"
#include "tests/widgets/widget_pictures.h"
#include "views/planes_view_command_ids.h"
#include "widgets/cmd_ui.h"
#include "widgets/plot_joint_planes.h"
#include "widgets/stereonet_ctrl.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(192, 192, 192);

std::vector<std::string> Labels(const CPlanesView& view) {
  CStereonetCtrl net;
  view.BuildStereonet(net);
  std::vector<std::string> labels;
  for (const CStereonetItem& item : net.GetPlanes()) labels.push_back(item.label);
  return labels;
}

// The net's radius is 12000 scaled by the window's shorter over its longer
// side (integer part), so a window three times as wide as high gets 4000;
// the net itself always spans 80 per cent of the shorter side: in 1200 x 400
// the rim's north and south points lie 160 px from the centre (600, 200).
TEST_F(PlanesViewTest, TheNetRadiusFollowsTheWindowShape) {
  OpenSquareExample();
  const struct {
    int width;
    int height;
    int radius;
  } rows[] = {{600, 600, 12000}, {1200, 400, 4000}, {400, 1200, 4000}, {800, 600, 9000}, {1000, 999, 11988}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
    ShowView(row.width, row.height);
    EXPECT_EQ(view->GetNetRadius(), row.radius);
  }
  ShowView(1200, 400);
  const QImage picture = GrabPicture(*view, "planes_view_wide.png");
  EXPECT_TRUE(ColourNear(picture, {600, 40}, kBlack)) << "rim at north";
  EXPECT_TRUE(ColourNear(picture, {600, 360}, kBlack)) << "rim at south";
  // The letter N stands on the north tick, the bottom of its text box on the
  // tick's end; the box's height is the font's, so the column above it is
  // background whatever face the machine gives the net's font.
  CRecordingSurface surface;
  view->DrawStereonet(surface, {0, 0, 1200, 400});
  const std::vector<CRecordedCall> texts = surface.CallsOf(SurfaceCallKind::Text);
  const auto north = std::find_if(texts.begin(), texts.end(), [](const CRecordedCall& text) { return text.text == "N"; });
  ASSERT_NE(north, texts.end());
  ASSERT_EQ(north->points[0].x, 600);
  const QFontMetrics metrics(ToQFont(north->state.font, north->state.font.pixel_height));
  const int box_top = north->points[0].y - metrics.descent() - metrics.ascent();
  ASSERT_GT(box_top, 0) << "the letter's box lies inside the window";
  for (int y = 0; y < box_top; ++y) EXPECT_EQ(picture.pixelColor(600, y), kWhite) << "above the north tick's letter, y " << y;
}

// A trend beyond a full turn is brought back by whole turns before the net
// draws it: -400 draws the axis as the diameter through azimuth 320 (and
// 140), labelled "Tunnel" over "-40/0". On a 600 x 600 target with R =
// 12000 the net's radius is 600 / 2.5 = 240 px around (300, 300), so the
// diameter's ends lie at (300 + 240 sin a, 300 - 240 cos a).
TEST_F(PlanesViewTest, TheAxisTrendIsWrappedAndLabelled) {
  OpenSquareExample();
  ShowView(600, 600);
  const struct {
    double trend;
    double azimuth;
    const char* angles;
  } rows[] = {{-400, 320, "-40/0"}, {370, 10, "10/0"}, {30, 30, "30/0"}, {-30, 330, "-30/0"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.trend);
    document->GetContent().project_settings.SetTrend(row.trend);
    document->GetContent().project_settings.SetPlunge(0);
    CRecordingSurface surface;
    view->DrawStereonet(surface, {0, 0, 600, 600});
    const QPointF centre(300, 300);
    const QPointF near = EqualAnglePixel(centre, 240, row.azimuth, 0);
    const QPointF far = EqualAnglePixel(centre, 240, row.azimuth + 180, 0);
    bool diameter = false;
    for (const CRecordedCall& line : surface.CallsOf(SurfaceCallKind::Line)) {
      if (line.state.pen.style != kPenDashDot || line.state.pen.colour != 0) continue;
      const QPointF from(line.points[0].x, line.points[0].y);
      const QPointF to(line.points[1].x, line.points[1].y);
      diameter = diameter || ((from - near).manhattanLength() <= 2 && (to - far).manhattanLength() <= 2);
    }
    EXPECT_TRUE(diameter) << "a black dash-dot line from " << near.x() << "," << near.y() << " to " << far.x()
                          << "," << far.y();
    const std::vector<CRecordedCall> texts = surface.CallsOf(SurfaceCallKind::Text);
    std::size_t tunnel = 0;
    while (tunnel < texts.size() && texts[tunnel].text != "Tunnel") ++tunnel;
    ASSERT_LT(tunnel + 1, texts.size());
    const CRecordedCall& angles = texts[tunnel + 1];
    EXPECT_EQ(angles.text, row.angles);
    EXPECT_EQ(angles.points[0].x, texts[tunnel].points[0].x);
    EXPECT_GT(angles.points[0].y, texts[tunnel].points[0].y) << "the angles one line below";
    EXPECT_EQ(angles.state.text_align, texts[tunnel].state.text_align);
    // The label stands off the rim point on the side of its own quadrant.
    const bool west = row.azimuth > 180;
    EXPECT_EQ(texts[tunnel].points[0].x < 300, west);
    EXPECT_LT(texts[tunnel].points[0].y, 300) << "a northern azimuth labels above the centre";
  }
}

class PlanesViewJoints : public PlanesViewTest {
 protected:
  // Five joints, A, B and C the second, fourth and fifth, dips and dip
  // directions all different; unused joints hidden.
  void MakeFiveJoints() {
    ASSERT_TRUE(document->OnNewDocument());
    CJointSetList& joints = document->GetContent().joint_sets;
    joints.SetSize(5);
    const double dips[] = {20, 35, 50, 65, 80};
    const double directions[] = {10, 80, 150, 220, 290};
    for (int i = 0; i < 5; ++i) {
      joints.GetJointSet(i)->SetDip(dips[i]);
      joints.GetJointSet(i)->SetDipDirection(directions[i]);
    }
    joints.SetJointA(1);
    joints.SetJointB(3);
    joints.SetJointC(4);
    CDisplayOptions options = document->GetDisplayOptions();
    options.m_stereo_unused_joints = 0;
    document->ApplyDisplayOptions(options);
  }
  bool UnusedShownChecked() {
    CCmdUi ui(kIdShowUnusedJoints);
    EXPECT_TRUE(view->OnUpdateCommand(ui));
    EXPECT_TRUE(ui.IsEnabled());
    return ui.IsChecked();
  }
};

// Hidden, only A, B, C and the axis are drawn, each joint in its slot's
// colour; "Show Unused Joints" adds joints 1 and 3 in light grey, is no
// undo step and leaves the model unmodified; a second click hides them.
TEST_F(PlanesViewJoints, UnusedJointsShowOnlyWhenSwitchedOn) {
  MakeFiveJoints();
  ShowView(600, 600);
  const bool modified = document->IsModified();
  const int undo_index = document->GetUndoManager().GetCurrentIndex();
  EXPECT_EQ(Labels(*view), (std::vector<std::string>{"Tunnel", "2", "4", "5"}));
  EXPECT_FALSE(UnusedShownChecked());
  const QImage hidden = GrabPicture(*view, "planes_view_unused_hidden.png");
  // Joints 1 and 3 dip 20 towards 10 and 50 towards 150.
  const std::pair<double, double> unused[] = {{10.0, 20.0}, {150.0, 50.0}};
  for (const auto& [direction, dip] : unused) {
    EXPECT_FALSE(ColourNear(hidden, EqualAnglePixel({300, 300}, 240, direction, dip), kGrey)) << direction;
  }
  const CDisplayOptions& display = document->GetDisplayOptions();
  const double directions[] = {80, 220, 290};
  const double dips[] = {35, 65, 80};
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    // The dip vector of each used joint lies on its great circle.
    EXPECT_TRUE(ColourNear(hidden, EqualAnglePixel({300, 300}, 240, directions[slot], dips[slot]),
                           ToQColor(display.GetJointColour(slot))));
  }

  ASSERT_TRUE(view->OnCommand(kIdShowUnusedJoints));
  EXPECT_EQ(Labels(*view), (std::vector<std::string>{"Tunnel", "1", "2", "3", "4", "5"}));
  EXPECT_TRUE(UnusedShownChecked());
  EXPECT_EQ(document->IsModified(), modified);
  EXPECT_EQ(document->GetUndoManager().GetCurrentIndex(), undo_index);
  QCoreApplication::processEvents();
  const QImage shown = GrabPicture(*view, "planes_view_unused_shown.png");
  for (const auto& [direction, dip] : unused) {
    EXPECT_TRUE(ColourNear(shown, EqualAnglePixel({300, 300}, 240, direction, dip), kGrey)) << direction;
  }
  // Two great circles of some 300 px each, beyond the odd grey pixel at the
  // edge of a letter.
  EXPECT_GT(CountColour(shown, kGrey), CountColour(hidden, kGrey) + 400);

  ASSERT_TRUE(view->OnCommand(kIdShowUnusedJoints));
  EXPECT_EQ(Labels(*view), (std::vector<std::string>{"Tunnel", "2", "4", "5"}));
}

// The square example on screen: joints A, B, C (dip 45 towards 180, 60
// and 296) cross their dip vectors, r = 240 tan 22.5 = 99.4 px from the
// centre, in their joint colours; the axis (trend 30, plunge 0) is marked
// by a cross on the rim whose arms, at 45 degrees to the axis, reach
// 240 tan 1.25 = 5.2 px each way. With the grey switch everything is black.
TEST_F(PlanesViewTest, TheSquareExampleShowsItsJointsAndAxisMarker) {
  OpenSquareExample();
  CDisplayOptions options = document->GetDisplayOptions();
  options.SetStereonetProjection(kStereonetEqualAngle);
  document->ApplyDisplayOptions(options);
  ShowView(600, 600);
  const QPointF centre(300, 300);
  const double directions[] = {180, 60, 296};
  const QPointF rim = EqualAnglePixel(centre, 240, 30, 0);
  for (const bool grey : {false, true}) {
    SCOPED_TRACE(grey);
    options.SetGrayscale(grey);
    document->ApplyDisplayOptions(options);
    QCoreApplication::processEvents();
    const QImage picture = GrabPicture(*view, grey ? "planes_view_square_grey.png" : "planes_view_square.png");
    EXPECT_EQ(picture.pixelColor(3, 3), kWhite);
    for (int slot = 0; slot < 3; ++slot) {
      const QColor colour = grey ? kBlack : ToQColor(options.GetJointColour(slot));
      EXPECT_TRUE(ColourNear(picture, EqualAnglePixel(centre, 240, directions[slot], 45), colour)) << slot;
    }
    const double kDegree = 3.14159265358979323846 / 180.0;
    for (const double arm : {75.0, 165.0, 255.0, 345.0}) {
      const QPointF end = rim + 4.5 * QPointF(std::sin(arm * kDegree), -std::cos(arm * kDegree));
      EXPECT_TRUE(ColourNear(picture, end, kBlack)) << "arm towards " << arm;
    }
  }
}

// A page rectangle of a larger surface takes the whole net, centred in it;
// nothing outside the rectangle is touched. The rectangle (100, 50)-(500,
// 450) is 400 px square: the net's radius is 160 px around (300, 250).
TEST_F(PlanesViewTest, DrawsIntoAPageRectangle) {
  OpenSquareExample();
  ShowView(300, 200);
  CQtRasterSurface page(1000, 800);
  page.FillSolidRect({0, 0, 1000, 800}, 0x808080);
  view->DrawStereonet(page, {100, 50, 500, 450});
  const QImage& picture = page.Image();
  SavePicture(picture, "planes_view_page.png");
  const QColor background(128, 128, 128);
  for (const QPoint outside : {QPoint(50, 40), QPoint(99, 300), QPoint(500, 300), QPoint(990, 790)}) {
    EXPECT_EQ(picture.pixelColor(outside), background) << outside.x() << "," << outside.y();
  }
  EXPECT_EQ(picture.pixelColor(110, 60), kWhite);
  EXPECT_TRUE(ColourNear(picture, {300, 90}, kBlack)) << "rim at north";
  EXPECT_TRUE(ColourNear(picture, {460, 250}, kBlack)) << "rim at east";
  const QPointF joint_a = EqualAnglePixel({300, 250}, 160, 180, 45);
  EXPECT_TRUE(ColourNear(picture, joint_a, ToQColor(document->GetDisplayOptions().GetJointColour(0))));
}

// Moving the mouse clears the main frame's coordinate pane: the net has no
// world position to show.
TEST_F(PlanesViewTest, MouseMovesClearTheCoordinatePane) {
  OpenSquareExample();
  ShowView(400, 400);
  main_frame.coordinates.clear();
  QTest::mouseMove(view.get(), QPoint(200, 150));
  QTest::mouseMove(view.get(), QPoint(220, 160));
  ASSERT_FALSE(main_frame.coordinates.empty());
  EXPECT_EQ(main_frame.coordinates.back().second.x, DBL_MAX);
  EXPECT_EQ(main_frame.coordinates.back().second.y, DBL_MAX);
}

// The right button's popup offers the four items of the net's menu.
TEST_F(PlanesViewJoints, TheContextMenuOffersItsItems) {
  RegisterAppCommands(registry);
  RegisterSettingsDialogCommands(registry);
  MakeFiveJoints();
  ShowView(400, 400);
  QStringList shown;
  view->SetMenuRunner([&shown](QMenu& menu, const QPoint&) -> QAction* {
    for (QAction* action : menu.actions()) shown << (action->isSeparator() ? QString("-") : action->text());
    return nullptr;
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 200), view->mapToGlobal(QPoint(200, 200)));
  QCoreApplication::sendEvent(view.get(), &event);
  EXPECT_EQ(shown, (QStringList{"&Project Settings...", "&Input Data...", "Show Unused Joints", "-", "&Close Menu"}));
}

// "Close View" closes the view's child window once the command returned.
TEST_F(PlanesViewTest, CloseViewClosesItsWindow) {
  OpenSquareExample();
  QMdiArea area;
  auto* frame = new QMdiSubWindow;
  frame->setAttribute(Qt::WA_DeleteOnClose);
  area.addSubWindow(frame);
  const CViewContext context{*document, &main_frame, frame};
  auto* planes = dynamic_cast<CPlanesView*>((*registry.ViewKinds().FindView(kViewStereonet))(context));
  ASSERT_NE(planes, nullptr);
  frame->setWidget(planes);
  area.show();
  frame->show();
  planes->OnInitialUpdate();
  ASSERT_TRUE(planes->OnCommand(kIdCloseView));
  EXPECT_EQ(area.subWindowList().size(), 1) << "not under its own handler";
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

// Whole turns come off a trend; a non-zero multiple of 360 stays a full
// turn, as adding or taking away 360 at a time would leave it.
TEST(WrapTrendForNet, BringsTrendsIntoOneTurnEitherWay) {
  const struct {
    double trend;
    double wrapped;
  } rows[] = {{-400, -40}, {370, 10}, {0, 0}, {359.5, 359.5}, {-359.5, -359.5}, {360, 360},
              {720, 360}, {-720, -360}, {1e6 + 0.5, 280.5}, {-1e6, -280}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.trend);
    EXPECT_DOUBLE_EQ(WrapTrendForNet(row.trend), row.wrapped);
  }
}

}  // namespace
