/*
 * Turns widgets and colours into images that tests can compare by pixel, and stores PNGs under the
 * build tree's pictures/widgets folder.
 */
#include "tests/widgets/widget_pictures.h"

#include <cstdlib>
#include <filesystem>

#include <QPixmap>
#include <QWidget>

QImage GrabPicture(QWidget& widget, const std::string& png_name) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  SavePicture(image, png_name);
  return image;
}

void SavePicture(const QImage& image, const std::string& png_name) {
  const std::filesystem::path folder = std::filesystem::path(TESKRA_BINARY_DIR) / "pictures" / "widgets";
  // Saving an image does not create missing folders; a folder already there is no error.
  std::filesystem::create_directories(folder);
  image.save(QString::fromStdString((folder / png_name).string()));
}

QIcon SolidIcon(const QColor& colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

// The limit is inclusive and alpha is ignored: at tolerance 8, 250 matches 242 but not 241.
bool NearColour(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}
