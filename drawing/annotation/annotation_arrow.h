#pragma once

#include <climits>
#include <string>

#include "platform/colour_ref.h"
#include "platform/drawing_surface.h"

class CViewTransform;

// Label anchor flags: where a text lies relative to its point.
constexpr unsigned kAnchorRight = 0x10;        // pushed right of the point by an offset
constexpr unsigned kAnchorCentreX = 0x20;      // centred horizontally
constexpr unsigned kAnchorLeft = 0x40;         // left of the point
constexpr unsigned kAnchorBelow = 0x80;        // pushed below the point by an offset
constexpr unsigned kAnchorCentreY = 0x100;     // centred vertically
constexpr unsigned kAnchorAbove = 0x200;       // above the point
// Named anchors 0-5: above, below, right, left, centred, top-left at the point.
constexpr int kAnchorTopLeft = 5;

// An arrow with a head, and text labels, drawn in device pixels over a
// drawing: used for pressure arrows with their values and for captions.
class CAnnotationArrow {
 public:
  CAnnotationArrow() { SetAngle(m_half_angle); }
  virtual ~CAnnotationArrow() = default;

  void SetAngle(double degrees);
  void SetWhiteFill(bool white) { m_white_fill = white; }
  void SetLabelOffsets(bool on, int x, int y);
  void SetHeadAtStart(bool at_start) { m_head_at_start = at_start; }
  void SetBarbs(bool minus, bool plus);
  // Lengths in units of the arrow size.
  void SetProportions(double head_length, double head_inset, double shaft_length);
  // The arrow size from inches, shrunk with symbol scales below 1.
  void SetHeadSize(const CDrawingSurface& surface, double scale, double width, double height);

  // An arrow from the start towards the end (world); width and height in
  // inches, height -1 to keep the last size, both -1 for the arrow's own
  // screen length. Returns the shaft end in pixels.
  CPixelPoint Draw(CDrawingSurface& surface, double start_x, double start_y, double end_x,
                   double end_y, const CViewTransform& viewport, COLORREF colour, double scale,
                   double width, double height);

  void DrawLabelAt(CDrawingSurface& surface, const CViewTransform& viewport, double x, double y,
                   const std::string& text, int anchor, COLORREF colour, int background_mode);
  void DrawLabel(CDrawingSurface& surface, CPixelPoint at, const std::string& text, int anchor,
                 COLORREF colour, int background_mode) const;
  // Text with line breaks, each line moved along the escapement's normal.
  void DrawMultilineText(CDrawingSurface& surface, CPixelPoint at, int escapement,
                         const std::string& text, int anchor, COLORREF colour,
                         int background_mode) const;

  // Hides the text when the font would be 5 pixels high or less.
  void CreateLabelFont(const CDrawingSurface& surface, int point_size, double scale,
                       int escapement, int weight, const std::string& face, bool italic);
  static int GetLabelAnchor(double radians);
  // Moves `point` to the top-left corner of a w x h text placed by `anchor`.
  void AdjustAnchor(CPixelPoint& point, int width, int height, int anchor) const;

  bool IsTextHidden() const { return m_text_hidden; }
  const CFontDesc& GetLabelFont() const { return m_label_font; }
  CPixelSize GetArrowSize() const { return m_arrow_size; }
  CPixelPoint GetShaftEnd() const { return m_shaft_end; }

 private:
  // Selects the label font, colour and mode, and moves `at` to the corner of
  // the measured text, which it returns.
  CPixelRect PrepareLabel(CDrawingSurface& surface, CPixelPoint& at, const std::string& text,
                          int anchor, COLORREF colour, int background_mode) const;
  CPixelPoint ArrowPoint(CPixelPoint start, double dir_x, double dir_y, double u, double v) const;

  bool m_minus_barb = true;
  bool m_plus_barb = true;
  bool m_head_at_start = true;
  bool m_text_hidden = false;
  double m_half_angle = 10.0;
  double m_sin_half = 0;
  double m_cos_half = 1;
  double m_head_length = 0.2;
  double m_head_inset = 0.15;
  double m_shaft_length = 2.0;
  CPixelPoint m_shaft_end;
  CPixelSize m_arrow_size{INT_MAX, INT_MAX};
  CFontDesc m_label_font;
  bool m_white_fill = false;
  bool m_label_offsets_on = false;
  int m_label_offset_x = 0;
  int m_label_offset_y = 0;
};
