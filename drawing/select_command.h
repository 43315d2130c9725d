#pragma once

#include <cstdint>
#include <vector>

#include "drawing/entity_filter.h"

class CEntity;
class CViewTransform;
class CViewServices;

// Message 61 of a selection command: set or clear an entity state.
constexpr int kSelectState = 61;
constexpr int kWindowNone = 14;

// What a view asks the drawing database to select: which entities (the
// rules), what to do (select vertices, segments or set a state), and the
// window it applies to. Built on the stack for one command.
class CSelectCommand {
 public:
  virtual ~CSelectCommand() = default;

  // Each setter ignores a code outside its range.
  void SetMessage(int code);
  void SetOperation(int code);
  void SetStateCode(int code);
  void SetWindowMode(int code);
  void SetSegmentFilter(int code);
  // Two world corners in any order.
  void SetWindow(double x1, double y1, double x2, double y2);
  void SetViewport(CViewTransform* viewport, CViewServices* view);
  void SetSingle(bool single) { m_single = single; }

  void AddFilterRule(int level, int type_id, int group_id);
  void AddTypeFilter(int type_id) { AddFilterRule(kAnyDrawLevel, type_id, kAnyGroup); }
  void ClearFilters() { m_rules.clear(); }

  // Whether the command applies to the entity (see the rules of the
  // message); a command without rules applies to nothing.
  virtual bool Accepts(const CEntity& entity) const;

  int GetMessage() const { return m_message; }
  int GetOperation() const { return m_operation; }
  int GetStateCode() const { return m_state_code; }
  int GetWindowMode() const { return m_window_mode; }
  int GetSegmentFilter() const { return m_segment_filter; }
  bool IsSingle() const { return m_single; }
  double GetLeft() const { return m_left; }
  double GetTop() const { return m_top; }
  double GetRight() const { return m_right; }
  double GetBottom() const { return m_bottom; }
  CViewTransform* GetViewport() const { return m_viewport; }
  CViewServices* GetView() const { return m_view; }

 private:
  bool PassesWindow(const CEntity& entity) const;

  std::vector<CFilterRule> m_rules;
  bool m_single = false;
  int m_state_code = kStateExport;
  int m_operation = kOpSet;
  int m_window_mode = kWindowNone;
  int m_message = kSelectState;
  int m_segment_filter = kSegmentsDrawn;
  double m_left = 0.0;
  double m_top = 0.0;
  double m_right = 0.0;
  double m_bottom = 0.0;
  CViewTransform* m_viewport = nullptr;
  CViewServices* m_view = nullptr;
};
