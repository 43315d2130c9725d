/*
 * Keeps the entities of a drawing in one owning vector; the filter results and the level list hold
 * raw pointers to them and have to follow every change of that vector. Adding an entity files it
 * in the filters, then sorts if asked to, then rebuilds the level list, and the order of these
 * steps matters. A walk through a filter or a state uses one stored cursor per filter or state
 * code, so two walks over the same one disturb each other. Grid setters store the new value first
 * and then ask NotifyViews for a repaint, which does nothing while no owner is set.
 */
#include "drawing/vtr_database.h"

#include <algorithm>
#include <utility>

#include "drawing/database_owner.h"
#include "drawing/extents_collector.h"
#include "foundation/registry/registry_key.h"

CVTRDatabase::CVTRDatabase() { m_tracker.guide_level = 100100; }

// The owner may already be half gone when its database goes: no repaint
// requests from a destructor.
CVTRDatabase::~CVTRDatabase() {
  // With m_owner null, the NotifyViews calls made through RemoveAll return at once.
  m_owner = nullptr;
  RemoveAll();
}

// -- Entities and drawing order

void CVTRDatabase::AddEntity(std::unique_ptr<CEntity> entity, bool notify) {
  if (!entity) return;
  // The raw pointer is taken first because the move below empties the unique_ptr.
  CEntity* added = entity.get();
  m_entities.push_back(std::move(entity));
  FileEntityInFilters(added, true);
  // Sorting comes before the level list, so that further levels that tie are listed in drawing
  // order. The flag starts out false; without it a new entity stays at the end until SortEntities
  // is called.
  if (m_keep_sorted) SortEntities();
  if (added->GetDrawLevelCount() > 1) RebuildLevelList();
  if (notify) NotifyViews(added);
}

// The filters give up their pointers before the vector destroys the entities, and the level list
// is emptied before the views are told, so a repaint finds no pointer to a destroyed entity.
void CVTRDatabase::RemoveAll() {
  for (auto& entity : m_entities) FileEntityInFilters(entity.get(), false);
  m_entities.clear();
  m_entities.shrink_to_fit();
  m_level_list.clear();
  ClearStateAll(kStateHighlight);
  NotifyViews(nullptr);
}

// The level decides and the type id breaks ties: level 5 type 2 comes before level 5 type 9, and
// both before level 6 type 1. Two equal entities give false both ways, which std::stable_sort
// requires.
bool CVTRDatabase::CompareDrawOrder(const CEntity& a, const CEntity& b) {
  const int level_a = a.GetDrawLevelValue();
  const int level_b = b.GetDrawLevelValue();
  return level_a < level_b || (level_a == level_b && a.GetTypeId() < b.GetTypeId());
}

void CVTRDatabase::SortEntities() {
  // A stable sort: entities that compare equal keep their insertion order,
  // and later code relies on it (the later of two equal entities draws on
  // top and wins a pick).
  std::stable_sort(m_entities.begin(), m_entities.end(),
                   [](const auto& a, const auto& b) { return CompareDrawOrder(*a, *b); });
  // The filter results list their entities in drawing order too, so the
  // first entity of a filter is the one drawn first.
  for (int i = 0; i < kFilterCount; ++i) {
    if (m_filters[i].HasRules()) RebuildFilter(i);
  }
}

// Passes start at 1 because the entity's own level is drawn from m_entities: a count of 3 adds
// entries for passes 1 and 2, a count of 1 adds none. Inserting at the upper bound keeps the list
// ascending and puts a tie after the entries already there.
void CVTRDatabase::RebuildLevelList() {
  m_level_list.clear();
  for (const auto& entity : m_entities) {
    const int count = entity->GetDrawLevelCount();
    for (int pass = 1; pass < count; ++pass) {
      const CDrawLevelEntry entry{entity.get(), entity->GetDrawLevel(pass)};
      const auto at = std::upper_bound(
          m_level_list.begin(), m_level_list.end(), entry.level,
          [](int level, const CDrawLevelEntry& other) { return level < other.level; });
      m_level_list.insert(at, entry);
    }
  }
}

CEntity* CVTRDatabase::GetEntity(int index) const {
  if (index < 0 || index >= GetEntityCount()) return nullptr;
  return m_entities[static_cast<std::size_t>(index)].get();
}

// -- Entity filters

void CVTRDatabase::AddTypeToFilter(int filter, int type_id, bool lock) {
  AddRuleToFilter(filter, kAnyDrawLevel, type_id, kAnyGroup, lock);
}

void CVTRDatabase::AddRuleToFilter(int filter, int level, int type_id, int group_id, bool lock) {
  if (!IsValidFilter(filter)) return;
  // Entities added before the rule have to be matched as well, so an accepted rule rebuilds the
  // results and restarts the walk. If AddRule returns false, results and cursor stay as they are.
  if (!m_filters[filter].AddRule({type_id, group_id, level}, lock)) return;
  RebuildFilter(filter);
  m_filter_cursors[filter] = 0;
}

void CVTRDatabase::RebuildFilter(int filter) {
  if (!IsValidFilter(filter)) return;
  std::vector<CEntity*>& results = m_filter_results[filter];
  results.clear();
  for (const auto& entity : m_entities) {
    if (m_filters[filter].Matches(*entity)) results.push_back(entity.get());
  }
}

// Keeps the results of filters that have rules in step with one entity coming or going. An added
// entity goes to the end, which is its drawing position only if it also sorts last; SortEntities
// rebuilds the lists otherwise.
void CVTRDatabase::FileEntityInFilters(CEntity* entity, bool add) {
  if (!entity) return;
  for (int i = 0; i < kFilterCount; ++i) {
    if (!m_filters[i].HasRules()) continue;
    std::vector<CEntity*>& results = m_filter_results[i];
    if (add) {
      if (!m_filters[i].Matches(*entity)) continue;
      results.push_back(entity);
    } else {
      // Searched by pointer, not with Matches, so an entity is found even if its level, type or
      // group no longer fits the rules it was filed under.
      const auto at = std::find(results.begin(), results.end(), entity);
      if (at == results.end()) continue;
      results.erase(at);
    }
    // A change of the results restarts any walk in progress: the next GetNextInFilter returns the
    // second entry.
    m_filter_cursors[i] = 0;
  }
}

int CVTRDatabase::GetFilterCount(int filter) const {
  return IsValidFilter(filter) ? static_cast<int>(m_filter_results[filter].size()) : 0;
}

CEntity* CVTRDatabase::GetFirstInFilter(int filter) {
  if (!IsValidFilter(filter)) return nullptr;
  m_filter_cursors[filter] = 0;
  return m_filter_results[filter].empty() ? nullptr : m_filter_results[filter].front();
}

CEntity* CVTRDatabase::GetNextInFilter(int filter) {
  if (!IsValidFilter(filter)) return nullptr;
  // The cursor is the index of the entry last returned. At the end it stays there, so further
  // calls keep returning null until GetFirstInFilter or a change of the filter resets it.
  const int next = m_filter_cursors[filter] + 1;
  if (next >= GetFilterCount(filter)) return nullptr;
  m_filter_cursors[filter] = next;
  return m_filter_results[filter][static_cast<std::size_t>(next)];
}

// -- Entities in a state

int* CVTRDatabase::StateCursor(int code) {
  // The state codes are consecutive, so subtracting the first one gives the array index; a code
  // outside the range gets null, which callers must test.
  if (code < kStateHighlight || code > kStateSpare) return nullptr;
  return &m_state_cursors[static_cast<std::size_t>(code - kStateHighlight)];
}

// The cursor holds the index after the entity found, and 0 means that no walk is under way. A hit
// at index 4 stores 5, and GetNextInState goes on from 5.
CEntity* CVTRDatabase::GetFirstInState(int code) {
  int* cursor = StateCursor(code);
  if (!cursor) return nullptr;
  *cursor = 0;
  for (std::size_t i = 0; i < m_entities.size(); ++i) {
    if (m_entities[i]->GetState(code)) {
      *cursor = static_cast<int>(i) + 1;
      return m_entities[i].get();
    }
  }
  return nullptr;
}

CEntity* CVTRDatabase::GetNextInState(int code) {
  int* cursor = StateCursor(code);
  // A walk has to begin with GetFirstInState; with the cursor at 0 there is nothing to continue.
  if (!cursor || *cursor == 0) return nullptr;
  for (std::size_t i = static_cast<std::size_t>(*cursor); i < m_entities.size(); ++i) {
    if (m_entities[i]->GetState(code)) {
      *cursor = static_cast<int>(i) + 1;
      return m_entities[i].get();
    }
  }
  *cursor = 0;
  return nullptr;
}

void CVTRDatabase::ClearStateAll(int code) {
  int* cursor = StateCursor(code);
  if (!cursor) return;
  for (const auto& entity : m_entities) {
    // Entities for which ClearState returns false are passed over, so a repaint is asked for only
    // where a highlight really went away. Clearing also ends a walk over the same state.
    if (!entity->ClearState(code)) continue;
    *cursor = 0;
    if (code == kStateHighlight) NotifyViews(entity.get());
  }
}

int CVTRDatabase::CountInState(int code) const {
  if (code < kStateHighlight || code > kStateSpare) return 0;
  return static_cast<int>(std::count_if(m_entities.begin(), m_entities.end(),
                                        [code](const auto& e) { return e->GetState(code); }));
}

// -- Options

bool CVTRDatabase::GetOption(int code) const {
  switch (code) {
    // The second and third snap modes count as off here, and SaveOption therefore stores them as
    // 0.
    case kOptionSnap: return m_snap_mode == kSnapModeOn;
    case kOptionOrtho: return m_ortho;
    case kOptionObjectSnap: return m_object_snap;
    case kOptionGrid: return m_grid.shown;
    default: return false;
  }
}

bool CVTRDatabase::SetFlagOption(bool& flag, int value) {
  if (value == kOptionOn) {
    flag = true;
  } else if (value == kOptionToggle) {
    flag = !flag;
  } else {
    flag = false;  // off, and any value out of range
  }
  return flag;
}

// Turns an option code and an on, off or toggle value into the matching setter call. An unknown
// code returns before the save.
void CVTRDatabase::SetOption(int code, int value, bool save) {
  switch (code) {
    case kOptionSnap:
      if (value == kOptionOn) SetSnapMode(kSnapModeOn);
      if (value == kOptionOff) SetSnapMode(kSnapModeOff);
      if (value == kOptionToggle) SetSnapMode(kSnapModeStep);
      break;
    case kOptionOrtho:
      SetFlagOption(m_ortho, value);
      break;
    case kOptionObjectSnap:
      // When object snap ends up off, the snap point and the tracker's candidates are dropped and
      // the views repainted, so that no marker from it stays on screen.
      if (!SetFlagOption(m_object_snap, value)) {
        ClearSnapCandidates();
        NotifyViews(nullptr);
      }
      break;
    case kOptionGrid:
      if (value >= kOptionOn && value <= kOptionToggle) {
        // Option values and grid modes run in the same order: on 170 becomes 73 shown, off 171
        // becomes 74 hidden, toggle 172 becomes 75.
        SetGridMode(kGridShown + (value - kOptionOn), false);
      }
      break;
    default:
      return;
  }
  // The saved value is read back through GetOption, so a toggle stores the resulting state and not
  // the request.
  if (save) SaveOption(code);
}

namespace {

const char* OptionValueName(int code) {
  switch (code) {
    case kOptionSnap: return "db_Snap";
    case kOptionOrtho: return "db_Ortho";
    case kOptionObjectSnap: return "db_OSnap";
    case kOptionGrid: return "db_Grid";
    default: return nullptr;
  }
}

}  // namespace

void CVTRDatabase::SaveOption(int code) {
  const char* name = OptionValueName(code);
  // Without a profile key nothing is written, and a key that cannot be opened is passed over
  // silently.
  if (m_profile_key.empty() || !name) return;
  CRegistryKey key = m_store ? CRegistryKey(m_store) : CRegistryKey();
  if (!key.OpenKey(m_profile_key, true, KEY_ALL_ACCESS)) return;
  key.WriteBool(name, GetOption(code) ? 1 : 0);
}

void CVTRDatabase::LoadSavedOptions() {
  if (m_profile_key.empty()) return;
  CRegistryKey key = m_store ? CRegistryKey(m_store) : CRegistryKey();
  if (!key.OpenKey(m_profile_key, false, KEY_READ)) return;
  for (const int code : {kOptionSnap, kOptionOrtho, kOptionObjectSnap, kOptionGrid}) {
    // The fallback of -1 tells a value that was not saved from a saved 0; only 0 and 1 reach
    // SetOption, with save off so that loading does not write back.
    const int saved = key.ReadBool(OptionValueName(code), -1);
    if (saved == 0 || saved == 1) SetOption(code, BoolToOnOff(saved == 1), false);
  }
}

void CVTRDatabase::SetSnapMode(int mode) {
  switch (mode) {
    case kSnapModeOff:
      if (m_snap_mode == kSnapModeOn) ClearSnapPoint();
      m_snap_mode = kSnapModeOff;
      break;
    case kSnapModeSecond:
    case kSnapModeThird:
    case kSnapModeOn:
      m_snap_mode = mode;
      break;
    // With grid snap available a step switches between off and on. Without it the steps go 29, 30,
    // 31 and back to 29, and do not reach 33. Leaving the on mode also drops the snap point.
    case kSnapModeStep:
      if (m_grid_snap_available) {
        if (m_snap_mode == kSnapModeOff) {
          m_snap_mode = kSnapModeOn;
        } else if (m_snap_mode == kSnapModeOn) {
          m_snap_mode = kSnapModeOff;
          ClearSnapPoint();
        }
      } else if (m_snap_mode == kSnapModeOff) {
        m_snap_mode = kSnapModeSecond;
      } else if (m_snap_mode == kSnapModeSecond) {
        m_snap_mode = kSnapModeThird;
      } else if (m_snap_mode == kSnapModeThird) {
        m_snap_mode = kSnapModeOff;
      }
      break;
    default:
      break;
  }
}

void CVTRDatabase::SetGridMode(int mode, bool save) {
  if (mode < kGridShown || mode > kGridToggle) return;
  const int before = GetGridMode();
  m_grid.shown = mode == kGridToggle ? !m_grid.shown : mode == kGridShown;
  if (save) SaveOption(kOptionGrid);
  // A toggle request, 75, differs from both states GetGridMode can return, so it always repaints;
  // shown or hidden repaints only on a real change.
  if (mode != before) NotifyViews(nullptr);
}

void CVTRDatabase::GetGridSpacing(double& x, double& y) const {
  x = m_grid.x_spacing;
  y = m_grid.y_spacing;
}

bool CVTRDatabase::SetGridSpacing(double x, double y) {
  // Compared before SetSpacing overwrites the old values.
  const bool changed = x != m_grid.x_spacing || y != m_grid.y_spacing;
  if (!m_grid.SetSpacing(x, y)) return false;
  if (changed) NotifyViews(nullptr);
  return true;
}

void CVTRDatabase::SetGridStyle(int style) {
  const int before = m_grid.style;
  m_grid.SetStyle(style);
  if (style != before) NotifyViews(nullptr);
}

void CVTRDatabase::SetGridColor(COLORREF colour) {
  if (colour == m_grid.colour) return;
  m_grid.colour = colour;
  NotifyViews(nullptr);
}

// -- Data tips

int CVTRDatabase::NextDataTipMode(int mode) {
  switch (mode) {
    case kDataTipNone: return kDataTipMinimum;
    case kDataTipMinimum: return kDataTipMaximum;
    case kDataTipMaximum: return kDataTipFourth;
    default: return kDataTipNone;
  }
}

// Returns the mode before the call, so a caller can put it back. A disabled or out-of-range
// request changes nothing. Cycling steps over the disabled mode: from minimum with maximum
// disabled, the first step gives maximum and the second gives the fourth mode.
int CVTRDatabase::SetDataTipMode(int mode) {
  const int before = m_data_tip_mode;
  if (mode == kDataTipCycle) {
    m_data_tip_mode = NextDataTipMode(m_data_tip_mode);
    if (m_data_tip_mode == m_disabled_data_tip_mode) {
      m_data_tip_mode = NextDataTipMode(m_data_tip_mode);
    }
  } else if (mode >= kDataTipNone && mode <= kDataTipFourth && mode != m_disabled_data_tip_mode) {
    m_data_tip_mode = mode;
  }
  return before;
}

// -- Extents

void CVTRDatabase::ComputeExtents(bool include_hidden, const CViewTransform* viewport) {
  // The collector's limits start at plus and minus DBL_MAX, and a side still holding that was not
  // reached by any entity. Each side is tested by itself, so entities that give only y values
  // still leave x at 0 to 20.
  CExtentsCollector collector(viewport);
  for (const auto& entity : m_entities) {
    if (entity->IsEnabled() && (include_hidden || entity->IsVisible())) {
      entity->AddToExtents(collector);
    }
  }
  // An empty drawing gets a 20-unit square, so a zoom to extents still has
  // something to show.
  m_extent_left = collector.min_x == DBL_MAX ? 0.0 : collector.min_x;
  m_extent_bottom = collector.min_y == DBL_MAX ? 0.0 : collector.min_y;
  m_extent_top = collector.max_y == -DBL_MAX ? 20.0 : collector.max_y;
  m_extent_right = collector.max_x == -DBL_MAX ? 20.0 : collector.max_x;
}

// Measures anew on each call and leaves out hidden entities as well as disabled ones. The stored
// extents members are overwritten on the way.
void CVTRDatabase::GetExtents(const CViewTransform* viewport, CPoint2D& left_top,
                              CPoint2D& right_bottom) {
  ComputeExtents(false, viewport);
  left_top = {m_extent_left, m_extent_top};
  right_bottom = {m_extent_right, m_extent_bottom};
}

// -- Snap point and tracker

void CVTRDatabase::SetSnapPoint(double x, double y, const CViewServices* window, int kind) {
  m_snap_point = {x, y};
  m_snap_window = window;
  m_snap_kind = kind;
}

// DBL_MAX in both coordinates marks the point as unset; the window and the kind are cleared with
// it.
void CVTRDatabase::ClearSnapPoint() { SetSnapPoint(DBL_MAX, DBL_MAX, nullptr, kSnapNone); }

void CVTRDatabase::ClearSnapCandidates() {
  ClearSnapPoint();
  m_tracker.Clear();
}

bool CVTRDatabase::SetShowSnapGuides(bool show) {
  // Returns the previous setting, so a caller can restore it later.
  return std::exchange(m_tracker.show_guides, show);
}

bool CVTRDatabase::SetSnapToOutline(bool on) { return std::exchange(m_snap_to_outline, on); }

// -- Notification and broadcasts

void CVTRDatabase::NotifyViews(const CEntity* entity) {
  if (!m_owner) return;
  if (entity && !entity->IsEnabled()) return;
  // A null entity, or one without extents, gives no area to limit the repaint to, so the views get
  // null and repaint as a whole. A disabled entity asks for nothing.
  const bool whole = !entity || entity->GetExtentKind() == kExtentsNone;
  m_owner->UpdateAllViews(whole ? nullptr : entity);
}

void CVTRDatabase::ApplyOptions(const COptionProviderTable& providers) {
  for (const auto& entity : m_entities) entity->ApplyOptions(providers);
}

void CVTRDatabase::WriteInfoSummary(CReport& report) const {
  for (const auto& entity : m_entities) entity->WriteInfoSummary(report);
}
