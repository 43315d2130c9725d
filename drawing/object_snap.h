#pragma once

#include <array>

#include "foundation/geometry/point2d.h"

class CViewTransform;
class CEntity;

// Kinds of the snap point (bit sets) and of its marker.
constexpr int kSnapNone = 0;
constexpr int kSnapFree = 1;
constexpr int kSnapGrid = 2;
constexpr int kSnapOrthoBit = 4;
constexpr int kSnapOrtho = 5;
constexpr int kSnapVertex = 8;
constexpr int kSnapEdge = 16;
constexpr int kSnapOrthoEdge = 20;

// The snap request of one cursor position: what to snap to and the
// reference points of ortho alignment. A view makes one per mouse move and
// hands it to CVTRDatabase::ComputeSnapPoint.
class CObjectSnap {
 public:
  static constexpr int kMaxCandidates = 19;

  CObjectSnap(CViewTransform* viewport, int cursor_x, int cursor_y);
  void Reset();

  void SetIncludeAnchors(bool include) { m_include_anchors = include; }
  void SetIncludeHighlighted(bool include) { m_include_highlighted = include; }
  void SetShowMarker(bool show) { m_show_marker = show; }
  void SetQuantize(bool quantize) { m_quantize = quantize; }
  void SetExcluded(const CEntity* first, const CEntity* second);
  bool GetIncludeAnchors() const { return m_include_anchors; }
  bool GetIncludeHighlighted() const { return m_include_highlighted; }
  bool GetShowMarker() const { return m_show_marker; }
  bool GetQuantize() const { return m_quantize; }
  const CEntity* GetExcluded1() const { return m_excluded1; }
  const CEntity* GetExcluded2() const { return m_excluded2; }
  CViewTransform* GetViewport() const { return m_viewport; }
  int GetCursorX() const { return m_cursor_x; }
  int GetCursorY() const { return m_cursor_y; }

  // Appended while fewer than 19 are held; false when ignored.
  bool AddCandidate(const CPoint2D& point);
  // (DBL_MAX, DBL_MAX) beyond the count.
  CPoint2D GetCandidate(int index) const;
  int GetCandidateCount() const { return m_candidate_count; }

  // Floors a free point to the finest of 0.001 or 0.0001 that is still
  // coarser than a pixel, so typed-looking coordinates come out of a click.
  void QuantizePoint(CPoint2D& point) const;

 private:
  bool m_include_anchors = false;
  bool m_include_highlighted = false;
  bool m_show_marker = false;
  CViewTransform* m_viewport = nullptr;
  const CEntity* m_excluded1 = nullptr;
  const CEntity* m_excluded2 = nullptr;
  int m_cursor_x = 0;
  int m_cursor_y = 0;
  std::array<CPoint2D, kMaxCandidates> m_candidates{};
  int m_candidate_count = 0;
  bool m_quantize = false;
};
