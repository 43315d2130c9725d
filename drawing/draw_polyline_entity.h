#pragma once

#include <string>
#include <vector>

#include "drawing/polyline.h"

constexpr int kTypeDrawPolyline = 7420;
constexpr int kDrawLevelDrawPolyline = 7500;

// What a drawing step did; the view returns to the matching drawing mode
// after an undo.
constexpr int kDrawStepPoint = 1;
constexpr int kDrawStepArcBegun = 2;
constexpr int kDrawStepDuplicated = 3;
constexpr int kDrawStepArcThrough = 4;

constexpr int kDefaultArcSegments = 20;
// More would only slow the drawing down: an arc of 1000 chords is already
// smooth at any zoom the editor offers.
constexpr int kMaxArcSegments = 1000;

// A snapshot after one drawing action, for undo.
struct CDrawStep {
  int kind = kDrawStepPoint;
  CPoint2DArray vertices;
  int arc_index = -1;
  CPoint2D arc_anchor;
  CPoint2D arc_through;
  CPoint2D arc_end;
  int arc_segments = kDefaultArcSegments;
};

// The polyline the user draws with the mouse in the opening-section view:
// straight segments point by point and three-point arcs of a chosen number
// of chords. Its last vertex is the current one that follows the mouse; every
// action records a step so that the last ones can be undone.
class CEnt_DrawPolyline : public CPolyLine {
 public:
  CEnt_DrawPolyline() = default;
  const char* GetRuntimeClassName() const override { return "CEnt_DrawPolyline"; }

  void ResetDrawing();
  void StartDrawing();
  void AddPoint(const CPoint2D& point);
  void MoveCurrentPoint(const CPoint2D& point);
  void DuplicateLastPoint();
  // Begins an arc at the last fixed vertex, dropping the current one. A
  // segment count above 1000 is refused with a message (false), as is a
  // polyline without a fixed vertex.
  bool DeleteCurrentPoint(int arc_segments, std::string* message = nullptr);
  void SetRubberBandStart(const CPoint2D& point, bool record);
  void SetRubberBandEnd(const CPoint2D& point, bool fix);
  CPoint2D GetAnchorPoint() const { return m_arc_anchor; }
  int GetArcSegmentCount() const { return m_arc_segments; }
  bool IsDrawing() const { return m_arc_index != -1; }
  void SetVertexFlagsFrom(bool selected);
  // The kind of the step that is current afterwards; 1 when nothing can be undone.
  int UndoLastPoint();
  bool CanUndoPoint() const { return m_steps.size() > 1; }
  const std::vector<CDrawStep>& GetSteps() const { return m_steps; }

  CPoint2D GetDragAnchor(CPoint2D& out, int index) const override;
  void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;

 private:
  void RecordStep(int kind);
  void RebuildArc();

  std::vector<CDrawStep> m_steps;
  int m_arc_index = -1;
  CPoint2D m_arc_anchor;
  CPoint2D m_arc_through;
  CPoint2D m_arc_end;
  int m_arc_segments = kDefaultArcSegments;
};

// The message of a refused arc segment count.
std::string ArcSegmentLimitMessage();
