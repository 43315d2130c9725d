/*
 * Declares the vertex record and the chain that owns its vertices by value. Segments have no
 * records of their own: the one that ends at vertex i starts at i - 1, or at the last vertex for i
 * = 0, and its flags sit in the record of its end. Being open has two separate signs: m_closed is
 * a plain flag, while IsOpenPolyline looks only at the minimum count. Deletion, insertion and the
 * widening of the extents are virtual, so a derived class can add its own work to them.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "drawing/entity.h"
#include "foundation/geometry/point2d.h"

// One vertex of a polyline with its selection flags and the flags of the
// segment that ends at it (for vertex 0: the closing segment).
struct CPolyVertex {
  double x = 0.0;
  double y = 0.0;
  // MoveSelectedVertices goes by this flag alone; a selected segment does not move its ends unless
  // they are selected too.
  bool selected = false;
  bool segment_selected = false;
  // Starts true, also in the records that fill a gap when the list grows past its end.
  bool segment_drawn = true;

  CPoint2D Point() const { return {x, y}; }
  // The flags keep their defaults, so storing the result over an existing vertex, as MoveVertexTo
  // does, also clears its selection.
  static CPolyVertex At(double px, double py) {
    CPolyVertex vertex;
    vertex.x = px;
    vertex.y = py;
    return vertex;
  }
  // Compares the flags as well as the coordinates, and without tolerance.
  friend bool operator==(const CPolyVertex&, const CPolyVertex&) = default;
};

// No valid vertex index can equal this, since an index is always below an int count.
constexpr int kGripWhole = INT_MAX;

// An open or closed chain of vertices: the base of the polygon, the opening
// section and the interactive polyline. Every index that comes from outside
// is checked: a bad one answers false or the unset point and never reaches
// past the vertex list.
class CPolyLine : public CEntity {
 public:
  // Growing the list by an index past its end stops here, so a wild index
  // cannot exhaust memory.
  static constexpr int kMaxVertices = 1 << 20;

  // Starts as an empty open line: no vertices, a minimum of two and the closed flag off.
  CPolyLine();
  const char* GetRuntimeClassName() const override { return "CPolyLine"; }
  void Serialize(CEntityArchive& archive) override;

  // -- Vertex list
  int GetVertexCount() const { return static_cast<int>(m_vertices.size()); }
  // Gives -1 for an empty list, so check before using it as an index.
  int GetLastIndex() const { return GetVertexCount() - 1; }
  bool IsValidIndex(int i) const { return i >= 0 && i < GetVertexCount(); }
  // A copy of vertex i; the unset point for a bad index.
  CPolyVertex GetVertex(CPolyVertex& out, int i) const;
  CPoint2D GetVertexPoint(int i) const;
  // The first point is not repeated at the end, even when the chain is closed.
  void GetPoints(CPoint2DArray& points) const;
  // Replaces the whole list; selection and drawn flags start again from their defaults.
  void SetPoints(const CPoint2DArray& points);
  // False when the list is full, which leaves it unchanged.
  bool AppendVertex(const CPolyVertex& vertex);
  bool AppendPoint(double x, double y) { return AppendVertex(CPolyVertex::At(x, y)); }
  // An index past the end grows the list: index 5 on three vertices makes six, and records 3 and 4
  // lie at (0, 0), where they count towards the extents.
  bool SetVertexAt(int i, const CPolyVertex& vertex);
  bool MoveVertexTo(int i, double x, double y);
  bool RemoveAllVertices();
  // Writes both flags at once, so to change one, pass the present value of the other.
  void SetVertexSelection(int i, bool selected, bool segment_selected);
  bool IsVertexSelected(int i) const;
  bool IsSegmentSelected(int i) const;
  void SetSegmentDrawn(int i, bool drawn);
  // Returns the last index. Here i is not checked, and an empty list gives -1 and no usable
  // neighbours.
  int GetNeighbourIndices(int i, int& previous, int& next) const;
  void ReverseVertices();
  // Depends on the minimum alone: a chain with minimum 2 counts as open even after
  // SetClosed(true).
  bool IsOpenPolyline() const { return m_min_vertices == 2; }
  // Returns true when a vertex was deleted or a deletion was refused, so read refused to tell them
  // apart. A null refused returns false and changes nothing.
  bool RemoveCoincidentVertices(bool* refused, double tolerance);

  // Does not guard the minimum count; a caller that has to keep it tests first, as
  // DeleteLastVertex does.
  virtual bool DeleteVertex(int i);
  // The new vertex goes before the present vertex i. A negative index, one at or past
  // kMaxVertices, or a full list answers false.
  virtual bool InsertVertex(int i, const CPolyVertex& vertex);
  virtual const CPoint2DArray& GetVertexMarkers(int i) const;
  // Sets refused, and deletes nothing, when the count is already at the minimum or below.
  virtual void DeleteLastVertex(bool& refused);
  virtual bool DeleteNearestVertex(double x, double y, bool& refused);
  virtual void IsMonotonic(bool& x_monotonic, bool& y_monotonic) const;
  virtual bool IsSelfIntersecting() const;
  // Call this after the vertex is in the list, because short lists are measured from the list
  // itself. It only widens the box, so it does not suit a vertex that moved or went away.
  virtual void ExtendExtents(const CPolyVertex& vertex);
  virtual bool SegmentsCrossRect(bool closed, double top, double left, double bottom,
                                 double right, int segment_filter) const;

  // -- Flags
  bool IsClosed() const { return m_closed; }
  // Leaves the minimum count alone, so IsOpenPolyline answers as before.
  void SetClosed(bool closed) { m_closed = closed; }
  int GetMinVertices() const { return m_min_vertices; }
  // Values below 1 become 1, so the methods that respect the minimum leave at least one vertex.
  // Setting exactly 2 also makes the chain count as open.
  void SetMinVertices(int count) { m_min_vertices = count < 1 ? 1 : count; }
  bool GetShowVertices() const { return m_show_vertices; }
  void SetShowVertices(bool show) { m_show_vertices = show; }
  bool GetDrawLoneVertex() const { return m_draw_lone_vertex; }
  void SetDrawLoneVertex(bool draw) { m_draw_lone_vertex = draw; }
  bool GetOutlineHiddenWhenHilited() const { return m_outline_hidden_when_hilited; }
  void SetOutlineHiddenWhenHilited(bool hidden) { m_outline_hidden_when_hilited = hidden; }
  bool GetShowMarkers() const { return m_show_markers; }
  void SetShowMarkers(bool show) { m_show_markers = show; }
  COLORREF GetMarkerColor() const { return m_marker_color; }
  void SetMarkerColor(COLORREF colour) { m_marker_color = colour; }
  int GetGrip() const { return m_grip; }
  bool IsSnapshotValid() const { return m_snapshot_valid; }

  // -- Editing, dragging and selection (CEntity operations)
  void SetDragAnchor(double x, double y) override;
  int GetCursorId(const CViewTransform& viewport, CPixelPoint point) override;
  void DragTo(double x, double y) override;
  bool HitGrip(const CViewTransform& viewport, CPixelPoint point) override;
  int GetDragAnchorCount() const override;
  CPoint2D GetDragAnchor(CPoint2D& out, int index) const override;
  int GetEditPointCount() const override;
  CPoint2D GetEditPoint(CPoint2D& out, int index) const override;
  bool SelectVerticesInRect(int operation, double top, double left, double bottom,
                            double right) override;
  // Adds the offset to the present positions, so repeated calls accumulate. For a total offset
  // from the start of a drag use RestoreAndMoveSelected.
  bool MoveSelectedVertices(double dx, double dy) override;
  bool ClearVertexSelection() override;
  int GetSelectedVertexCount() const override;
  bool SelectSegmentsInRect(int operation, double top, double left, double bottom, double right,
                            int window_mode, int segment_filter) override;
  bool ClearSegmentSelection() override;
  int GetSelectedSegmentCount() const override;

  // -- Transforms and snapshots
  bool Rotate(double cx, double cy, double degrees) override;
  bool Scale(double cx, double cy, double sx, double sy) override;
  bool Translate(double dx, double dy) override;
  bool SaveSnapshot() override;
  bool RestoreSnapshot() override;
  // False without a valid snapshot, since there is nothing to compare with.
  bool HasChangedSinceSnapshot() const override;
  bool RestoreAndMoveSelected(double dx, double dy) override;
  void CopyFrom(const CEntity& other) override;
  void RecalcExtents() override;

  // -- Queries
  CPoint2D GetNearestVertex(CPoint2D& out, double x, double y) const override;
  CPoint2D GetNearestSnapVertex(CPoint2D& out, const CViewTransform& viewport, double x,
                                double y) const override;
  CPoint2D GetNearestOutlinePoint(CPoint2D& out, double x, double y, bool* is_vertex,
                                  int* index) const override;
  CPoint2D GetNearestSnapOutlinePoint(CPoint2D& out, const CViewTransform& viewport, double x,
                                      double y, bool* is_vertex, int* index) const override;
  bool FindNearestEdge(double x, double y, int& end_index, CPoint2D& start, CPoint2D& end,
                       bool include_selected) const override;
  int GetNearestEdgeIndex(double x, double y) const override;
  int FindNearestVertexIndex(double x, double y, bool include_selected) const;
  int FindNearestSegmentEnd(bool closed, double x, double y, bool include_selected) const;
  bool InsertVertexOnOutline(int mode, double x, double y, double* distance,
                             bool* found) override;
  int FindInsertIndex(const CPoint2D& point) const;
  double GetLength(bool include_closing) const;
  bool IsClockwise() const;

  // -- Picking, data tip, export and labels
  bool IntersectsRect(double top, double left, double bottom, double right,
                      const CViewTransform* viewport, std::int32_t owner_id) const override;
  bool HitTest(const CViewTransform* viewport, double x, double y,
               bool edge_inside) const override;
  bool IsPickable(CPixelPoint point, const CViewTransform* viewport,
                  int pick_mode) const override;
  void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                         std::string& text) const override;
  int GetExportPartCount() const override { return 1; }
  bool GetExportPart(int part, CPoint2DArray& points) const override;
  bool GetVertexLabels(CVertexLabelList& list) const override;
  void GetInvalidRect(CPixelRect& rect, const CViewTransform& viewport,
                      const CViewServices* window) const override;

  // -- Drawing
  void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
  virtual void DrawPolyline(bool closed, CDrawingSurface& dc, const CViewTransform& viewport);
  virtual void DrawOutline(bool closed, CDrawingSurface& dc, const CViewTransform& viewport);
  virtual void DrawVertices(bool closed, CDrawingSurface& dc, const CViewTransform& viewport);
  virtual void DrawSelectedSegments(bool closed, CDrawingSurface& dc,
                                    const CViewTransform& viewport);
  virtual void DrawHighlighted(bool closed, CDrawingSurface& dc, const CViewTransform& viewport);
  virtual void DrawSelectedVertices(bool closed, CDrawingSurface& dc,
                                    const CViewTransform& viewport);
  virtual void DrawCornerTick(CDrawingSurface& dc, const CViewTransform& viewport,
                              const CPoint2D& previous, const CPoint2D& vertex,
                              const CPoint2D& next);
  virtual void DrawCornerTicks(CDrawingSurface& dc, const CViewTransform& viewport,
                               const CPoint2D& start, const CPoint2D& vertex,
                               const CPoint2D& end, int vertex_index);
  virtual void DrawVertexMarkers(CDrawingSurface& dc, const CViewTransform& viewport);

 protected:
  bool IsCandidateVertex(int i) const;
  // The segment that ends at vertex `end` starts here (the closing segment
  // for end 0 starts at the last vertex).
  int SegmentStart(int end) const { return end == 0 ? GetLastIndex() : end - 1; }
  // The nearer of the nearest vertex and the nearest segment's foot point.
  CPoint2D NearestOutlinePoint(bool include_selected, double x, double y, bool* is_vertex,
                               int* index) const;
  bool PassesFilter(int end, int segment_filter) const;
  // The filter is a plain function pointer, so a lambda passed here cannot capture anything.
  void StrokeSegments(bool closed, CDrawingSurface& dc, const CViewTransform& viewport,
                      bool (*wanted)(const CPolyVertex&));
  CPenDesc LinePen(const CDrawingSurface& dc, const CViewTransform& viewport) const;
  CPenDesc HilitePen(const CDrawingSurface& dc, const CViewTransform& viewport,
                     bool mapped) const;
  int CountVerticesUnderPoint(const CViewTransform& viewport, CPixelPoint point,
                              int* last_found) const;
  bool SegmentUnderPoint(const CViewTransform& viewport, CPixelPoint point) const;
  CPoint2D DragAnchorAmong(CPoint2D& out, int index, int last) const;

  // Both a lower limit for deletions and, at exactly 2, the mark of an open line. CPolygon sets it
  // to 3.
  int m_min_vertices = 2;
  // Like the other display settings here, this is copied by CopyFrom but not written by Serialize.
  bool m_draw_lone_vertex = false;
  bool m_show_vertices = true;
  // Stored in the archive after the minimum count; CPolygon sets it again after loading.
  bool m_closed = false;
  bool m_outline_hidden_when_hilited = false;
  int m_grip = kGripNone;
  // Whoever changes coordinates or the number of vertices here must bring the extents up to date
  // afterwards.
  std::vector<CPolyVertex> m_vertices;
  // Holds complete records, so restoring brings back the flags along with the positions.
  std::vector<CPolyVertex> m_snapshot;
  // Kept apart from the list because a snapshot saved from an empty chain may be empty and still
  // valid.
  bool m_snapshot_valid = false;
  bool m_show_markers = false;
  // A COLORREF has red in its lowest byte, so this is pure red.
  COLORREF m_marker_color = 0x0000FF;
};
