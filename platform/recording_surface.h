#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/drawing_surface.h"

// A drawing surface that draws nothing and writes down every call instead,
// so that tests can check what was drawn, where and with which pen, without
// a display.
//
// Fixed device (unless the constructor is told otherwise): 800 x 600 pixels,
// 96 pixels per inch in x and y, not a printer.
// Fixed font metrics: a font of pixel height h (FontPixelHeight: the pixel
// height asked for, else tenths of a point x vertical pixels per inch / 720,
// rounded, at least 1) gives every character (UTF-8 code point) a width of
// (h + 1) / 2 pixels and every line a height of h pixels, whatever the face,
// weight or escapement.

enum class SurfaceCallKind {
  Line,
  Polygon,
  Ellipse,
  Rectangle,
  FillSolidRect,
  Text,
  DragRect,
  SelectPen,
  SelectBrush,
  SelectFont,
  TextColour,
  BkColour,
  BkMode,
  TextAlign,
  Rop,
  Clip,
  RestoreState,
};

struct CRecordedCall {
  SurfaceCallKind kind = SurfaceCallKind::Line;
  std::vector<CPixelPoint> points;  // Line: from, to; Polygon: the corners
  CPixelRect rect;                  // Ellipse, Rectangle, FillSolidRect, DragRect (new frame)
  CPixelRect previous_rect;         // DragRect: the frame taken away
  COLORREF colour = 0;              // FillSolidRect
  std::string text;                 // Text
  std::optional<CPixelRect> text_clip;
  CSurfaceState state;  // the surface's state when the call was made
};

struct CRecordingDevice {
  CPixelSize size{800, 600};
  int pixels_per_inch_x = 96;
  int pixels_per_inch_y = 96;
  bool printing = false;
};

class CRecordingSurface : public CDrawingSurface {
 public:
  explicit CRecordingSurface(const CRecordingDevice& device = {});

  const std::vector<CRecordedCall>& Calls() const { return m_calls; }
  std::vector<CRecordedCall> CallsOf(SurfaceCallKind kind) const;
  // Only the calls that put something on the device (lines, figures, text).
  std::vector<CRecordedCall> DrawingCalls() const;
  void Clear() { m_calls.clear(); }

  CPixelSize GetTextExtent(const std::string& text) const override;
  CPixelSize GetDeviceSize() const override { return m_device.size; }
  int GetPixelsPerInchX() const override { return m_device.pixels_per_inch_x; }
  int GetPixelsPerInchY() const override { return m_device.pixels_per_inch_y; }
  bool IsPrinting() const override { return m_device.printing; }
  void DrawDragRect(const CPixelRect& rect, const CPixelRect& previous) override;

 protected:
  void OnStateCall(StateCall call) override;
  void DoLine(CPixelPoint from, CPixelPoint to) override;
  void DoPolygon(const std::vector<CPixelPoint>& points) override;
  void DoEllipse(const CPixelRect& rect) override;
  void DoRectangle(const CPixelRect& rect) override;
  void DoFillSolidRect(const CPixelRect& rect, COLORREF colour) override;
  void DoTextOut(CPixelPoint at, const std::string& text,
                 const std::optional<CPixelRect>& clip) override;

 private:
  CRecordedCall& Record(SurfaceCallKind kind);

  CRecordingDevice m_device;
  std::vector<CRecordedCall> m_calls;
};
