#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/entity.h"
#include "drawing/entity_archive.h"
#include "drawing/entity_filter.h"
#include "drawing/memory_buffer.h"
#include "drawing/object_snap.h"
#include "drawing/snap_tracker.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_grid.h"

namespace teskra::platform {
class RegistryStore;
}  // namespace teskra::platform

class CClipboard;
class CDatabaseOwner;
class CPick3D;
class CReport;
class CSelectCommand;
class CViewServices;
class CViewTransform;

// Drawing options and their values.
constexpr int kOptionSnap = 160;
constexpr int kOptionOrtho = 161;
constexpr int kOptionObjectSnap = 162;
constexpr int kOptionGrid = 173;
constexpr int kOptionOn = 170;
constexpr int kOptionOff = 171;
constexpr int kOptionToggle = 172;

// Snap modes: 29 off, 30 and 31 further states of the cycle, 33 on; 32 asks
// for the next step.
constexpr int kSnapModeOff = 29;
constexpr int kSnapModeSecond = 30;
constexpr int kSnapModeThird = 31;
constexpr int kSnapModeStep = 32;
constexpr int kSnapModeOn = 33;

// Grid modes.
constexpr int kGridShown = 73;
constexpr int kGridHidden = 74;
constexpr int kGridToggle = 75;

constexpr int kFilterCount = 50;
constexpr int kDataTipCycle = 115;

// Whether the rectangle (left, top, right, bottom) and the window with the
// top-left corner `first` and bottom-right corner `second` overlap;
// touching counts.
bool RectsOverlap(double left, double top, double right, double bottom, const CPoint2D& first,
                  const CPoint2D& second);

// An entity that draws at a further level besides its own.
struct CDrawLevelEntry {
  CEntity* entity = nullptr;
  int level = kAnyDrawLevel;
};

// The drawing database of a document: it owns every drawable entity and
// keeps them in drawing order (draw level, then type id), files them into
// 50 entity filters so that entities find their companions, walks the
// entities in a state, holds the grid, the snap options and the snap
// tracker, measures the drawing's extents, and draws, picks, selects and
// snaps for the views.
class CVTRDatabase {
 public:
  CVTRDatabase();
  virtual ~CVTRDatabase();
  CVTRDatabase(const CVTRDatabase&) = delete;
  CVTRDatabase& operator=(const CVTRDatabase&) = delete;

  // -- Entities and drawing order
  // Takes ownership; a null entity is ignored.
  void AddEntity(std::unique_ptr<CEntity> entity, bool notify = false);
  void RemoveAll();
  void SetKeepSorted(bool keep) { m_keep_sorted = keep; }
  void SortEntities();
  static bool CompareDrawOrder(const CEntity& a, const CEntity& b);
  void RebuildLevelList();
  bool HasLevelEntries() const { return !m_level_list.empty(); }
  const std::vector<CDrawLevelEntry>& GetLevelList() const { return m_level_list; }
  int GetEntityCount() const { return static_cast<int>(m_entities.size()); }
  CEntity* GetEntity(int index) const;

  // -- Entity filters 0-49
  void AddTypeToFilter(int filter, int type_id, bool lock = true);
  void AddRuleToFilter(int filter, int level, int type_id, int group_id, bool lock);
  void RebuildFilter(int filter);
  void FileEntityInFilters(CEntity* entity, bool add);
  int GetFilterCount(int filter) const;
  CEntity* GetFirstInFilter(int filter);
  CEntity* GetNextInFilter(int filter);

  // -- Entities in a state (24, 25, 26)
  CEntity* GetFirstInState(int code);
  CEntity* GetNextInState(int code);
  void ClearStateAll(int code);
  int CountInState(int code) const;

  // -- Options
  bool GetOption(int code) const;
  void SetOption(int code, int value, bool save);
  static int BoolToOnOff(bool on) { return on ? kOptionOn : kOptionOff; }
  // The key path under HKEY_CURRENT_USER the options are written to. A
  // database never reads them by itself: the document gives the start values
  // and then asks for the saved ones (LoadSavedOptions).
  void SetProfileKey(const std::string& path) { m_profile_key = path; }
  // Snap, ortho, object snap and grid as last saved under the profile key,
  // without saving again; an option never saved keeps its value.
  void LoadSavedOptions();
  // The store the options go to; none means the program's.
  void SetRegistryStore(teskra::platform::RegistryStore* store) { m_store = store; }
  void SaveOption(int code);
  int GetSnapMode() const { return m_snap_mode; }
  void SetSnapMode(int mode);
  void SetGridSnapAvailable(bool available) { m_grid_snap_available = available; }
  bool GetGridSnapAvailable() const { return m_grid_snap_available; }
  int GetGridMode() const { return m_grid.shown ? kGridShown : kGridHidden; }
  void SetGridMode(int mode, bool save);
  void GetGridSpacing(double& x, double& y) const;
  // False, with nothing changed, for a spacing that is not greater than 0.
  bool SetGridSpacing(double x, double y);
  int GetGridStyle() const { return m_grid.style; }
  void SetGridStyle(int style);
  COLORREF GetGridColor() const { return m_grid.colour; }
  void SetGridColor(COLORREF colour);
  int GetGridLevel() const { return m_grid_level; }
  void SetGridLevel(int level) { m_grid_level = level; }
  const CVTRGrid& GetGrid() const { return m_grid; }

  // -- Data tips
  int GetDataTipMode() const { return m_data_tip_mode; }
  int SetDataTipMode(int mode);
  static int NextDataTipMode(int mode);
  void SetDisabledDataTipMode(int mode) { m_disabled_data_tip_mode = mode; }

  // -- Extents
  void ComputeExtents(bool include_hidden, const CViewTransform* viewport);
  void GetExtents(const CViewTransform* viewport, CPoint2D& left_top, CPoint2D& right_bottom);

  // -- Snap point and tracker
  void SetSnapPoint(double x, double y, const CViewServices* window, int kind);
  void ClearSnapPoint();
  void ClearSnapCandidates();
  int GetSnapPointKind() const { return m_snap_kind; }
  CPoint2D GetSnapPoint() const { return m_snap_point; }
  const CViewServices* GetSnapPointWindow() const { return m_snap_window; }
  bool SetShowSnapGuides(bool show);
  bool GetShowSnapGuides() const { return m_tracker.show_guides; }
  void SetSnapGuideLevel(int level) { m_tracker.guide_level = level; }
  int GetSnapGuideLevel() const { return m_tracker.guide_level; }
  void SetSnapPointLevel(int level) { m_snap_point_level = level; }
  int GetSnapPointLevel() const { return m_snap_point_level; }
  bool SetSnapToOutline(bool on);
  CSnapTracker& GetSnapTracker() { return m_tracker; }

  // -- Snapping
  CPoint2D ComputeSnapPoint(CObjectSnap* request);
  CPoint2D FindSnapTarget(const CViewTransform* viewport, double x, double y,
                          bool highlighted_only, int type_id, int group_id, int level,
                          bool skip_highlighted, const CEntity* exclude1, CPoint2D* edge_start,
                          CPoint2D* edge_end, const CEntity* exclude2);
  CPoint2D FindNearestVertex(const CViewTransform* viewport, double x, double y,
                             const CEntity* exclude1, const CEntity* exclude2);
  CPoint2D NearestGridNode(int cursor_x, int cursor_y, const CViewTransform& viewport) const;
  bool UpdateObjectSnap(const CViewTransform& viewport, int cursor_x, int cursor_y,
                        const CEntity* exclude1, const CEntity* exclude2);
  void TrackHover(CViewServices* view, int cursor_x, int cursor_y, bool invalidate);
  void DrawSnapPoint(CDrawingSurface& dc, const CViewTransform& viewport);

  // -- Picking and selection
  bool PickAt(int x, int y, CViewTransform& viewport, int pick_mode, std::string* tip_text,
              CEntity** result, const CViewServices* view, int group_id = kAnyGroup);
  CEntity* PickForEdit(CViewTransform& viewport, int x, int y, int group_id = kAnyGroup);
  bool PickDataTip(int x, int y, CViewTransform& viewport, std::string& tip_text,
                   CEntity** result, const CViewServices* view, int group_id = kAnyGroup);
  bool EndEditing();
  CEntity* GetEditingEntity() const;
  bool ExecuteSelectCommand(const CSelectCommand* command);
  bool SelectByWindow(const CPoint2D& point, const CSelectCommand& command);
  void ClearSelections(int message, int level, int type_id, int group_id);
  void ClearVertexSelections(int level, int type_id, int group_id);
  void ClearSegmentSelections(int level, int type_id, int group_id);
  void ClearAllVertexSelections();
  void ClearAllSegmentSelections();
  int CountSelected(int level, int type_id, int group_id, int message) const;
  int CountSelectedVertices(int level, int type_id, int group_id) const;
  void MoveSelectedVertices(double dx, double dy);
  void Pick3D(CPick3D& pick);
  void ClearPick(const CEntity* spare);

  // -- Drawing
  void SetBuffer(CMemoryBuffer* buffer) { m_buffer = buffer ? buffer : &m_own_buffer; }
  CMemoryBuffer* GetBuffer() const { return m_buffer; }
  void ResetBuffers() { m_buffer->Reset(); }
  bool CreateBuffers(const CDrawingSurface& dc, int width, int height);
  bool NeedsRedraw() const { return m_buffer->GetState() != kBufferValid; }
  void SetBackgroundColor(COLORREF colour, bool notify);
  COLORREF GetBackgroundColor() const { return m_background; }
  void Draw(CDrawingSurface& dc, CViewTransform& viewport);
  void DrawPass(CDrawingSurface& dc, CViewTransform& viewport);
  void DrawLevelEntries(CDrawingSurface& dc, CViewTransform& viewport, int low, int high,
                        const CPoint2D& window_first, const CPoint2D& window_second);
  bool IsEntityVisible(const CEntity& entity, const CViewTransform& viewport,
                       const CPoint2D& window_first, const CPoint2D& window_second) const;
  void DrawVertexLabels(CDrawingSurface& dc, const CViewTransform& viewport);
  void DrawOverlays(CDrawingSurface& dc, CViewTransform& viewport);
  // Copies the drawing of the viewport's client area as a bitmap; false
  // when no raster surface can be made or the clipboard refuses.
  bool CopyToClipboard(CClipboard& clipboard, CViewTransform& viewport);
  bool CopyAsBitmap(CClipboard& clipboard, CViewTransform& viewport);

  // -- Notification and broadcasts
  void SetOwnerDocument(CDatabaseOwner* owner) { m_owner = owner; }
  virtual void NotifyViews(const CEntity* entity);
  void ApplyOptions(const COptionProviderTable& providers);
  void WriteInfoSummary(CReport& report) const;
  void Serialize(CEntityArchive& archive);

 private:
  int* StateCursor(int code);
  bool IsValidFilter(int filter) const { return filter >= 0 && filter < kFilterCount; }
  bool SetFlagOption(bool& flag, int value);
  void DrawSnapGuidesAndMarker(CDrawingSurface& dc, CViewTransform& viewport, bool& point_pending);
  void SerializeEntities(CEntityArchive& archive);
  bool ApplyStateOnce(CEntity& entity, const CSelectCommand& command, CEntity*& kept,
                      CEntity*& first_lost, bool& stop);

  std::array<CEntityFilter, kFilterCount> m_filters;
  std::array<std::vector<CEntity*>, kFilterCount> m_filter_results;
  std::array<int, kFilterCount> m_filter_cursors{};
  std::vector<CDrawLevelEntry> m_level_list;
  bool m_keep_sorted = false;
  bool m_grid_snap_available = false;
  std::vector<std::unique_ptr<CEntity>> m_entities;
  int m_snap_kind = kSnapNone;
  CPoint2D m_snap_point = CPoint2D::Unset();
  const CViewServices* m_snap_window = nullptr;
  CPixelSize m_buffer_size{INT_MAX, INT_MAX};
  CMemoryBuffer m_own_buffer;
  CMemoryBuffer* m_buffer = &m_own_buffer;
  CVTRGrid m_grid;
  std::array<int, 3> m_state_cursors{};
  double m_extent_left = DBL_MAX;
  double m_extent_top = DBL_MAX;
  double m_extent_right = DBL_MAX;
  double m_extent_bottom = DBL_MAX;
  std::int32_t m_archived_a = 0;
  std::int32_t m_archived_b = -1;
  int m_snap_mode = kSnapModeOff;
  int m_data_tip_mode = kDataTipNone;
  int m_disabled_data_tip_mode = -1;
  COLORREF m_background = 0xFFFFFF;
  std::int32_t m_archived_c = 77;
  int m_snap_point_level = -1;
  int m_grid_level = 100000;
  bool m_snap_to_outline = false;
  CDatabaseOwner* m_owner = nullptr;
  CSnapTracker m_tracker;
  std::string m_profile_key;
  teskra::platform::RegistryStore* m_store = nullptr;
  bool m_ortho = false;
  bool m_object_snap = false;
};
