/*
 * Finds the entity under a cursor position and changes selection, editing and pick state by
 * walking m_entities from front to back. PickForEdit and PickDataTip both go through PickAt and
 * add their own conditions around it. Selection commands take one of two paths: vertex and segment
 * messages go to the entities' rectangle tests, while state messages go through ApplyStateOnce,
 * which carries the single-selection bookkeeping from one entity to the next. The public clear and
 * count variants feed one shared filter loop, and NotifyViews is called where a visible change is
 * reported.
 */
#include <cmath>

#include "drawing/pick3d.h"
#include "drawing/polyline.h"
#include "drawing/select_command.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"

// Picking and selection: which entities are asked, in which order, and what
// their answers mean. The geometric tests are the entities' own.

namespace {

bool IsLive(const CEntity& entity) { return entity.IsVisible() && entity.IsEnabled(); }

// The rule's fields are ordered type, group, level, while the callers here pass level first;
// swapping two of these ints would still compile.
bool MatchesFilter(const CEntity& entity, int level, int type_id, int group_id) {
  return CFilterRule{type_id, group_id, level}.Matches(entity);
}

}  // namespace

// Makes two passes over the entities, an exact hit test at the world point and then a test against
// the pick box. Both write to the same variable, so a hit from the second pass replaces one from
// the first. A null result or tip_text is allowed.
bool CVTRDatabase::PickAt(int x, int y, CViewTransform& viewport, int pick_mode,
                          std::string* tip_text, CEntity** result, const CViewServices* view,
                          int group_id) {
  // Cleared before any test, so a miss leaves the caller with null and not with an earlier pick.
  if (result) *result = nullptr;
  const CPoint2D w = viewport.ScreenToWorld(x, y);
  const CPixelPoint pixel{x, y};
  // Hits in drawing order; the last one is drawn on top and wins. Entities
  // that only cross the pick box come after those hit at the point.
  CEntity* picked = nullptr;
  for (const auto& entity : m_entities) {
    if (IsLive(*entity) && entity->IsPickable(pixel, &viewport, pick_mode) &&
        entity->HitTest(&viewport, w.x, w.y, true)) {
      picked = entity.get();
    }
  }
  CPoint2D first, second;
  viewport.GetPickBoxCorners(x, y, first, second);
  const std::int32_t view_id = view ? view->GetStableViewId() : 0;
  for (const auto& entity : m_entities) {
    if (group_id != kAnyGroup && group_id != entity->GetGroupId()) continue;
    // Owner 0 means the entity belongs to no particular view. Without a view, view_id is 0 as
    // well, so entities that have an owner are then skipped.
    if (entity->GetOwnerId() != 0 && entity->GetOwnerId() != view_id) continue;
    if (IsLive(*entity) && entity->IsPickable(pixel, &viewport, pick_mode) &&
        entity->IntersectsRect(std::max(first.y, second.y), std::min(first.x, second.x),
                               std::min(first.y, second.y), std::max(first.x, second.x),
                               &viewport, view_id)) {
      picked = entity.get();
    }
  }
  if (!picked) return false;
  if (result) *result = picked;
  if (pick_mode == kPickDataTip && tip_text) {
    // The tip point is set just for the text call and reset afterwards, so it does not linger in
    // the viewport.
    viewport.SetTipPoint(x, y);
    picked->get_data_tip_text(w.x, w.y, kPickDataTip, &viewport, *tip_text);
    viewport.ResetTipPoint();
  }
  return true;
}

// Only the winner of PickAt is considered: if it is not editable the answer is null, even when an
// editable entity lies beneath it. Entities already in editing stay so; EndEditing is what clears
// them.
CEntity* CVTRDatabase::PickForEdit(CViewTransform& viewport, int x, int y, int group_id) {
  CViewServices* view = viewport.GetView();
  if (!view) return nullptr;
  CEntity* picked = nullptr;
  if (!PickAt(x, y, viewport, kPickEdit, nullptr, &picked, view, group_id)) return nullptr;
  if (!picked->IsEditable()) return nullptr;
  picked->SetEditing(true);
  return picked;
}

// Lends the database's data tip mode to the viewport for one pick and then puts the earlier mode
// back. When tips are switched off it returns before PickAt, so *result is not reset; callers must
// look at the return value first.
bool CVTRDatabase::PickDataTip(int x, int y, CViewTransform& viewport, std::string& tip_text,
                               CEntity** result, const CViewServices* view, int group_id) {
  if (m_data_tip_mode == kDataTipNone) return false;
  const int before = viewport.GetDataTipMode();
  viewport.SetDataTipMode(m_data_tip_mode);
  const bool picked = PickAt(x, y, viewport, kPickDataTip, &tip_text, result, view, group_id);
  viewport.SetDataTipMode(before);
  return picked;
}

bool CVTRDatabase::EndEditing() {
  bool any = false;
  for (const auto& entity : m_entities) {
    // Must come before SetEditing(false), which wipes the state being asked about. Once one entity
    // was editing, the others are no longer asked but are still reset.
    any = any || entity->IsEditing();
    entity->SetEditing(false);
  }
  return any;
}

CEntity* CVTRDatabase::GetEditingEntity() const {
  for (const auto& entity : m_entities) {
    if (entity->IsEditable() && entity->IsEditing()) return entity.get();
  }
  return nullptr;
}

// With `single` one entity at most gains the state: the first to gain it
// keeps it, a later one has it taken away again, and a toggle stops as soon
// as one entity has gained the state and another has lost it.
bool CVTRDatabase::ApplyStateOnce(CEntity& entity, const CSelectCommand& command,
                                  CEntity*& kept, CEntity*& first_lost, bool& stop) {
  const int code = command.GetStateCode();
  // An operation that changed nothing ends here, so the entity counts as neither gained nor lost.
  if (!entity.ApplyStateOp(command.GetOperation(), code)) return false;
  if (code == kStateHighlight) NotifyViews(&entity);
  if (!command.IsSingle()) return true;
  // Toggling A (on), B (off), C (off) with single set: A loses the state and becomes first_lost, B
  // gains it and becomes kept, which sets stop, and C is never touched.
  if (entity.GetState(code)) {
    if (kept) {
      entity.ClearState(code);
    } else {
      kept = &entity;
      stop = first_lost != nullptr;
    }
  } else if (!first_lost) {
    first_lost = &entity;
    stop = kept != nullptr;
  }
  return true;
}

// Returns whether some entity reported a change, which is false for a null command or an unknown
// message.
bool CVTRDatabase::ExecuteSelectCommand(const CSelectCommand* command) {
  if (!command) return false;
  bool changed = false;
  const int message = command->GetMessage();
  if (message == kSelectVertices || message == kSelectSegments) {
    for (const auto& entity : m_entities) {
      if (!command->Accepts(*entity)) continue;
      const bool selected =
          message == kSelectVertices
              ? entity->SelectVerticesInRect(command->GetOperation(), command->GetTop(),
                                             command->GetLeft(), command->GetBottom(),
                                             command->GetRight())
              : entity->SelectSegmentsInRect(command->GetOperation(), command->GetTop(),
                                             command->GetLeft(), command->GetBottom(),
                                             command->GetRight(), command->GetWindowMode(),
                                             command->GetSegmentFilter());
      if (!selected) continue;
      NotifyViews(entity.get());
      changed = true;
    }
    return changed;
  }
  if (message != kSelectState) return false;
  // A state code without a cursor yields null and is passed over. The reset happens before the
  // entities are asked, so it takes place even if none accepts the command.
  if (int* cursor = StateCursor(command->GetStateCode())) *cursor = 0;
  CEntity* kept = nullptr;
  CEntity* first_lost = nullptr;
  bool stop = false;
  for (const auto& entity : m_entities) {
    if (!command->Accepts(*entity)) continue;
    // The call has to stand to the left of ||. On the right it would be skipped after the first
    // change, and later entities would never get the operation.
    changed = ApplyStateOnce(*entity, *command, kept, first_lost, stop) || changed;
    if (stop) break;
  }
  return changed;
}

// Works in two passes: the first lets the entities select vertices in the rectangle and finds the
// selected vertex nearest to point, the second deselects vertices elsewhere. Returns true when a
// collected polyline had a vertex that was already unselected before the second pass reached it,
// and false also when no polyline was collected.
bool CVTRDatabase::SelectByWindow(const CPoint2D& point, const CSelectCommand& command) {
  std::vector<CPolyLine*> remembered;
  CPoint2D nearest = CPoint2D::Unset();
  double best = DBL_MAX;
  for (const auto& entity : m_entities) {
    if (!entity->IsVisible() || !command.Accepts(*entity)) continue;
    if (!entity->SelectVerticesInRect(command.GetOperation(), command.GetTop(),
                                      command.GetLeft(), command.GetBottom(),
                                      command.GetRight())) {
      continue;
    }
    auto* polyline = dynamic_cast<CPolyLine*>(entity.get());
    // Other entity types keep the selection they have just made but take no part in the nearest
    // search.
    if (!polyline) continue;
    remembered.push_back(polyline);
    for (int i = 0; i < polyline->GetVertexCount(); ++i) {
      if (!polyline->IsVertexSelected(i)) continue;
      const CPoint2D v = polyline->GetVertexPoint(i);
      const double d = std::hypot(v.x - point.x, v.y - point.y);
      // The strict comparison keeps the first vertex found when two are equally far away.
      if (d < best) {
        best = d;
        nearest = v;
      }
    }
  }
  if (remembered.empty()) return false;
  // Only the vertices at the nearest position stay selected, so a click
  // picks that corner of every polyline that shares it.
  bool met_unselected = false;
  for (CPolyLine* polyline : remembered) {
    for (int i = 0; i < polyline->GetVertexCount(); ++i) {
      if (!polyline->IsVertexSelected(i)) {
        met_unselected = true;
        continue;
      }
      const CPoint2D v = polyline->GetVertexPoint(i);
      // The tolerance grows with the coordinates, because rounding errors do too. Around 5000 it
      // is 2 * 5e-6 = 1e-5; for coordinates below 1 the floor of 1e-9 applies and gives 2e-9.
      const double t = 2.0 * std::max({1e-9, std::fabs(1e-9 * v.x), std::fabs(1e-9 * v.y),
                                       std::fabs(1e-9 * nearest.x), std::fabs(1e-9 * nearest.y)});
      if (std::fabs(v.x - nearest.x) >= t || std::fabs(v.y - nearest.y) >= t) {
        // The segment's present flag is passed back in, so that only the vertex selection changes.
        polyline->SetVertexSelection(i, false, polyline->IsSegmentSelected(i));
      }
    }
  }
  return met_unselected;
}

// Clears one kind of selection on the entities that pass the filter and notifies the views just
// for those that report a change. A message other than the two selection kinds clears nothing.
void CVTRDatabase::ClearSelections(int message, int level, int type_id, int group_id) {
  for (const auto& entity : m_entities) {
    if (!MatchesFilter(*entity, level, type_id, group_id)) continue;
    const bool changed = message == kSelectVertices   ? entity->ClearVertexSelection()
                         : message == kSelectSegments ? entity->ClearSegmentSelection()
                                                      : false;
    if (changed) NotifyViews(entity.get());
  }
}

void CVTRDatabase::ClearVertexSelections(int level, int type_id, int group_id) {
  ClearSelections(kSelectVertices, level, type_id, group_id);
}

void CVTRDatabase::ClearSegmentSelections(int level, int type_id, int group_id) {
  ClearSelections(kSelectSegments, level, type_id, group_id);
}

void CVTRDatabase::ClearAllVertexSelections() {
  ClearVertexSelections(kAnyDrawLevel, kAnyType, kAnyGroup);
}

void CVTRDatabase::ClearAllSegmentSelections() {
  ClearSegmentSelections(kAnyDrawLevel, kAnyType, kAnyGroup);
}

// Adds up the counts of the entities that pass the filter; a message other than the two selection
// kinds gives 0.
int CVTRDatabase::CountSelected(int level, int type_id, int group_id, int message) const {
  int count = 0;
  for (const auto& entity : m_entities) {
    if (!MatchesFilter(*entity, level, type_id, group_id)) continue;
    if (message == kSelectVertices) count += entity->GetSelectedVertexCount();
    if (message == kSelectSegments) count += entity->GetSelectedSegmentCount();
  }
  return count;
}

int CVTRDatabase::CountSelectedVertices(int level, int type_id, int group_id) const {
  return CountSelected(level, type_id, group_id, kSelectVertices);
}

void CVTRDatabase::MoveSelectedVertices(double dx, double dy) {
  for (const auto& entity : m_entities) {
    if (entity->GetSelectedVertexCount() <= 0) continue;
    // Both the old and the new place need repainting.
    NotifyViews(entity.get());
    entity->MoveSelectedVertices(dx, dy);
    NotifyViews(entity.get());
  }
}

// The entities share one pick object, so it gathers their answers in list order. Visibility and
// enabled state are not checked here.
void CVTRDatabase::Pick3D(CPick3D& pick) {
  for (const auto& entity : m_entities) entity->Pick3D(pick);
}

// A null spare matches no entity, so every pick is then cleared.
void CVTRDatabase::ClearPick(const CEntity* spare) {
  for (const auto& entity : m_entities) {
    if (entity.get() != spare) entity->ClearPick();
  }
}
