#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "drawing/input_codes.h"
#include "drawing/label_style.h"
#include "drawing/view_services.h"
#include "drawing/world_rect.h"
#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point_list.h"
#include "foundation/options/option_provider.h"
#include "platform/drawing_surface.h"

namespace teskra::platform {
class RegistryStore;
}  // namespace teskra::platform

class CUnitSystem;
class CDecimalPlaces;
class COptionRequest;

// Colour output modes.
constexpr int kColourModeColour = 101;
constexpr int kColourModeBlackWhite = 102;
constexpr int kColourModeGrey = 103;
constexpr int kColourModeFaded = 104;

// Data-tip modes.
constexpr int kDataTipNone = 116;
constexpr int kDataTipMinimum = 117;
constexpr int kDataTipMaximum = 118;
constexpr int kDataTipFourth = 119;

constexpr int kNoDrawLevel = 20;
constexpr int kScreenClamp = 300000;
constexpr int kPickHalfSize = 6;
constexpr int kNearScreenPixels = 12;

struct CMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct CWorldSize {
  double width = 0.0;
  double height = 0.0;
};

// The four fields INT_MAX: the rubber band has nothing to report yet.
constexpr CPixelRect kNoRubberBand{INT_MAX, INT_MAX, INT_MAX, INT_MAX};

// The world-to-screen viewport of a 2D view. World coordinates are doubles
// with y upwards, screen coordinates integer pixels with y downwards. Besides
// the mapping it holds the zoom, pan and rubber-band tools, the pick box,
// physical size conversions, the colour output mode and label style, and the
// view's link to its document. Entities draw through it onto the surface set
// with SetDC.
class CViewTransform {
 public:
  CViewTransform();

  // -- Attachment and settings
  void SetViewSource(CViewServices* view, const CUnitSystem* units,
                     const CDecimalPlaces* decimals, COptionProviderTable* providers,
                     const std::string& caption, int view_id);
  CViewServices* GetView() const { return m_view; }
  CDocumentLink* GetDocument() const;
  int GetViewId() const { return m_view_id; }
  // The owning view's stable id (0 without a view): what entity owner ids
  // are compared with.
  std::int32_t GetStableViewId() const;
  const std::string& GetCaption() const { return m_caption; }
  const CUnitSystem* GetUnitSystem() const { return m_units; }
  const CDecimalPlaces* GetDecimalPlaces() const { return m_decimals; }
  bool QueryOption(COptionRequest& request) const;
  void RegisterOptionProvider(COptionProvider* provider, int slot);
  COptionProvider* GetOptionProvider(int slot) const;

  void SetMargins(const CMargins& margins) { m_margins = margins; }
  const CMargins& GetMargins() const { return m_margins; }
  bool SetFixedSymbolSize(bool fixed);
  void SetSymbolScale(double scale) { m_symbol_scale = scale; }
  double GetSymbolScale() const;
  double GetZoomRatio() const { return m_zoom_ratio; }
  void SetDataTipsEnabled(bool enabled) { m_data_tips_enabled = enabled; }
  bool GetDataTipsEnabled() const { return m_data_tips_enabled; }
  void SetDataTipMode(int mode);
  int GetDataTipMode() const { return m_data_tip_mode; }
  void SetTipPoint(int x, int y) { m_tip_point = {x, y}; }
  CPixelPoint GetTipPoint() const { return m_tip_point; }
  void ResetTipPoint() { m_tip_point = {INT_MAX, INT_MAX}; }
  int SetCurrentDrawLevel(int level);
  int GetCurrentDrawLevel() const { return m_current_draw_level; }
  void SetSnapSelected(bool include) { m_snap_selected = include; }
  bool GetSnapSelected() const { return m_snap_selected; }
  void SetShowCoordinateLabels(bool show) { m_show_coordinate_labels = show; }
  bool GetShowCoordinateLabels() const { return m_show_coordinate_labels; }
  void SetShowVertexLabels(bool show) { m_show_vertex_labels = show; }
  bool GetShowVertexLabels() const { return m_show_vertex_labels; }
  void SetDC(CDrawingSurface* surface) { m_dc = surface; }
  CDrawingSurface* GetDC() const { return m_dc; }
  void SetClamp(bool clamp) { m_clamp = clamp; }
  bool IsReady() const { return m_ready; }
  // The screen's pixels per inch, the reference of ScaleToDevice.
  int GetScreenResolution() const { return m_screen_resolution; }
  void SetPrintRect(const CPixelRect& rect) { m_print_rect = rect; }
  const CPixelRect& GetPrintRect() const { return m_print_rect; }

  // -- Mapping state
  void SetWorldOrigin(double x, double y);
  CPoint2D GetWorldOrigin() const;
  void SetWorldSize(double width, double height);
  CWorldSize GetWorldSize() const;
  void SetScreenOrigin(int x, int y);
  CPixelPoint GetScreenOrigin() const { return m_screen_origin; }
  void SetScreenSize(int width, int height);
  CPixelSize GetScreenSize() const { return m_screen_size; }
  CPixelRect GetScreenRect() const;
  void SetScreenFromView(CViewServices* view, const CMargins* margins = nullptr);
  void SetKeepAspect(bool keep);
  void SetWorldRect(double x1, double y1, double x2, double y2);
  // The rectangle last asked for; it fits inside the screen, which may show
  // more of one axis (the aspect is kept, and the screen may have been
  // resized since).
  CWorldRect GetWorldRect() const;
  // The rectangle the screen shows, corner to corner.
  CWorldRect GetVisibleWorldRect() const;
  CPixelPoint WorldToScreen(double x, double y) const;
  CPixelPoint WorldToScreen(const CPoint2D& p) const { return WorldToScreen(p.x, p.y); }
  CPoint2D ScreenToWorld(double px, double py) const;
  CPoint2D ScreenToWorld(const CPixelPoint& p) const { return ScreenToWorld(p.x, p.y); }
  void SaveView();
  void RestoreSavedView();
  void StoreVisibleWorldRect(CViewServices* view);

  // -- Tools (view events)
  void ZoomByFactor(CViewServices* view, double factor, const CMargins* margins = nullptr);
  void OnMouseWheel(CViewServices* view, unsigned key_flags, int delta, CPixelPoint pointer,
                    const CMargins* margins = nullptr);
  void ZoomToWorldRect(double left, double top, double right, double bottom,
                       CViewServices* view, const CMargins* margins = nullptr,
                       bool zoom_out = false);
  void UpdateZoomRatio(double left, double top, double right, double bottom,
                       CViewServices* view, const CMargins* margins = nullptr);
  void ResizeKeepCentre(int width, int height);
  // Returns kNoRubberBand until a button release ends the band.
  CPixelRect TrackRubberBand(int code, CDrawingSurface* surface, CViewServices* view, int x,
                             int y);
  bool HandlePan(int code, CViewServices* view, int x, int y);
  void CancelRubberBand(CViewServices* view);
  bool IsRubberBanding() const { return m_band_dragging; }
  // The band as last dragged (corners in drag order), while IsRubberBanding.
  const CPixelRect& GetRubberBandRect() const { return m_band_current; }
  bool IsPanning() const { return m_pan_dragging; }

  // -- Queries
  CPixelRect GetClientRectLessMargins(CViewServices* view, const CMargins& margins) const;
  CPixelRect GetPickRect(int x, int y) const;
  void GetPickBoxCorners(int x, int y, CPoint2D& first, CPoint2D& second) const;
  CWorldRect GetPickBox(const CPixelPoint& p) const;
  void GetClipWorldRect(const CDrawingSurface& surface, CPoint2D& first, CPoint2D& second) const;
  bool IsNearScreen(const CPoint2D& a, const CPoint2D& b) const;
  bool IsNearScreenPoint(const CPoint2D& world, const CPixelPoint& pixel) const;
  double GetSnapTolerance() const;
  double PixelsToWorld(int pixels) const;
  CPixelSize GetDevicePixels(const CDrawingSurface* surface, double width_inches,
                             double height_inches) const;
  CPixelSize InchesToCurrentPixels(double width_inches, double height_inches) const;
  CPixelSize MillimetresToDevicePixels(const CDrawingSurface* surface, double width_mm,
                                       double height_mm) const;
  CWorldSize InchesToWorldSize(const CDrawingSurface* surface, double width_inches,
                               double height_inches) const;
  CWorldSize MillimetresToWorld(const CDrawingSurface* surface, double width_mm,
                                double height_mm) const;
  CWorldSize MillimetresToWorldOnCurrentDC(double width_mm, double height_mm) const;

  // -- Drawing on the current surface, in world coordinates
  void MoveTo(const CPoint2D& p) const;
  void LineTo(const CPoint2D& p) const;
  void DrawLine(const CPoint2D& a, const CPoint2D& b) const;
  // The same on a given surface (an entity's Draw gets its own).
  void DrawLineOn(CDrawingSurface& dc, const CPoint2D& a, const CPoint2D& b) const;
  void DrawFilledPolygon(const CPointList2D& points) const;
  // The editing handle: a hatched square with a cross through it.
  void DrawHandle(const CPoint2D& p, COLORREF colour, int pen_width) const;
  bool IsPrinting() const;
  // A size given in screen pixels, for the surface: printers keep its
  // physical size.
  int ScaleToDevice(const CDrawingSurface* surface, int size) const;
  int ScaleToCurrentDevice(int size) const { return ScaleToDevice(m_dc, size); }

  // -- Colour output and label style
  void SetColorMode(int mode);
  int GetColorMode() const { return m_colour_mode; }
  COLORREF MapColor(COLORREF colour, bool fill = false) const;
  void SetLabelStyle(int decimals, COLORREF text_colour, COLORREF background_colour,
                     bool transparent);
  void GetLabelStyle(int& decimals, COLORREF& text_colour, COLORREF& background_colour,
                     bool& transparent) const;
  void GetLabelFont(std::string& face, int& points) const;
  const CLabelStyle& LabelStyle() const { return m_label_style; }
  // Takes a whole style as read from the settings; out-of-range numbers are
  // clamped first.
  void ApplyLabelStyle(const CLabelStyle& style, bool show_coordinates, bool show_vertices);
  // Reads the whole style from the key under HKEY_CURRENT_USER (of the given
  // store, else the program's); false, with nothing changed, when the key
  // cannot be opened.
  bool ReadLabelStyle(const std::string& key_path,
                      teskra::platform::RegistryStore* store = nullptr);

 private:
  void RecomputeScales();
  void UpdateReady();
  CPixelRect ClientRect(CViewServices* view) const;
  CPixelRect ReducedClientRect(CViewServices* view, const CMargins* margins) const;
  CPoint2D MarginWorldOffset(const CMargins& margins) const;
  int ToPixel(double offset, int origin) const;

  CLabelStyle m_label_style;
  bool m_show_coordinate_labels = false;
  bool m_show_vertex_labels = false;
  bool m_data_tips_enabled = false;
  CMargins m_margins;
  bool m_ready = false;
  bool m_origin_set = false;
  bool m_size_set = false;
  bool m_screen_origin_set = false;
  bool m_screen_size_set = false;
  bool m_clamp = true;
  bool m_snap_selected = false;
  int m_colour_mode = kColourModeColour;
  bool m_keep_aspect = true;
  double m_zoom_ratio = 1.0;
  CViewServices* m_view = nullptr;
  const CUnitSystem* m_units = nullptr;
  const CDecimalPlaces* m_decimals = nullptr;
  COptionProviderTable* m_providers = nullptr;
  std::string m_caption;
  int m_view_id = -1;
  // The height and the origin are held negated, so that the mapping is one
  // multiply-add per axis with y turned over.
  double m_world_width = 1.0;
  double m_neg_world_height = 1.0;
  double m_neg_origin_x = 1.0;
  double m_neg_origin_y = 1.0;
  double m_scale_x = 1.0;
  double m_scale_y = 1.0;
  double m_inverse_scale_x = 1.0;
  double m_inverse_scale_y = 1.0;
  CPixelSize m_screen_size{1, 1};
  CPixelPoint m_screen_origin{1, 1};
  // Rubber band
  CPixelPoint m_band_start;
  CPixelRect m_band_previous;
  CPixelRect m_band_current;
  bool m_band_dragging = false;
  bool m_band_armed = false;
  // Pan drag
  bool m_pan_dragging = false;
  CPoint2D m_pan_origin;
  CPoint2D m_pan_grab;
  // Saved view
  CWorldSize m_saved_world_size;
  CPoint2D m_saved_origin;
  CPixelSize m_saved_screen_size;
  CPixelPoint m_saved_screen_origin;
  double m_symbol_scale = 1.0;
  CDrawingSurface* m_dc = nullptr;
  bool m_fixed_symbol_size = false;
  int m_current_draw_level = kNoDrawLevel;
  int m_data_tip_mode = kDataTipMaximum;
  CPixelPoint m_tip_point{INT_MAX, INT_MAX};
  int m_screen_resolution = 96;
  CPixelSize m_recorded_client_size{INT_MAX, INT_MAX};
  CPoint2D m_recorded_top_left = CPoint2D::Unset();
  CPoint2D m_recorded_bottom_right = CPoint2D::Unset();
  CPixelRect m_print_rect;
};
