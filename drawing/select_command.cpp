/*
 * Holds the choices of one selection request and decides, entity by entity, whether it applies.
 * Accepts needs a message in range and a filter rule that matches the entity; the rules are
 * alternatives, so one match is enough. The entity must then pass a test that depends on the
 * message: the window test for the state message, plain visibility for the others.
 */
#include "drawing/select_command.h"

#include <algorithm>

#include "drawing/entity.h"
#include "drawing/view_services.h"
#include "drawing/world_rect.h"

void CSelectCommand::SetMessage(int code) {
  if (code >= kSelectVertices && code <= kSelectState) m_message = code;
}

void CSelectCommand::SetOperation(int code) {
  if (code >= kOpSet && code <= kOpToggle) m_operation = code;
}

void CSelectCommand::SetStateCode(int code) {
  if (code >= kStateHighlight && code <= kStateSpare) m_state_code = code;
}

void CSelectCommand::SetWindowMode(int code) {
  if (code >= kWindowCrossing && code <= kWindowNone) m_window_mode = code;
}

void CSelectCommand::SetSegmentFilter(int code) {
  if (code >= kSegmentsAll && code <= kSegmentsHidden) m_segment_filter = code;
}

void CSelectCommand::SetWindow(double x1, double y1, double x2, double y2) {
  // Sorted so that top is the larger y whichever way the window was dragged: (8, 2) and (3, 9)
  // give left 3, top 9, right 8, bottom 2.
  m_left = std::min(x1, x2);
  m_top = std::max(y1, y2);
  m_right = std::max(x1, x2);
  m_bottom = std::min(y1, y2);
}

void CSelectCommand::SetViewport(CViewTransform* viewport, CViewServices* view) {
  m_viewport = viewport;
  m_view = view;
}

void CSelectCommand::AddFilterRule(int level, int type_id, int group_id) {
  m_rules.push_back({type_id, group_id, level});
}

bool CSelectCommand::PassesWindow(const CEntity& entity) const {
  switch (m_window_mode) {
    case kWindowCrossing:
      return entity.IsVisible() &&
             entity.IntersectsRect(m_top, m_left, m_bottom, m_right, m_viewport,
                                   m_view ? m_view->GetStableViewId() : 0);
    case kWindowInside:
      // Judged from the entity's top-left and bottom-right corners alone.
      return entity.IsVisible() &&
             CornersInRect({entity.GetLeft(), entity.GetTop()},
                           {entity.GetRight(), entity.GetBottom()}, {m_left, m_top},
                           {m_right, m_bottom});
    default:
      // The remaining modes do not ask for visibility, so the state message can reach hidden
      // entities too.
      return true;
  }
}

bool CSelectCommand::Accepts(const CEntity& entity) const {
  if (m_message < kSelectVertices || m_message > kSelectState) return false;
  for (const CFilterRule& rule : m_rules) {
    if (!rule.Matches(entity)) continue;
    const bool passes = m_message == kSelectState ? PassesWindow(entity) : entity.IsVisible();
    if (passes) return true;
  }
  return false;
}
