/*
 * Puts bitmaps, pictures and text on the system clipboard and reads text back. Each setter fetches
 * the clipboard and prepares its data first, so a false return leaves the old contents in place.
 */
#include "platform_qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <memory>

namespace {

// Null when no application object exists; the methods that use the clipboard then report failure.
QClipboard* SystemClipboard() {
  return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
}

// The bitmap as a Qt image; a null image for an empty bitmap.
QImage ImageOf(const CPackedDib& bitmap) {
  if (bitmap.IsEmpty()) return QImage();
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const COLORREF c = bitmap.GetPixel(x, y);
      image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  }
  return image;
}

}  // namespace

// "Rich Text" gives application/x-qt-windows-mime;value="Rich Text". The name goes in unescaped,
// so it must not hold a double quote.
std::string CQtClipboard::MimeTypeOf(const std::string& format_name) {
  return "application/x-qt-windows-mime;value=\"" + format_name + "\"";
}

bool CQtClipboard::SetBitmap(const CPackedDib& bitmap) {
  QClipboard* clipboard = SystemClipboard();
  const QImage image = ImageOf(bitmap);
  if (!clipboard || image.isNull()) return false;
  clipboard->setImage(image);
  return true;
}

bool CQtClipboard::SetPicture(const CPackedDib& bitmap, const std::string& svg) {
  QClipboard* clipboard = SystemClipboard();
  const QImage image = ImageOf(bitmap);
  if (!clipboard || image.isNull()) return false;
  // Image and SVG travel in one QMimeData, because a second call to the clipboard would replace
  // the first form. The receiving program can take either one.
  auto data = std::make_unique<QMimeData>();
  data->setImageData(image);
  data->setData(kSvgMimeType, QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  clipboard->setMimeData(data.release());  // the clipboard owns it from here
  return true;
}

bool CQtClipboard::SetText(const std::string& text, const std::string& format_name) {
  QClipboard* clipboard = SystemClipboard();
  if (!clipboard) return false;
  if (format_name.empty()) {
    clipboard->setText(QString::fromStdString(text));
    return true;
  }
  auto data = std::make_unique<QMimeData>();
  QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  // The zero is part of the data sent under a named format: "abc" goes out as 4 bytes. Plain text
  // above goes without it.
  bytes.append('\0');
  data->setData(QString::fromStdString(MimeTypeOf(format_name)), bytes);
  clipboard->setMimeData(data.release());  // the clipboard owns it from here
  return true;
}

std::optional<std::string> CQtClipboard::GetText() const {
  QClipboard* clipboard = SystemClipboard();
  if (!clipboard) return std::nullopt;
  // The clipboard keeps ownership of this object, so the text is copied out and the pointer is not
  // stored.
  const QMimeData* data = clipboard->mimeData();
  if (!data || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}
