#pragma once

#include <string>

#include <QColor>
#include <QIcon>
#include <QImage>

class QWidget;

// Pictures of widgets for the tests: what the widget shows, grabbed as an
// image and written as a PNG into the build folder, for a person to look at.
QImage GrabPicture(QWidget& widget, const std::string& png_name);
// A picture drawn some other way, written beside the grabbed ones.
void SavePicture(const QImage& image, const std::string& png_name);
// A 16 x 16 icon of one colour, easy to find again in a picture.
QIcon SolidIcon(const QColor& colour);
// Whether two colours are the same to within a few levels per channel
// (antialiasing and palette rounding).
bool NearColour(const QColor& a, const QColor& b, int tolerance = 8);
