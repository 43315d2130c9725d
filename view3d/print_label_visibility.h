#pragma once

#include <functional>
#include <span>
#include <string>

#include <QSize>

class CEnt_Wedges;

// The picture of a pane rendered for print: its size, and its depth buffer
// as OpenGL reads it (rows from the bottom, `width` values a row).
struct CPrintPictureDepths {
  int width = 0;
  int height = 0;
  std::span<const float> depths;
};

// How a wedge number shows on the screen's pane: its extent and the height
// of its glyphs above the baseline in the font's pixels, and how many picture
// pixels one pixel of the screen's pane is.
struct CScreenLabelFont {
  std::function<QSize(const std::string&)> extent;
  int ascent = 0;
  double picture_pixels_per_pane_pixel = 1.0;
};

// Keeps, of the wedge numbers the scene collected for the page, those the
// screen shows. On screen a number is drawn at its anchor's depth, and the
// depth test hides it wherever the scene lies nearer; so a number is kept
// when some of its place (beside its anchor as the screen puts it, as large
// relative to the pane as on the screen) is not covered by nearer geometry.
void KeepLabelsShownOnScreen(CEnt_Wedges& wedges, const CPrintPictureDepths& picture, const CScreenLabelFont& font);
