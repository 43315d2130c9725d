#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/colour_ref.h"
#include "platform/pixel_geometry.h"

// The program draws its 2D views, printouts and exported images through this
// surface. It keeps the device-context habits the drawing code was written
// for (selected pen, brush and font, text colour and alignment, raster
// operation, clip box) while the backends decide how pixels are made: the
// Qt raster backend for windows, printers and images, and the recording
// surface for tests. No toolkit type appears here.

// -- Pen, brush and font descriptions

constexpr int kPenSolid = 0;
constexpr int kPenDash = 1;
constexpr int kPenDot = 2;
constexpr int kPenDashDot = 3;
constexpr int kPenNull = 5;

struct CPenDesc {
  int style = kPenSolid;
  int width = 1;  // device pixels; 0 draws one pixel wide
  COLORREF colour = 0;
  friend bool operator==(const CPenDesc&, const CPenDesc&) = default;
};

enum class BrushKind { Solid, Hatched, Hollow };

constexpr int kHatchHorizontal = 0;
constexpr int kHatchVertical = 1;
constexpr int kHatchForwardDiagonal = 2;
constexpr int kHatchBackwardDiagonal = 3;
constexpr int kHatchCross = 4;
constexpr int kHatchDiagonalCross = 5;

struct CBrushDesc {
  BrushKind kind = BrushKind::Solid;
  int hatch = kHatchHorizontal;  // only for hatched brushes
  COLORREF colour = 0xFFFFFF;

  static CBrushDesc Solid(COLORREF colour) { return {BrushKind::Solid, kHatchHorizontal, colour}; }
  static CBrushDesc Hatched(int hatch, COLORREF colour) { return {BrushKind::Hatched, hatch, colour}; }
  static CBrushDesc Hollow() { return {BrushKind::Hollow, kHatchHorizontal, 0}; }
  friend bool operator==(const CBrushDesc&, const CBrushDesc&) = default;
};

constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;

// A font is asked for either by its size in tenths of a point (converted
// with the device's vertical pixels per inch) or by its pixel height.
struct CFontDesc {
  std::string face = "Arial";
  int point_tenths = 0;  // used when pixel_height is 0
  int pixel_height = 0;
  int weight = kFontWeightNormal;
  bool italic = false;
  int escapement = 0;  // text direction, tenths of a degree counter-clockwise

  static CFontDesc Points(const std::string& face, int point_tenths) {
    CFontDesc font;
    font.face = face;
    font.point_tenths = point_tenths;
    return font;
  }
  static CFontDesc Pixels(const std::string& face, int pixel_height) {
    CFontDesc font;
    font.face = face;
    font.pixel_height = pixel_height;
    return font;
  }
  friend bool operator==(const CFontDesc&, const CFontDesc&) = default;
};

// -- Modes and flags

constexpr int kBackgroundTransparent = 1;
constexpr int kBackgroundOpaque = 2;

constexpr int kRopCopyPen = 13;  // pixels take the pen colour
constexpr int kRopNot = 6;       // pixels under the pen are inverted

// Text alignment bits of TextOut: one horizontal and one vertical choice.
constexpr unsigned kAlignLeft = 0;
constexpr unsigned kAlignRight = 2;
constexpr unsigned kAlignCenter = 6;
constexpr unsigned kAlignTop = 0;
constexpr unsigned kAlignBottom = 8;
constexpr unsigned kAlignBaseline = 24;

// Flags of DrawText.
constexpr unsigned kTextLeft = 0x0;
constexpr unsigned kTextCenter = 0x1;
constexpr unsigned kTextRight = 0x2;
constexpr unsigned kTextTop = 0x0;
constexpr unsigned kTextVCenter = 0x4;
constexpr unsigned kTextBottom = 0x8;
constexpr unsigned kTextSingleLine = 0x20;
constexpr unsigned kTextNoClip = 0x100;
constexpr unsigned kTextCalcRect = 0x400;

// Everything a drawing call depends on besides its own arguments.
struct CSurfaceState {
  CPenDesc pen;
  CBrushDesc brush;
  CFontDesc font = CFontDesc::Points("Arial", 100);
  COLORREF text_colour = 0x000000;
  COLORREF background_colour = 0xFFFFFF;
  int background_mode = kBackgroundOpaque;
  unsigned text_align = kAlignLeft | kAlignTop;
  int rop = kRopCopyPen;
  std::optional<CPixelRect> clip;  // none: the whole device
  CPixelPoint position;            // current position of MoveTo/LineTo
  friend bool operator==(const CSurfaceState&, const CSurfaceState&) = default;
};

class CDrawingSurface {
 public:
  virtual ~CDrawingSurface() = default;

  enum class StateCall { Pen, Brush, Font, TextColour, BkColour, BkMode, TextAlign, Rop, Clip, Restore };

  // -- Selected objects and modes; each setter returns the previous value.
  CPenDesc SelectPen(const CPenDesc& pen);
  CBrushDesc SelectBrush(const CBrushDesc& brush);
  CFontDesc SelectFont(const CFontDesc& font);
  COLORREF SetTextColor(COLORREF colour);
  COLORREF SetBkColor(COLORREF colour);
  int SetBkMode(int mode);
  unsigned SetTextAlign(unsigned align);
  int SetROP2(int rop);
  const CSurfaceState& State() const { return m_state; }
  // Whole-state save and restore, for the scoped objects below.
  void RestoreState(const CSurfaceState& state);

  // -- Clipping, in device pixels
  CPixelRect GetClipBox() const;
  void IntersectClipRect(const CPixelRect& rect);
  void ResetClip();

  // -- Drawing
  CPixelPoint MoveTo(int x, int y);
  // Draws from the current position to (x, y) and leaves the last pixel out,
  // so that joined lines set each pixel once (see LinePixels).
  void LineTo(int x, int y);
  // A closed polygon in the current pen, filled with the current brush by
  // the alternate (even-odd) rule.
  void Polygon(const std::vector<CPixelPoint>& points);
  // Both fill the inside of rect with the brush and outline it with the pen;
  // right and bottom lie outside the figure.
  void Ellipse(const CPixelRect& rect);
  void Rectangle(const CPixelRect& rect);
  void FillSolidRect(const CPixelRect& rect, COLORREF colour);
  void TextOut(int x, int y, const std::string& text);
  // Lays out text in rect by the kText* flags and returns the text height.
  // With kTextCalcRect nothing is drawn and rect's right and bottom are set
  // to the extent of the text.
  int DrawText(const std::string& text, CPixelRect& rect, unsigned flags);
  virtual CPixelSize GetTextExtent(const std::string& text) const = 0;

  // -- Device queries
  virtual CPixelSize GetDeviceSize() const = 0;
  virtual int GetPixelsPerInchX() const = 0;
  virtual int GetPixelsPerInchY() const = 0;
  virtual bool IsPrinting() const = 0;

  // Rubber-band feedback: removes the frame of `previous` and shows the frame
  // of `rect`. Backends keep it apart from the drawing (an overlay), so it
  // never leaves marks in the picture.
  virtual void DrawDragRect(const CPixelRect& rect, const CPixelRect& previous) = 0;

  // The pixel height a font gets on this device.
  int FontPixelHeight(const CFontDesc& font) const;

 protected:
  // Told after every change of the state, so that a backend or a recorder
  // can follow it; the new state is in State().
  virtual void OnStateCall(StateCall /*call*/) {}

  virtual void DoLine(CPixelPoint from, CPixelPoint to) = 0;
  virtual void DoPolygon(const std::vector<CPixelPoint>& points) = 0;
  virtual void DoEllipse(const CPixelRect& rect) = 0;
  virtual void DoRectangle(const CPixelRect& rect) = 0;
  virtual void DoFillSolidRect(const CPixelRect& rect, COLORREF colour) = 0;
  // Text at (x, y) placed by the current alignment; clip, when given, limits
  // this text alone (DrawText without kTextNoClip).
  virtual void DoTextOut(CPixelPoint at, const std::string& text,
                         const std::optional<CPixelRect>& clip) = 0;

 private:
  CSurfaceState m_state;
};

// The pixels a LineTo sets: a Bresenham walk from `from` that stops one
// pixel short of `to`. Every backend follows this rule.
std::vector<CPixelPoint> LinePixels(CPixelPoint from, CPixelPoint to);

// -- Scoped selection: each restores what was selected before it.

template <typename Style, Style (CDrawingSurface::*Select)(const Style&)>
class CScopedSelection {
 public:
  CScopedSelection(CDrawingSurface& surface, const Style& style)
      : m_surface(surface), m_previous((surface.*Select)(style)) {}
  ~CScopedSelection() { (m_surface.*Select)(m_previous); }
  CScopedSelection(const CScopedSelection&) = delete;
  CScopedSelection& operator=(const CScopedSelection&) = delete;

 private:
  CDrawingSurface& m_surface;
  Style m_previous;
};

using CPenSelection = CScopedSelection<CPenDesc, &CDrawingSurface::SelectPen>;
using CBrushSelection = CScopedSelection<CBrushDesc, &CDrawingSurface::SelectBrush>;
using CFontSelection = CScopedSelection<CFontDesc, &CDrawingSurface::SelectFont>;

// Keeps the whole state (objects, colours, modes, clip, position) and puts
// it back when the scope ends.
class CSurfaceStateScope {
 public:
  explicit CSurfaceStateScope(CDrawingSurface& surface)
      : m_surface(surface), m_saved(surface.State()) {}
  ~CSurfaceStateScope() { m_surface.RestoreState(m_saved); }
  CSurfaceStateScope(const CSurfaceStateScope&) = delete;
  CSurfaceStateScope& operator=(const CSurfaceStateScope&) = delete;

 private:
  CDrawingSurface& m_surface;
  CSurfaceState m_saved;
};
