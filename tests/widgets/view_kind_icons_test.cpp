#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QPainter>

#include "model/view_kinds.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/view_kind_icons.h"
#include "widgets/view_kind_pictures.h"

namespace {

using namespace view_kind_colours;

constexpr int kKindsWithPictures[] = {kViewStereonet,          kViewInfoViewer,       kViewOptimizationContours,
                                      kViewOptimizationChart,  kViewOpeningSection,   kViewPerimeterDesigner,
                                      kViewEndSupportDesigner, kViewMultiPerspective, kViewEndWedges,
                                      kViewFrontPerspective};

QImage Picture(int kind, int size) {
  return DrawViewKindPicture(kind, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool Transparent(const QImage& picture, QPoint at) { return qAlpha(picture.pixel(at)) == 0; }

// The colour's own channel stands clearly above the other two.
bool Reddish(QColor c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; }
bool Bluish(QColor c) { return c.blue() > c.red() + 80 && c.blue() > c.green() + 40; }

QImage Enlarged(const QImage& picture, int factor) {
  return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Every picture at 32 and 16 pixels, four times enlarged, in two columns of
// kinds.
void SaveSheet() {
  constexpr int kCell = 32 * 4 + 8;
  constexpr int kRows = (std::size(kKindsWithPictures) + 1) / 2;
  QImage sheet(4 * kCell, kCell * kRows, QImage::Format_ARGB32);
  sheet.fill(QColor(236, 236, 236));
  QPainter painter(&sheet);
  int index = 0;
  for (const int kind : kKindsWithPictures) {
    const QPoint corner((index / kRows) * 2 * kCell + 4, (index % kRows) * kCell + 4);
    painter.drawImage(corner, Enlarged(Picture(kind, 32), 4));
    painter.drawImage(corner + QPoint(kCell, 0), Enlarged(Picture(kind, 16), 4));
    ++index;
  }
  painter.end();
  SavePicture(sheet, "view_kind_icons.png");
}

}  // namespace

// Each kind with a picture of its own has it at both icon sizes, drawn
// (not blank) and unlike every other kind's; the four-pane 3D view and a
// view before its kind is set have none, so their windows carry the
// program's icon.
TEST(ViewKindIconsTest, EveryKindHasAPictureOfItsOwnAtBothSizes) {
  SaveSheet();
  std::vector<QImage> pictures;
  for (const int kind : kKindsWithPictures) {
    SCOPED_TRACE(kind);
    const QIcon icon = MakeViewKindIcon(kind);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    for (const int size : {16, 32}) {
      const QImage picture = Picture(kind, size);
      ASSERT_EQ(picture.size(), QSize(size, size));
      int drawn = 0;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
      }
      EXPECT_GT(drawn, size * size / 3);
    }
    pictures.push_back(Picture(kind, 32));
  }
  for (std::size_t a = 0; a < pictures.size(); ++a) {
    for (std::size_t b = a + 1; b < pictures.size(); ++b) {
      int differing = 0;
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) differing += pictures[a].pixel(x, y) != pictures[b].pixel(x, y) ? 1 : 0;
      }
      EXPECT_GT(differing, 32 * 32 / 10) << kKindsWithPictures[a] << " and " << kKindsWithPictures[b];
    }
  }
  for (const int kind : {kViewNone, kView3DWedges, 0, 999}) {
    EXPECT_TRUE(DrawViewKindPicture(kind, 32).isNull()) << kind;
    EXPECT_TRUE(MakeViewKindIcon(kind).isNull()) << kind;
  }
}

// The stereonet's great circles lie where the equal-angle projection puts
// them. A plane of dip d has its circle's deepest point R tan(45 - d/2)
// from the net's centre towards the dip direction (north up, east right):
// for R = 13.5 units, dip 40 towards 045 that is 6.30 units along
// (0.707, -0.707), the pixel (20, 11) in red; dip 62 towards 165 is 3.37
// units along (0.259, 0.966), the pixel (16, 19) in blue.
TEST(ViewKindIconsTest, TheStereonetsGreatCirclesFollowTheProjection) {
  const QImage net = Picture(kViewStereonet, 32);
  EXPECT_TRUE(Reddish(net.pixelColor(20, 11)));
  EXPECT_TRUE(Bluish(net.pixelColor(16, 19)));
  // The net is round: its square's corners stay clear; the paper between the
  // circles is white.
  EXPECT_TRUE(Transparent(net, {1, 1}));
  EXPECT_TRUE(Transparent(net, {30, 30}));
  EXPECT_TRUE(NearColour(net.pixelColor(22, 20), kPaper));
}

// Each picture shows what its kind stands for at known places.
TEST(ViewKindIconsTest, ThePicturesShowTheirKindsAtKnownPlaces) {
  const auto colour = [](int kind, int x, int y) { return Picture(kind, 32).pixelColor(x, y); };
  // The report: the folded corner cut off, a blue heading, white paper.
  EXPECT_TRUE(Transparent(Picture(kViewInfoViewer, 32), {30, 2}));
  EXPECT_TRUE(Bluish(colour(kViewInfoViewer, 12, 5)));
  EXPECT_TRUE(NearColour(colour(kViewInfoViewer, 25, 28), kPaper));
  // The contours: red at the best orientation, blue at the net's rim.
  EXPECT_TRUE(Reddish(colour(kViewOptimizationContours, 19, 12)));
  EXPECT_TRUE(Bluish(colour(kViewOptimizationContours, 16, 27)));
  // The chart: the peak marked red, the area under the curve filled.
  EXPECT_TRUE(Reddish(colour(kViewOptimizationChart, 16, 6)));
  EXPECT_TRUE(NearColour(colour(kViewOptimizationChart, 20, 22), QColor(150, 190, 240)));
  // The section: the outline's wall in blue, a vertex marked, paper inside.
  EXPECT_TRUE(Bluish(colour(kViewOpeningSection, 6, 20)));
  EXPECT_TRUE(NearColour(colour(kViewOpeningSection, 6, 26), kInk));
  EXPECT_TRUE(NearColour(colour(kViewOpeningSection, 12, 20), kPaper));
  // The support designer: rock, a roof bolt and a wall bolt, the opening.
  EXPECT_TRUE(NearColour(colour(kViewPerimeterDesigner, 3, 3), kRock));
  EXPECT_TRUE(Bluish(colour(kViewPerimeterDesigner, 15, 6)));
  EXPECT_TRUE(Bluish(colour(kViewPerimeterDesigner, 5, 20)));
  EXPECT_TRUE(NearColour(colour(kViewPerimeterDesigner, 16, 22), kPaper));
  // The end designer: a bolt's head on the wedge on the rock face.
  EXPECT_TRUE(Bluish(colour(kViewEndSupportDesigner, 16, 16)));
  EXPECT_TRUE(NearColour(colour(kViewEndSupportDesigner, 12, 20), kWedge));
  EXPECT_TRUE(NearColour(colour(kViewEndSupportDesigner, 3, 3), kRock));
}

// The 3D layouts show as many panes as their windows: a pane is a cell of
// the band across the picture in which the pane colour shows.
TEST(ViewKindIconsTest, TheLayoutsShowTheirPanes) {
  struct Row {
    int kind;
    int rows;
    int columns;
  };
  for (const Row& row :
       {Row{kViewMultiPerspective, 2, 4}, Row{kViewEndWedges, 1, 2}, Row{kViewFrontPerspective, 1, 2}}) {
    SCOPED_TRACE(row.kind);
    const QImage picture = Picture(row.kind, 32);
    EXPECT_TRUE(Transparent(picture, {16, 1}));
    EXPECT_TRUE(Transparent(picture, {16, 30}));
    const double width = 30.0 / row.columns;
    const double height = 22.0 / row.rows;
    for (int r = 0; r < row.rows; ++r) {
      for (int c = 0; c < row.columns; ++c) {
        const QRect cell(static_cast<int>(std::ceil(1.0 + c * width)), static_cast<int>(std::ceil(5.0 + r * height)),
                         static_cast<int>(width) - 1, static_cast<int>(height) - 1);
        int pane = 0;
        int wedge = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
          for (int x = cell.left(); x <= cell.right(); ++x) {
            pane += picture.pixelColor(x, y) == kPane ? 1 : 0;
            wedge += picture.pixelColor(x, y).saturation() > 120 ? 1 : 0;
          }
        }
        EXPECT_GT(pane, 0) << "pane " << r << "," << c;
        EXPECT_GT(wedge, 0) << "pane " << r << "," << c;
      }
    }
  }
  // The front pane of the front-and-perspective layout shows the opening
  // (white), its perspective pane only the wedge.
  const QImage front = Picture(kViewFrontPerspective, 32);
  int white_left = 0;
  int white_right = 0;
  for (int y = 5; y < 27; ++y) {
    for (int x = 1; x < 31; ++x) (x < 16 ? white_left : white_right) += front.pixelColor(x, y) == kPaper ? 1 : 0;
  }
  EXPECT_GT(white_left, 4);
  EXPECT_EQ(white_right, 0);
}
