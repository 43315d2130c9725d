#include "drawing/object_snap.h"

#include <cmath>

#include "drawing/view_transform.h"

CObjectSnap::CObjectSnap(CViewTransform* viewport, int cursor_x, int cursor_y) {
  m_candidates.fill(CPoint2D::Unset());
  Reset();
  m_viewport = viewport;
  m_cursor_x = cursor_x;
  m_cursor_y = cursor_y;
}

void CObjectSnap::Reset() {
  m_include_anchors = false;
  m_include_highlighted = false;
  m_show_marker = false;
  m_excluded1 = nullptr;
  m_excluded2 = nullptr;
  m_candidate_count = 0;
  m_quantize = false;
}

void CObjectSnap::SetExcluded(const CEntity* first, const CEntity* second) {
  m_excluded1 = first;
  m_excluded2 = second;
}

bool CObjectSnap::AddCandidate(const CPoint2D& point) {
  if (m_candidate_count >= kMaxCandidates) return false;
  m_candidates[m_candidate_count++] = point;
  return true;
}

CPoint2D CObjectSnap::GetCandidate(int index) const {
  if (index < 0 || index >= m_candidate_count) return CPoint2D::Unset();
  return m_candidates[index];
}

void CObjectSnap::QuantizePoint(CPoint2D& point) const {
  if (!m_viewport) return;
  const double pixel = m_viewport->PixelsToWorld(1);
  double step = 0.0;
  if (pixel >= 0.001) {
    step = 1000.0;
  } else if (pixel >= 0.0001) {
    step = 10000.0;
  } else {
    return;
  }
  // A millionth of a step absorbs the representation error of values that
  // sit on a step already (5.1 * 1000 is 5099.999...), which a bare floor
  // would push one whole step down.
  point.x = std::floor(point.x * step + 1e-6) / step;
  point.y = std::floor(point.y * step + 1e-6) / step;
}
