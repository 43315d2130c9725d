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
  ASSERT_TRUE(clipboard.SetBitmap(CPackedDib(2, 2)));
  EXPECT_EQ(clipboard.GetText(), std::nullopt) << "a picture is no text to paste";
}

TEST(QtClipboard, BitmapKeepsItsPixels) {
  CQtClipboard clipboard;
  CPackedDib dib(3, 2);
  dib.SetPixel(0, 0, MakeColour(10, 20, 30));
  dib.SetPixel(2, 1, MakeColour(200, 100, 50));
  ASSERT_TRUE(clipboard.SetBitmap(dib));
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(image.pixel(2, 1), qRgb(200, 100, 50));
  EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
  EXPECT_FALSE(clipboard.SetBitmap(CPackedDib()));
}

}  // namespace
