/*
 * Converts between the stored font description and Qt's font, and runs the font dialog between the
 * two conversions. The point size travels beside the description, whose height is derived from it
 * and the vertical resolution.
 */
#include "widgets/font_dialog.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "widgets/dialog_environment.h"

namespace {

int ScreenDpiY(const QWidget* parent) {
  if (parent != nullptr) return parent->logicalDpiY();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

// -(points * dpi / 72), rounded half away from zero as the stored heights were.
std::int32_t HeightOfPoints(int points, int dpi) {
  // 10 points at 96 dpi are 13.33 pixels and give -13.
  return -static_cast<std::int32_t>(std::lround(static_cast<double>(points) * dpi / 72.0));
}

}  // namespace

QFont ToQFont(const CLogFont& font, int point_size) {
  QFont qfont(QString::fromStdString(font.faceName));
  // Without a positive size or weight the Qt font keeps its default for that property.
  if (point_size > 0) qfont.setPointSize(point_size);
  if (font.weight > 0) qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  qfont.setItalic(font.italic != 0);
  qfont.setUnderline(font.underline != 0);
  qfont.setStrikeOut(font.strikeOut != 0);
  return qfont;
}

void ApplyQFont(const QFont& chosen, CLogFont& font) {
  font.faceName = chosen.family().toStdString();
  font.weight = chosen.weight();
  font.italic = chosen.italic() ? 1 : 0;
}

bool ChooseFontDialog(QWidget* parent, CLogFont& font, int& point_size) {
  font.height = HeightOfPoints(point_size, ScreenDpiY(parent));
  QFontDialog dialog(ToQFont(font, point_size), parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (RunModal(dialog) != QDialog::Accepted) return false;
  const QFont chosen = dialog.selectedFont();
  ApplyQFont(chosen, font);
  // Fractions of a point are cut off, so 10.5 becomes 10; the height is then computed from the
  // whole number to keep the two in agreement.
  point_size = static_cast<int>(chosen.pointSizeF());
  font.height = HeightOfPoints(point_size, ScreenDpiY(parent));
  return true;
}
