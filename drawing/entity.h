#pragma once

#include <cstdint>
#include <string>

#include "drawing/entity_archive.h"
#include "drawing/entity_codes.h"
#include "drawing/extents_collector.h"
#include "drawing/vertex_label_list.h"
#include "foundation/geometry/point2d.h"
#include "foundation/options/option_provider.h"
#include "platform/drawing_surface.h"

class CViewTransform;
class CViewServices;
class CReport;
class CPick3D;

// The root of every drawable object. The drawing database reaches its
// entities only through these operations: drawing level by level, extents,
// picking, data tips, snapping, vertex and segment selection, transforms,
// snapshots, export and storage. Every operation has a harmless default, so
// a derived class overrides only what it supports.
//
// Coordinates are world units, y upwards. A world rectangle is passed as
// (top, left, bottom, right), top the larger y. Unset extents are left
// -DBL_MAX, top DBL_MAX, right DBL_MAX, bottom -DBL_MAX.
class CEntity {
 public:
  CEntity();
  virtual ~CEntity() = default;
  CEntity(const CEntity&) = delete;
  CEntity& operator=(const CEntity&) = delete;

  virtual const char* GetRuntimeClassName() const { return "CEntity"; }
  // Stores or loads the entity's fields in the archive's direction.
  virtual void Serialize(CEntityArchive& archive);

  // -- Editing and dragging
  virtual bool IsEditable() const { return m_editable; }
  virtual void SetEditable(bool editable) { m_editable = editable; }
  virtual void SetEditing(bool editing) { m_editing = editing; }
  virtual void SetDragAnchor(double /*x*/, double /*y*/) {}
  virtual int GetCursorId(const CViewTransform& viewport, CPixelPoint point);
  virtual void DragTo(double /*x*/, double /*y*/) {}
  virtual bool HitGrip(const CViewTransform& /*viewport*/, CPixelPoint /*point*/) { return false; }
  virtual int GetDragAnchorCount() const { return 0; }
  virtual CPoint2D GetDragAnchor(CPoint2D& out, int index) const;
  virtual int GetEditPointCount() const { return 0; }
  virtual CPoint2D GetEditPoint(CPoint2D& out, int index) const;

  // -- States 24 (highlight), 25 and 26
  virtual bool SetState(int code);
  virtual bool ClearState(int code);

  // -- Extents and levels
  virtual bool AddToExtents(CExtentsCollector& collector) const;
  virtual int GetExtentKind() const { return m_extent_kind; }
  virtual int GetDrawLevelCount() const { return 1; }
  virtual int GetDrawLevel(int /*pass*/) const { return m_draw_level; }
  virtual bool SetGroupId(int id);
  virtual double GetTop() const { return m_top; }
  virtual double GetLeft() const { return m_left; }
  virtual double GetRight() const { return m_right; }
  virtual double GetBottom() const { return m_bottom; }
  // The screen area to repaint for this entity; with unset extents the
  // window's client area (or rect left as it is without a window).
  virtual void GetInvalidRect(CPixelRect& rect, const CViewTransform& viewport,
                              const CViewServices* window) const;

  // -- Drawing
  virtual void Draw(CDrawingSurface& /*dc*/, const CViewTransform& /*viewport*/) {}
  virtual void DrawOverlay(const CViewTransform& /*viewport*/) {}

  // -- Snapping and nearest points
  virtual CPoint2D GetNearestVertex(CPoint2D& out, double x, double y) const;
  virtual CPoint2D GetNearestSnapVertex(CPoint2D& out, const CViewTransform& viewport, double x,
                                        double y) const;
  virtual CPoint2D GetNearestOutlinePoint(CPoint2D& out, double x, double y, bool* is_vertex,
                                          int* index) const;
  virtual CPoint2D GetNearestSnapOutlinePoint(CPoint2D& out, const CViewTransform& viewport,
                                              double x, double y, bool* is_vertex,
                                              int* index) const;
  virtual bool FindNearestEdge(double /*x*/, double /*y*/, int& /*end_index*/,
                               CPoint2D& /*start*/, CPoint2D& /*end*/,
                               bool /*include_selected*/) const {
    return false;
  }
  virtual int GetNearestEdgeIndex(double /*x*/, double /*y*/) const { return -1; }
  virtual int GetTag() const { return m_tag; }

  // -- Picking, data tips and options
  virtual void get_data_tip_text(double x, double y, int pick_mode,
                                 const CViewTransform* viewport, std::string& text) const;
  virtual bool IsPickable(CPixelPoint /*point*/, const CViewTransform* /*viewport*/,
                          int /*pick_mode*/) const {
    return false;
  }
  virtual void ApplyOptions(const COptionProviderTable& /*providers*/) {}
  virtual void GetOptionHelp(std::string& /*text*/) const {}
  virtual void WriteInfoSummary(CReport& /*report*/) const {}
  virtual void Pick3D(CPick3D& /*pick*/) {}
  virtual void ClearPick() {}
  virtual void GetPickStatusText(const CPick3D& /*pick*/, std::string& /*text*/) const {}
  virtual void GetPickName(std::string& /*text*/) const {}

  // -- Export
  virtual int GetExportPartCount() const { return 0; }
  virtual bool GetExportPart(int /*part*/, CPoint2DArray& /*points*/) const { return false; }
  virtual bool IsExportLine() const { return false; }
  virtual COLORREF GetExportColor(int /*part*/) const { return m_line_color; }
  virtual std::string GetExportLayer(int /*part*/) const { return "Default Layer"; }

  // -- Vertex and segment selection
  virtual bool SelectVerticesInRect(int /*operation*/, double /*top*/, double /*left*/,
                                    double /*bottom*/, double /*right*/) {
    return false;
  }
  virtual bool MoveSelectedVertices(double /*dx*/, double /*dy*/) { return false; }
  virtual bool ClearVertexSelection() { return false; }
  virtual int GetSelectedVertexCount() const { return 0; }
  virtual bool InsertVertexOnOutline(int /*mode*/, double /*x*/, double /*y*/,
                                     double* /*distance*/, bool* /*found*/) {
    return false;
  }
  virtual bool SelectSegmentsInRect(int /*operation*/, double /*top*/, double /*left*/,
                                    double /*bottom*/, double /*right*/, int /*window_mode*/,
                                    int /*segment_filter*/) {
    return false;
  }
  virtual bool ClearSegmentSelection() { return false; }
  virtual int GetSelectedSegmentCount() const { return 0; }

  // -- Transforms and snapshots
  virtual bool Rotate(double /*cx*/, double /*cy*/, double /*degrees*/) { return false; }
  virtual bool Scale(double /*cx*/, double /*cy*/, double /*sx*/, double /*sy*/) { return false; }
  virtual bool Translate(double /*dx*/, double /*dy*/) { return false; }
  virtual bool SaveSnapshot() { return true; }
  virtual bool RestoreSnapshot() { return true; }
  virtual bool HasChangedSinceSnapshot() const { return false; }
  virtual bool RestoreAndMoveSelected(double /*dx*/, double /*dy*/) { return true; }

  // -- Hit tests
  virtual bool HitTest(const CViewTransform* /*viewport*/, double /*x*/, double /*y*/,
                       bool /*edge_inside*/) const {
    return false;
  }
  virtual bool IntersectsRect(double /*top*/, double /*left*/, double /*bottom*/,
                              double /*right*/, const CViewTransform* /*viewport*/,
                              std::int32_t /*owner_id*/) const {
    return false;
  }
  virtual bool GetVertexLabels(CVertexLabelList& list) const;

  // -- Owner: the stable id of the view the entity belongs to; 0 any view.
  virtual void SetOwnerId(std::int32_t id) { m_owner_id = id; }
  virtual std::int32_t GetOwnerId() const { return m_owner_id; }

  // Copies every CEntity field; overrides call this first.
  virtual void CopyFrom(const CEntity& other);
  virtual void RecalcExtents() {}

  // -- Setters that report a change: false when the value was already equal.
  bool SetTypeId(int id);
  bool SetLineColor(COLORREF colour);
  bool SetFillColor(COLORREF colour);
  bool SetHiliteColor(COLORREF colour);
  bool SetLineWidth(int width);
  bool SetLineStyle(int style);
  bool SetHiliteWidth(int width);
  bool SetHiliteStyle(int style);
  bool SetDrawLevel(int level);
  bool SetExtentKind(int kind);

  bool Show();
  bool Hide();
  bool Enable();
  bool Disable();
  bool SetVisible(bool visible) { return visible ? Show() : Hide(); }
  bool IsVisible() const { return m_visible; }
  bool IsEnabled() const { return m_enabled; }

  void SetName(const std::string& name) { m_name = name; }
  const std::string& GetName() const { return m_name; }
  void SetShowVertexNumbers(bool show) { m_show_vertex_numbers = show; }
  void SetShowVertexCoords(bool show) { m_show_vertex_coords = show; }
  bool GetShowVertexNumbers() const { return m_show_vertex_numbers; }
  bool GetShowVertexCoords() const { return m_show_vertex_coords; }
  bool IsEditing() const { return m_editing; }
  void SetTag(int tag) { m_tag = tag; }
  int GetTypeId() const { return m_type_id; }
  int GetGroupId() const { return m_group_id; }
  int GetDrawLevelValue() const { return m_draw_level; }
  COLORREF GetLineColor() const { return m_line_color; }
  COLORREF GetFillColor() const { return m_fill_color; }
  COLORREF GetHiliteColor() const { return m_hilite_color; }
  int GetLineStyle() const { return m_line_style; }
  int GetLineWidth() const { return m_line_width; }
  int GetHiliteStyle() const { return m_hilite_style; }
  int GetHiliteWidth() const { return m_hilite_width; }
  int GetReserved() const { return m_reserved; }
  void SetReserved(int value) { m_reserved = value; }
  bool GetState(int code) const;
  bool ApplyStateOp(int operation, int code);
  bool HasExtents() const;

  // -- Helpers for derived classes
  // Turns (x, y) about the centre, counter-clockwise for positive degrees.
  static void RotatePointAbout(double cx, double cy, double degrees, double& x, double& y);
  static void ScalePointAbout(double cx, double cy, double sx, double sy, double& x, double& y);
  // A cross in the current pen with all four end pixels drawn.
  static void DrawCross(CDrawingSurface& dc, int px, int py, int half_size);

 protected:
  void ResetExtents();
  void SetExtents(double left, double top, double right, double bottom);

  std::string m_name;
  bool m_show_vertex_numbers = false;
  bool m_show_vertex_coords = false;
  bool m_editable = false;
  CPoint2D m_drag_anchor = CPoint2D::Unset();
  double m_left;
  double m_top;
  double m_right;
  double m_bottom;
  int m_type_id = kAnyType;
  int m_hilite_width = 1;
  int m_line_width = 1;
  int m_line_style = kPenSolid;
  int m_hilite_style = kPenDashDot;
  bool m_state[3] = {false, false, false};
  bool m_enabled = true;
  bool m_visible = true;
  int m_group_id = kAnyGroup;
  int m_extent_kind = kExtentsXY;
  int m_draw_level = kAnyDrawLevel;
  COLORREF m_line_color = 0x000000;
  COLORREF m_fill_color = 0x000000;
  COLORREF m_hilite_color = 0xFFFFFF;
  int m_tag = -1;
  int m_reserved = 0;
  std::int32_t m_owner_id = 0;
  bool m_editing = false;
};
