#pragma once

#include <string>

#include <QColor>
#include <QImage>

class QWidget;

// Pictures of widgets for the tests: what the widget shows, grabbed as an
// image and written as a PNG into the build folder, for a person to look at.
QImage GrabPicture(QWidget& widget, const std::string& png_name);
// Whether two colours are the same to within a few levels per channel
// (antialiasing and palette rounding).
bool NearColour(const QColor& a, const QColor& b, int tolerance = 8);
