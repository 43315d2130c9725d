#pragma once

#include <string>
#include <vector>

#include "platform/colour_ref.h"
#include "platform/drawing_surface.h"
#include "platform/pixel_geometry.h"

class CStereonetDxfWriter;

// One entry of a stereonet: a plane (kind 0: dip, dip direction) or a line
// (any other kind: plunge, trend), drawn in its colour with its label.
struct CStereonetItem {
  double first_angle = 0.0;
  double second_angle = 0.0;
  COLORREF colour = 0;
  std::string label;
  int kind = 0;
};

// A lower-hemisphere stereonet, equal angle or equal area, with great
// circles for planes and diameters with a cross for lines, each labelled
// with its name and angles. It works in its own logical units: the net has
// radius R, its centre is the origin and y points up (north). Drawn on a
// surface, a window 2.5 R wide and high is fitted into the target rectangle
// (so the net spans 80 per cent of the shorter side); with a DXF sink the
// same lines, circles and texts go to the file in logical units instead.
//
// It holds no toolkit object: the preview widget paints it, and the
// stereonet view builds one for each paint, print or export.
class CStereonetCtrl {
 public:
  static constexpr int kDefaultNetRadius = 12000;
  static constexpr double kDefaultLabelScale = 0.75;
  static constexpr int kPlaneKind = 0;
  static constexpr int kLineKind = 1;

  CStereonetCtrl();

  // -- What is drawn
  // Fixes the radius and the two label fonts, whose heights follow the
  // label scale in force at this call.
  void SetNetRadius(int radius);
  int GetNetRadius() const { return m_radius; }
  void SetLabelScale(double scale) { m_label_scale = scale; }
  double GetLabelScale() const { return m_label_scale; }
  void AddPlane(double first_angle, double second_angle, COLORREF colour, const std::string& label, int kind);
  void RemoveAllPlanes() { m_items.clear(); }
  const std::vector<CStereonetItem>& GetPlanes() const { return m_items; }
  // 8150 equal angle, 8151 equal area; any other code draws every
  // direction at the centre.
  void SetProjection(int code) { m_projection = code; }
  int GetProjection() const { return m_projection; }
  // Every item black, whatever its colour.
  void SetMonochrome(bool on) { m_monochrome = on; }
  bool IsMonochrome() const { return m_monochrome; }
  // Written only into a DXF file, above the net.
  void SetCaption(const std::string& caption) { m_caption = caption; }
  // Not owned; null draws on the surface.
  void SetDxfSink(CStereonetDxfWriter* sink) { m_sink = sink; }

  // -- Drawing
  // The surface and the rectangle of it the next Draw fills. The surface
  // may be null when a DXF sink takes the drawing.
  void SetTarget(const CPixelRect& rect, CDrawingSurface* surface);
  // The width in device pixels of the lines drawn without a width of their
  // own (the circle, the ticks, the planes and lines): 0, the default, is
  // one device pixel, right on a screen but a hairline on paper.
  void SetHairlineWidth(int pixels) { m_hairline = pixels; }
  void Draw();

  // -- Geometry
  // The logical position of the direction of trend t (clockwise from north)
  // and plunge p (down positive) on the net, integer parts as drawn.
  CPixelPoint ProjectPoint(double trend, double plunge) const;
  // The pixel of a logical point in the last target.
  CPixelPoint ToPixel(CPixelPoint logical) const;
  // Pixels per logical unit in the last target.
  double PixelScale() const { return m_scale; }

  // The 91 logical points of a plane's great circle, from strike to strike.
  std::vector<CPixelPoint> GreatCircle(double dip, double dip_direction) const;

 private:
  // -- Output primitives: to the surface, or to the DXF sink relative to
  // the net centre.
  void MoveTo(CPixelPoint point);
  void LineTo(CPixelPoint point);
  void DrawPolyline(const std::vector<CPixelPoint>& points);
  void DrawCircle(CPixelPoint centre, int radius);
  // The surface takes the text aligned by its align bits; a DXF file by
  // its horizontal (0 left, 1 centre, 2 right) and vertical (0 baseline,
  // 2 middle, 3 top) codes.
  void PutText(CPixelPoint at, const std::string& text, unsigned surface_align, int dxf_horizontal,
               int dxf_vertical);

  void SelectPen(int style, int logical_width, COLORREF colour);
  void SetTextColour(COLORREF colour);
  void SelectFont(int logical_height);
  int PixelLength(int logical) const;

  void DrawNet();
  int TickPlunge() const;
  void DrawTicks(int tick_plunge);
  void DrawCompassLetters(int half_cross);
  void WriteDxfLettersAndTitle();
  void DrawItem(const CStereonetItem& item);
  void DrawPlane(double dip, double azimuth);
  void DrawLine(double plunge, double azimuth);
  void DrawItemLabel(const CStereonetItem& item, double azimuth);
  int TextLineHeight(const std::string& text) const;

  std::vector<CStereonetItem> m_items;
  int m_radius = kDefaultNetRadius;
  double m_label_scale = kDefaultLabelScale;
  int m_large_font_height = 0;  // logical
  int m_small_font_height = 0;  // logical
  int m_projection;
  bool m_monochrome = false;
  std::string m_caption;
  CStereonetDxfWriter* m_sink = nullptr;

  // -- Per draw
  CDrawingSurface* m_surface = nullptr;
  CPixelRect m_rect;
  double m_scale = 1.0;
  int m_hairline = 0;              // device pixels
  CPixelPoint m_position;          // logical, for the DXF lines
  COLORREF m_pen_colour = 0;
  COLORREF m_text_colour = 0;
  int m_font_height = 0;           // logical
};
