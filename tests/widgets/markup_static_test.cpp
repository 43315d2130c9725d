#include <filesystem>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/widgets/widget_pictures.h"
#include "widgets/markup_static.h"

namespace {

QString PicturePath(const char* name) {
  const std::filesystem::path folder = std::filesystem::path(TESKRA_BINARY_DIR) / "pictures" / "widgets";
  std::filesystem::create_directories(folder);
  return QString::fromStdString((folder / name).string());
}

QImage WhiteImage() {
  QImage image(240, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// "H<sub>2</sub>O" in a 15-point font at the image's 96 dpi: H and O in
// 15 * 96 / 72 = 20 pixels, the 2 three points (4 pixels) smaller and moved
// down by two thirds of the font's line height, O back on the line. The same
// picture drawn piece by piece with plain QPainter calls must match it pixel
// for pixel.
TEST(MarkupStatic, SubscriptSitsTwoThirdsOfTheLineHeightLower) {
  CMarkupStatic label("H<sub>2</sub>O");
  QFont base = label.font();
  base.setPointSize(15);
  label.setFont(base);

  QImage drawn = WhiteImage();
  ASSERT_EQ(drawn.logicalDpiY(), 96);
  {
    QPainter painter(&drawn);
    label.DrawInto(painter, QPoint(0, 0), 0);
  }
  drawn.save(PicturePath("markup_subscript.png"));

  QFont large = base;
  large.setPixelSize(20);
  QFont small = base;
  small.setPixelSize(16);
  QImage expected = WhiteImage();
  const int line_height = QFontMetrics(large, &expected).height();
  const int drop = 2 * line_height / 3;
  {
    QPainter painter(&expected);
    painter.setPen(Qt::black);
    const int h_width = QFontMetrics(large, &expected).horizontalAdvance("H");
    const int two_width = QFontMetrics(small, &expected).horizontalAdvance("2");
    painter.setFont(large);
    painter.drawText(QRect(0, 0, 100, 40), Qt::AlignLeft | Qt::AlignTop, "H");
    painter.setFont(small);
    painter.drawText(QRect(h_width, drop, 100, 40), Qt::AlignLeft | Qt::AlignTop, "2");
    painter.setFont(large);
    painter.drawText(QRect(h_width + two_width, 0, 100, 40), Qt::AlignLeft | Qt::AlignTop, "O");
  }
  expected.save(PicturePath("markup_subscript_expected.png"));
  EXPECT_GT(drop, 10);
  EXPECT_EQ(drawn, expected);

  const auto pieces = label.Layout(drawn, 0);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1].top_left.y(), drop);
  EXPECT_EQ(pieces[2].top_left.y(), 0);
  EXPECT_EQ(pieces[2].font.pixelSize(), 20);
}

// A label on screen: red and blue runs where the layout puts them, a size
// that fails drawn as its keyword, and a label as large as its runs.
TEST(MarkupStatic, ShowsColouredRunsAndFailedTagsAsText) {
  QWidget window;
  window.setAutoFillBackground(true);
  QPalette white = window.palette();
  white.setColor(QPalette::Window, Qt::white);
  window.setPalette(white);
  auto* label = new CMarkupStatic("<size=20><color=Red>RRR<color=0,0,255><b>BBB</color>k<size=500>x", &window);
  label->move(10, 10);
  label->resize(label->sizeHint());
  window.resize(label->width() + 20, label->height() + 20);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QImage picture = GrabPicture(window, "markup_static.png");

  const auto pieces = label->Layout(*label, 0);
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[3].text, "<size=") << "the failed tag's keyword";
  EXPECT_EQ(pieces[4].text, "x");
  EXPECT_EQ(pieces[4].font.pixelSize(), pieces[3].font.pixelSize()) << "the size stays";
  EXPECT_TRUE(pieces[1].font.bold());
  EXPECT_GE(label->sizeHint().width(), pieces[4].top_left.x() + pieces[4].size.width());

  const auto holds = [&](const CMarkupStatic::Piece& piece, const QColor& colour) {
    const QRect box(label->mapTo(&window, piece.top_left), piece.size);
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        if (NearColour(picture.pixel(x, y), colour, 10)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(holds(pieces[0], Qt::red));
  EXPECT_FALSE(holds(pieces[0], Qt::blue));
  EXPECT_TRUE(holds(pieces[1], Qt::blue));
  EXPECT_TRUE(holds(pieces[2], label->palette().color(QPalette::WindowText))) << "</color> restores";
  EXPECT_TRUE(NearColour(picture.pixel(3, 3), Qt::white, 0));
}

}  // namespace
