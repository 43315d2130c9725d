#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/select_command.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/point2d.h"
#include "views/support_dialogs.h"

class CCmdUi;
class CDrawingSurface;
class CEntity;
class CTeskraDoc;
class CVTRDatabase;
class IMainFrame;

// Cursor shapes of the section views besides the system ones.
inline constexpr int kCursorNone = 0;           // hidden inside the client area
inline constexpr int kCursorCrosshair = 16135;  // full-size thin cross
inline constexpr int kCursorZoom = 16137;
inline constexpr int kCursorPan = 16267;
inline constexpr int kCursorPickBox = 16269;  // 21-pixel square with a centre dot

// What a section view does with its input: the mouse and the prompt line's
// Done and Cancel reach OnInputEvent, which acts by the document's
// interaction mode and step. It knows the window only through
// CViewServices, so tests drive it with a fake view; the Qt view
// (CTeskraView) owns one and forwards its events. The support designers
// derive from it and override the virtual operations.
class CTeskraViewInput {
 public:
  // The coordinate table: the points so far in, the table's rows out
  // (nullopt: cancelled).
  using CoordinateTable =
      std::function<std::optional<std::vector<CPoint2D>>(const std::vector<CPoint2D>& points)>;

  CTeskraViewInput(CTeskraDoc& document, IMainFrame* main_frame, CViewServices& view);
  virtual ~CTeskraViewInput() = default;
  CTeskraViewInput(const CTeskraViewInput&) = delete;
  CTeskraViewInput& operator=(const CTeskraViewInput&) = delete;

  CTeskraDoc& GetDocument() const { return m_document; }
  CVTRDatabase& GetDatabase() const;
  CViewTransform& GetViewport() { return m_viewport; }
  CViewServices& GetView() const { return m_view; }

  // -- Set-up
  // The viewport on the view, the document's units, decimals and options,
  // the view's title and kind; then the drawing's extents fill the view.
  void AttachViewport(const std::string& title, int view_kind);
  // The surface the rubber band's frame is drawn on.
  void SetBandSurface(CDrawingSurface* surface) { m_band_surface = surface; }
  void SetCoordinateTable(CoordinateTable table) { m_coordinate_table = std::move(table); }
  // The whole drawing in the view; `repaint` asks for a repaint at once.
  void ZoomExtents(bool repaint);
  // Before a paint: the symbol scale follows the section, and the
  // database's colours, the label style and whether coordinates are labelled
  // follow the display options.
  void PrepareDraw();
  // The document's drawing through the viewport; the support designers
  // set the wedge scene up around it.
  virtual void DrawDatabase(CDrawingSurface& surface);

  // -- Input: codes 301, 302, 400-405 (drawing/input_codes.h)
  virtual bool OnInputEvent(int code, int key_flags, int x, int y);
  virtual void CancelCommand();
  // A point is being placed or moved (drawing, or moving vertices).
  virtual bool IsTrackingStep() const;
  virtual bool OnHover(int x, int y);
  virtual CPoint2D GetSnappedPoint(int x, int y);
  virtual bool SelectPickedEntity(CEntity* entity, int x, int y);
  virtual bool OnDefaultModeInput(int code, int key_flags, int x, int y);
  virtual bool OnSelectionModeInput(int code, int key_flags, int x, int y);
  virtual std::string GetEntityMenuName() const;
  // The context menu's popup for the mode; empty: none. `selection_menu`
  // tells that dismissing it drops the selection.
  virtual std::string GetModeMenuName(bool& selection_menu) const;

  // -- What the window passes on besides input events
  // A mouse move: the event, then the status bar's coordinates.
  void OnMouseMove(int key_flags, int x, int y);
  // The middle button pans in any mode and gives the mode back on release.
  void OnMiddleButtonDown(int x, int y);
  void OnMiddleButtonUp(int x, int y);
  // The wheel zooms, except in the zoom modes.
  bool OnMouseWheel(int delta, int x, int y);
  // A context menu closed without a choice.
  void OnContextMenuDismissed(bool selection_menu);
  // The tooltip's text at the cursor: the data tip in mode 0, the move's
  // measurement while vertices are moved; empty: no tooltip.
  virtual std::string GetTooltipText(int x, int y);
  // The cursor of the mode, inside or outside the client area.
  virtual int GetModeCursor(bool inside) const;
  // The mode's cursor and its rubber band at the last cursor position.
  void RefreshCursor();
  void SetCursorPosition(CPixelPoint point) { m_cursor = point; }
  CPixelPoint GetCursorPosition() const { return m_cursor; }

  // -- Commands that start or steer the editing modes
  void OnAddOpeningSection();
  void OnAddVertices();
  void OnDeleteVertices();
  void OnMoveVertices();
  void OnMoveVertexFromPopup(int mode);
  void OnDeleteVertex();
  void OnVertexSelectionDone();
  void OnCloseBoundary();
  void OnArc();
  void OnDrawUndo();
  void OnCoordinateTable();
  // The VertexAdd popup's Done and Cancel: both end adding vertices as Esc
  // does, recording the vertices added.
  void FinishAddVertices();
  void OnPan();
  // Edit (mode 3) or Delete Spot Bolt (mode 4): the bolts are then picked.
  void OnPickSpotBolts(int mode);
  // The SpotBolts popup's Delete: the bolt the right click picked.
  void OnPopupDeleteSpotBolt();
  void UpdateAddOpeningSection(CCmdUi& ui) const;
  void UpdateSectionCommand(CCmdUi& ui, int mode) const;
  void UpdateDeleteVertex(CCmdUi& ui) const;
  void UpdateVertexSelectionDone(CCmdUi& ui) const;
  void UpdateCloseBoundary(CCmdUi& ui) const;
  void UpdateCoordinateTable(CCmdUi& ui) const;
  void UpdateArc(CCmdUi& ui) const;
  void UpdateDrawUndo(CCmdUi& ui) const;
  void UpdateVertexAddDone(CCmdUi& ui) const;
  void UpdateVertexAddCancel(CCmdUi& ui) const;
  void UpdatePan(CCmdUi& ui) const;
  void UpdatePickSpotBolts(CCmdUi& ui, int mode) const;
  bool GetVerticesAdded() const { return m_vertices_added; }

  // -- The support dialogs and the document's support operations the
  // commands call (spot bolts here, the rest in the support designers)
  void SetSupportDialogs(CSupportDialogs dialogs) { m_support_dialogs = std::move(dialogs); }
  const CSupportDialogs& GetSupportDialogs() const { return m_support_dialogs; }
  // The end wedge the end support designer shows: slot 8 (near end), 9
  // (far end) or 6503 (none). New spot bolts on the ends go to its end.
  int GetEndWedgeShown() const { return m_end_wedge_shown; }
  void SetEndWedgeShown(int code) { m_end_wedge_shown = code; }
  // Add Spot Bolt: the dialog on the new bolt, then mode 2 places it.
  void OnAddSpotBolt();
  // The SpotBolts popup's Edit: the bolt the right click picked.
  void OnPopupEditSpotBolt();
  void UpdateAddSpotBolt(CCmdUi& ui) const;

  // The tooltip's text in step 10 of the move modes.
  std::string GetMoveMeasurement() const;

 protected:
  // The status bar's display codes: section coordinates, and the point a
  // support designer places or drags.
  static constexpr int kStatusCodeSection = 115;
  static constexpr int kStatusCodeSupport = 116;

  struct CPickWindow {
    CPoint2D first;
    CPoint2D second;
    bool click = false;
  };
  // The rubber band of a pick: the button down starts it, moves with the
  // button held drag it, and the release gives the world window: the pick
  // box around the point for a click, else the band's corners.
  std::optional<CPickWindow> TrackPickWindow(int code, int key_flags, int x, int y);

  void ShowMessage(const std::string& text) const;
  void ShowStatusPoint(const CPoint2D& point, int code = kStatusCodeSection);
  std::string GetPromptText() const;
  IMainFrame* GetMainFrame() const { return m_main_frame; }
  void UpdateViews();
  // The popup of the entity picked for editing, by its type; the section
  // editor's rule for the other types.
  std::string EditingEntityMenuName(std::initializer_list<std::pair<int, const char*>> names) const;
  // While a handle is sought: the step becomes the one over the handle or
  // the waiting one, with its prompt when it changes.
  void FollowHandleHover(bool over, int wait_step, int over_step);
  void EndInteractiveCommand();
  void FocusPrompt();
  // The world point of the last cursor position.
  CPoint2D GetCursorWorldPoint() const;

 private:
  // -- Modes of this view
  bool OnPanModeInput(int code, int key_flags, int x, int y);
  bool OnSpotBoltPickInput(int code, int key_flags, int x, int y);
  bool OnDrawSectionInput(int code, int key_flags, int x, int y);
  bool OnAddVerticesInput(int code, int key_flags, int x, int y);
  bool OnDeleteVerticesInput(int code, int key_flags, int x, int y);
  bool OnMoveVerticesInput(int code, int key_flags, int x, int y);

  // -- Drawing the section
  void PlaceDrawingPoint(const CPoint2D& point);
  void PlaceArcThrough(const CPoint2D& point);
  void PlaceArcEnd(const CPoint2D& point);
  bool OnDrawSectionText(const std::string& text);
  void SetArcSegments(const std::string& text);
  bool CloseBoundary();
  void AfterDrawingStep();
  void EditSectionCoordinates();

  // -- Vertices
  void TrackSectionHandle(const CPoint2D& point);
  bool InsertVertexAtHandle();
  bool SelectVerticesInWindow(int code, int key_flags, int x, int y);
  bool OnMoveText(const std::string& text);
  void CommitMove();

  CTeskraDoc& m_document;
  IMainFrame* m_main_frame;
  CViewServices& m_view;
  CViewTransform m_viewport;
  CSelectCommand m_vertex_select;
  CDrawingSurface* m_band_surface = nullptr;
  CoordinateTable m_coordinate_table;
  CSupportDialogs m_support_dialogs;
  int m_end_wedge_shown = 8;
  CPixelPoint m_cursor{0, 0};
  bool m_vertices_added = false;
  bool m_status_written = false;
};
