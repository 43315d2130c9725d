/*
 * Writes text, bitmaps and pictures through CQtClipboard and reads most of them back through
 * QGuiApplication::clipboard(), so the wrapper is judged by what another Qt program would receive.
 * That clipboard is one object shared by the whole process, and it needs a live QGuiApplication.
 * Each test therefore puts its own content there before it reads, and relies on nothing left by
 * another test.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "drawing/clipboard_text.h"
#include "platform_qt/qt_clipboard.h"

namespace {

TEST(QtClipboard, PlainTextAndRegisteredFormat) {
  CQtClipboard clipboard;
  ASSERT_TRUE(CopyTextToClipboard(clipboard, "1.25\t3"));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1.25\t3");

  ASSERT_TRUE(CopyTextToClipboard(clipboard, "", kDxfClipboardFormat));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const QByteArray bytes =
      data->data(QString::fromStdString(CQtClipboard::MimeTypeOf("Stravik DXF Exchange")));
  ASSERT_EQ(bytes.size(), 1);  // an empty text is its terminating zero
  EXPECT_EQ(bytes[0], '\0');
}

TEST(QtClipboard, ReadsBackPlainTextOnly) {
  CQtClipboard clipboard;
  ASSERT_TRUE(clipboard.SetText("x\ty\r\n1,2", ""));
  EXPECT_EQ(clipboard.GetText(), "x\ty\r\n1,2");
  // The bitmap replaces the text copied above, so GetText must answer nullopt and not the old
  // string.
  ASSERT_TRUE(clipboard.SetBitmap(CPackedDib(2, 2)));
  EXPECT_EQ(clipboard.GetText(), std::nullopt) << "a picture is no text to paste";
}

TEST(QtClipboard, BitmapKeepsItsPixels) {
  CQtClipboard clipboard;
  CPackedDib dib(3, 2);
  dib.SetPixel(0, 0, MakeColour(10, 20, 30));
  // The two coloured pixels are opposite corners of the 3 by 2 picture, so an image flipped either
  // way would fail.
  dib.SetPixel(2, 1, MakeColour(200, 100, 50));
  ASSERT_TRUE(clipboard.SetBitmap(dib));
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(image.pixel(2, 1), qRgb(200, 100, 50));
  // A pixel never set in a new CPackedDib is expected to be white.
  EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
  EXPECT_FALSE(clipboard.SetBitmap(CPackedDib()));
}

// A picture travels as an image and, under the SVG type, as its vector
// form, both in the one copy.
TEST(QtClipboard, PictureCarriesTheImageAndTheSvgTogether) {
  CQtClipboard clipboard;
  CPackedDib dib(2, 1);
  dib.SetPixel(1, 0, MakeColour(200, 100, 50));
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"1\"/>";
  ASSERT_TRUE(clipboard.SetPicture(dib, svg));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->data(CQtClipboard::kSvgMimeType).toStdString(), svg);
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(image.size(), QSize(2, 1));
  EXPECT_EQ(image.pixel(1, 0), qRgb(200, 100, 50));
  EXPECT_FALSE(clipboard.SetPicture(CPackedDib(), svg)) << "an empty picture is refused";
  // The same QMimeData pointer shows that the refused call did not replace the clipboard's
  // content.
  EXPECT_EQ(data, QGuiApplication::clipboard()->mimeData()) << "and leaves the clipboard as it was";
}

}  // namespace
