#pragma once

#include "document/scene/wedge_display.h"
#include "drawing/contour/contour_legend_data.h"
#include "drawing/entity.h"
#include "engine/bolts/bolt_model.h"
#include "engine/excavation_surface.h"
#include "foundation/geometry/plane.h"
#include "foundation/lists/info_filter_list.h"
#include "foundation/values/min_max.h"
#include "model/section_snapping.h"
#include "model/view_kinds.h"
#include "model/wedge_flags.h"
#include "model/wedge_name_source.h"
#include "platform/pixel_geometry.h"
#include "render3d/frame3d.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CDxfSceneSink;
class CEnt_MeasureLine;
class CShotcreteProperty;
class CSpotBolt;
class CWedgeAnalysis;
class IWedgeSceneHost;

inline constexpr int kTypeWedges = 7440;
inline constexpr int kDrawLevelWedges = 7100;
inline constexpr int kDrawLevelWedgeTraces = 7325;

// Wedge selection codes; 0-9 select one slot.
inline constexpr int kSelectAllWedges = 6500;
inline constexpr int kSelectUserDefined = 6501;
inline constexpr int kSelectBelowDesignFactor = 6502;
inline constexpr int kSelectNoWedges = 6503;
inline constexpr int kSelectPerimeterWedges = 6504;
inline constexpr int kSelectEndWedges = 6505;

// A box of six doubles; empty while its minimum lies above its maximum.
struct CSceneBox {
    CPoint3D minimum{DBL_MAX, DBL_MAX, DBL_MAX};
    CPoint3D maximum{-DBL_MAX, -DBL_MAX, -DBL_MAX};

    void MakeEmpty() { *this = CSceneBox(); }
    bool IsEmpty() const { return minimum.x > maximum.x; }
    void Grow(const CPoint3D& p);
    void Grow(const CWedgeFaceList& faces);
};

// A wedge number collected while the scene is rendered for a printed page:
// where it goes as fractions of the label rectangle, the angle of its
// direction on the page, the window depth the screen would draw it at (its
// anchor's), and what it shows.
struct CSceneLabel {
    double angle = 0.0;
    double x_fraction = 0.0;
    double y_fraction = 0.0;
    double depth = 0.0;
    CPoint3D anchor;
    CPoint3D direction;
    COLORREF colour = 0;
    std::string text;
};

// The vertex a pick ray passes nearest, for snapping: the foot of the
// perpendicular on the ray, the vertex itself, and where it comes from
// ("wedge vertex", "tunnel vertex" or "bolt vertex").
struct CVertexSnap {
    CPoint3D snapped;
    CPoint3D vertex;
    std::string kind;
};

// The wedge scene of one document: the ten wedge display objects and the
// opening surface of the last computation, the bolt models taken over from
// the engine, the frame the scene is shown in, which wedges are visible and
// how far each is moved, and the two information filters every view shares.
// Nothing in it points back into the engine once it has been rebuilt.
class CEnt_Wedges : public CEntity, public IWedgeNameSource {
public:
    static constexpr int kSlotCount = 10;
    static constexpr int kPerimeterSlotCount = 8;

    explicit CEnt_Wedges(const IWedgeSceneHost* host);
    ~CEnt_Wedges() override;
    const char* GetRuntimeClassName() const override { return "CEnt_Wedges"; }

    // -- Rebuild from the engine (wedges_entity_rebuild.cpp)
    // Takes over the engine's bolt models; null leaves the scene empty.
    void Rebuild(CWedgeAnalysis* engine);
    void ClearScene();
    // The scene stays empty because the user cancelled the computation (until
    // the next Rebuild); the report says so instead of blaming the section.
    void MarkCancelled() { m_cancelled = true; }
    bool WasCancelled() const { return m_cancelled; }

    // -- Frame, rotation and movement
    void SetCoordinateSystem(int global);
    int GetCoordinateSystem() const { return m_coordinates; }
    const CFrame3D& GetFrame() const { return m_frame; }
    void SetTextListBase(int base) { m_text_lists = base; }
    int GetTextListBase() const { return m_text_lists; }
    void AddRotation(double degrees) { m_rotation += degrees; }
    double GetRotation() const { return m_rotation; }
    // A slot 0-9 or 6500 for all; whether anything changed.
    bool SetWedgeMovement(double distance, int slot);
    double GetWedgeMovement(int slot) const;
    // The unit direction the slot's wedge moves along in the frame the scene
    // is shown in; none for a slot without a wedge.
    std::optional<CPoint3D> GetMovementDirection(int slot) const;
    // One tick of the animated swing of all wedges.
    void AnimateMovement(double step, bool outward, bool inward);

    // -- DXF export: while a sink is set the draw pass hands it every face and
    // bolt instead of drawing them (borrowed; null ends the export).
    void SetDxfSink(CDxfSceneSink* sink) { m_dxf_sink = sink; }
    CDxfSceneSink* GetDxfSink() const { return m_dxf_sink; }

    // -- Visibility (wedges_entity_visibility.cpp)
    void SetWedgeSelection(int code);
    int GetWedgeSelection() const { return m_selection; }
    void CycleShownWedge();
    void SetVisible(int slot, bool visible);
    bool IsVisible(int slot) const;
    bool WedgeIsShown(int slot) const;
    void ApplyCustomVisibility() { m_visible = m_custom_visible; }
    // Takes the shown flags of exactly ten items and stores them.
    void SetCustomVisibility(const CInfoFilterList& items);
    void GetCustomVisibilityList(CInfoFilterList& items) const;
    bool GetCustomVisible(int slot) const;
    // The display object when exactly one formed wedge is visible.
    const CWedgeDisplay* GetSingleShownWedge(int& slot) const;
    int FindFormedWedge(int n, bool ends_only) const;
    bool ShowsEndWedges() const;
    int GetViewKind() const { return m_view_kind; }

    // -- Slots
    std::string GetWedgeListLabel(int slot) const;
    std::string GetWedgeNameLabel(int slot) const;
    // The name label, for the scale-wedge report.
    std::string GetWedgeName(int slot) const override { return GetWedgeNameLabel(slot); }
    std::array<double, 3> GetWedgeViewAngles(int slot) const;
    CWedgeResult GetWedgeResult(int slot) const;
    // Null for a slot that does not exist.
    const CWedgeDisplay* GetWedge(int slot) const;
    const CWedgeDisplay* GetTunnel() const { return m_tunnel.get(); }
    int GetLastWedgeIndex() const { return static_cast<int>(m_wedges.size()) - 1; }

    // Only the perimeter support designer takes the wedges' traces into its
    // extents: the trace point of every formed visible wedge.
    bool AddToExtents(CExtentsCollector& collector) const override;
    static bool IsPerimeterDesigner(const CViewServices* view);

    // -- Draw passes: the 3D scene, then the traces of the support designers
    int GetDrawLevelCount() const override { return 2; }
    int GetDrawLevel(int pass) const override { return pass == 1 ? kDrawLevelWedgeTraces : kDrawLevelWedges; }

    // -- Traces in the support designers (wedges_entity_traces.cpp): the
    // perimeter wedges in the perimeter designer at level 7100, the shown
    // end wedge in the end designer at level 7325.
    void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
    // The first shown wedge of the designer whose trace (the projection of
    // one of its faces) holds the point; null for none.
    const CWedgeDisplay* FindWedgeAtPoint(const CPoint2D& point, int view_kind) const;
    bool IsPickable(CPixelPoint point, const CViewTransform* viewport, int pick_mode) const override;
    bool HitTest(const CViewTransform* viewport, double x, double y, bool edge_inside) const override;
    void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                           std::string& text) const override;
    // Which traces a 2D DXF export writes: perimeter wedges, end wedges.
    void SetExportWedgeKinds(bool perimeter, bool ends);
    int GetExportPartCount() const override;
    bool GetExportPart(int part, CPoint2DArray& points) const override;
    COLORREF GetExportColor(int part) const override;
    std::string GetExportLayer(int /*part*/) const override { return "WEDGES"; }

    // -- Scene geometry
    // Scene flag 1: the opening and every formed wedge; 0: the opening alone.
    const CSceneBox& GetSceneBox(int scene) const;
    double GetSceneSize(int scene) const;
    double GetMarkerSize(int scene) const { return 0.04 * GetSceneSize(scene); }
    CPoint3D GetSectionCentre() const { return m_centre; }
    const CPoint3DArray& GetSectionOutline(bool far_end, int frame) const;
    const std::vector<std::vector<int>>& GetSegmentShotcrete() const { return m_segment_shotcrete; }
    const CExcavationSurface* GetSurface() const { return m_surface.get(); }

    // -- Document settings as the scene sees them
    const CDisplayOptions& GetDisplayOptions() const;
    bool HasStressContours() const;
    const CMinMax& GetStressRange() const { return m_stress_range; }
    // The legend of the stress contours on the joint faces.
    const CContourLegendData& GetStressLegend() const { return m_legend; }
    // The legend colour of a stress value, through the display options'
    // grey scale.
    COLORREF GetStressColour(double value) const;
    bool UseDesignFactorOfSafety() const { return true; }

    // -- Bolts
    int GetBoltCount() const { return static_cast<int>(m_bolts.size()); }
    const CBoltModel* GetBolt(int index) const;
    int GetBoltFailureModes();
    COLORREF GetBoltPropertyColour(int index) const;
    CEnt_MeasureLine& GetMovingBoltLine() { return *m_moving_bolt_line; }

    // -- Information filters, shared by every document (wedges_entity_texts.cpp)
    static std::string GetWedgeColumnName(int bit);
    static std::string GetBoltColumnName(int bit);
    static void SetWedgeDataFilter(const CInfoFilterList& list);
    static void GetWedgeDataFilter(CInfoFilterList& list);
    static void SetBoltDataFilter(const CInfoFilterList& list);
    static void GetBoltDataFilter(CInfoFilterList& list);
    static int GetWedgeDataFilterFlags();
    static int GetBoltDataFilterFlags();
    // Empties both shared filters, so that the next entity builds them anew
    // from the registry.
    static void ResetDataFilters();

    // -- Texts
    void WriteInfoSummary(CReport& report) const override;
    // The "Wedge Information" section; restricted to the end wedges (only the
    // end slot unless it is -1) or, without ends, to the visible perimeter wedges.
    void WriteWedgeReport(CReport& report, bool restricted, bool ends, int end_slot) const;
    std::string GetSideBarSummary(int font_size, int view_kind, int end_slot) const;
    // The label of the first formed visible wedge; empty when none is shown.
    std::string GetWedgeLabelText(int bits) const;
    std::string GetScaledWedgesText() const;

    // -- 3D drawing (wedges_entity_drawing.cpp, wedges_entity_bolt_drawing.cpp)
    // The whole scene: opening, its outlines and edges, the shown wedges,
    // their numbers and sliding lines, the bolts, the visibility limits and
    // the rotation aid. A null viewport draws for an export (no texts).
    void DrawOverlay(const CViewTransform& viewport) override;
    void DrawScene(const CViewTransform* viewport);
    void DrawBolts(const CViewTransform* viewport);
    // Wedges are drawn as wire frames: by the display option, or while spot
    // bolts are moved with the wire-frame switch on.
    bool IsWireframeMode() const;
    bool IsBoltShown(const CBoltModel& bolt) const;
    // The bolt belongs to the installation (pattern or spot bolt) of the
    // picked bolt.
    bool IsBoltHighlighted(const CBoltModel& bolt) const;
    // The outermost shotcrete layer on the face's section segment, when the
    // display options show shotcrete on faces of its kind; -1 otherwise.
    int GetShotcreteIndex(const CWedgeFace& face) const;
    // The property of that layer; null for -1 or a layer without property.
    const CShotcreteProperty* GetShotcreteLayerProperty(int layer) const;
    // The legend colour of a joint face's stress while stress contours are
    // on; none for another face or a face without a stress value.
    std::optional<COLORREF> GetFaceStressColour(const CWedgeFace& face) const;
    bool HasFaceStress(const CWedgeFace& face) const;

    // -- Visibility limits (wedges_entity_limits.cpp)
    // A point is visible above either limit plane, or always while the
    // limit line is not fully set.
    bool IsPointVisible(const CPoint3D& point) const;
    bool IsFaceVisible(const CWedgeFace& face) const;

    // -- Labels for printed pages
    void SetCollectLabels(bool collect) { m_collect_labels = collect; }
    bool GetCollectLabels() const { return m_collect_labels; }
    void SetLabelRect(int width, int height)
    {
        m_label_width = width;
        m_label_height = height;
    }
    bool HasLabelRect() const { return m_label_width > 0 && m_label_height > 0; }
    int GetLabelWidth() const { return m_label_width; }
    int GetLabelHeight() const { return m_label_height; }
    void AddLabel(const CSceneLabel& label) { m_labels.push_back(label); }
    const std::vector<CSceneLabel>& GetLabels() const { return m_labels; }
    // Forgets the labels `keep` refuses (those a wedge hides on screen).
    template <typename Keep>
    void KeepLabels(Keep keep)
    {
        std::erase_if(m_labels, [&keep](const CSceneLabel& label) { return !keep(label); });
    }
    void ClearLabels() { m_labels.clear(); }
    // Called while labels are collected, just before the see-through opening
    // surface is drawn over the wedges: the screen draws each number before
    // that surface, which only tints the numbers behind it, so what hides a
    // number is what is drawn up to there.
    void SetBeforeSeeThroughSurface(std::function<void()> hook) { m_before_see_through = std::move(hook); }

    // -- Picking (wedges_entity_picking.cpp, wedges_entity_pick_texts.cpp)
    void Pick3D(CPick3D& pick) override;
    void ClearPick() override;
    // "BoltsResults" for a picked bolt, "Wedge" for a picked wedge; the text
    // stays as it is otherwise.
    void GetPickName(std::string& text) const override;
    void GetPickStatusText(const CPick3D& pick, std::string& text) const override;
    const CBoltModel* GetPickedBolt() const { return m_picked_bolt; }
    int GetPickedWedge() const { return m_picked_wedge; }
    bool IsOpeningFacePicked() const { return m_picked_opening_face == 0; }
    // The point of the opening surface (no footprint left open) on the ray.
    std::optional<CPoint3D> PickOpeningPoint(CPick3D& pick);
    std::optional<CVertexSnap> SnapToNearestVertex(const CPick3D& pick) const;

    // -- Moving spot bolts by their ends (wedges_entity_spot_bolts.cpp)
    // Under the window position of a view whose camera is set: 34 when a
    // spot bolt's collar, 35 when its tip lies within 6 pixels of the pick
    // ray, else 0. With `grab` the bolt becomes the moving bolt.
    int GrabSpotBoltEnd(const CPixelRect& client, const CPixelPoint& window, bool grab);
    void MoveSpotBoltCollar(const CPoint3D& point);
    void MoveSpotBoltTip(const CPoint3D& point);
    void ClearMovingSpotBolt();
    const CEnt_MeasureLine* GetMovingSpotBoltLine() const;

    // -- Opening-surface segments: the surface faces of every wedge and of
    // the opening, in the frame shown (wedges_entity_segments.cpp)
    void SelectAllSegments(bool selected);
    bool HasSelectedSegments() const;
    // The opacity of the first selected face, 0 when none; `several` says
    // whether a second one is selected.
    int GetSelectedSegmentValue(bool& several) const;
    void SetSelectedSegmentsOpacity(int percent);
    // Selects the surface faces of the shown wedges and of the opening that
    // lie wholly inside the window rectangle with the current camera;
    // returns how many it selected.
    int PickSegments(const CPixelRect& rectangle, const CPixelRect& client);

private:
    friend class CWedgePaneScope;

    void DrawRotationAid() const;
    void DrawSectionOutlines() const;
    void DrawLimitLines() const;
    void DrawTunnelEdgeLines(const CWedgeFaceList& local, const CWedgeFaceList& shown) const;
    void DrawWedgeOutlines() const;
    void DrawBolt(CBoltModel& bolt, const CViewTransform* viewport);
    void DrawSpotBoltMarkers(const CBoltModel& bolt, const CPoint3D& collar, const CPoint3D& toe,
                             const CViewTransform* viewport) const;
    CWedgeFlags OpenFootprints() const;
    // The document's spot bolt behind the moving bolt model, with the point
    // in that bolt's own coordinates: the analysis frame, an end bolt's z
    // counted from its end of the opening.
    std::optional<std::pair<CSpotBolt*, CPoint3D>> FindMovingSpot(const CPoint3D& point) const;
    // A point of the frame shown back in the analysis frame.
    CPoint3D ToAnalysisFrame(const CPoint3D& point) const;
    // The opening surface of the frame, with the footprints of the flags
    // left open; normals computed.
    CWedgeFaceList GetSurfaceFaces(const CWedgeFlags& open, int frame) const;
    // Ray against faces (all triangles) moved by the offset; true on a hit
    // nearer than the record's nearest distance, which it then becomes.
    bool PickFaces(CPick3D& pick, const CWedgeFaceList& faces, const CPoint3D& offset, const CWedgeFace*& hit) const;
    void PickBolts(CPick3D& pick);
    std::vector<CWedgeFace*> SegmentFaces(bool shown_wedges_only);
    std::vector<const CWedgeFace*> SegmentFaces() const;

    // The slots the 2D DXF export writes, in slot order.
    std::vector<int> ExportSlots() const;
    void ApplySelection();
    void LoadCustomVisibility();
    void StoreCustomVisibility() const;
    void BuildStressLegend();
    void TakeBolts(CWedgeAnalysis& engine);
    void BuildSectionOutlines(const CWedgeAnalysis& engine);
    const CUnitSystem& Units() const;

    const IWedgeSceneHost* m_host;
    CContourLegendData m_legend;
    int m_bolt_failure_modes = -1;
    CSceneBox m_scene_box_global;
    CSceneBox m_scene_box_local;
    CSceneBox m_tunnel_box_global;
    CSceneBox m_tunnel_box_local;
    bool m_bounce_back = true;
    std::array<bool, kSlotCount> m_visible;
    std::array<bool, kSlotCount> m_custom_visible;
    std::array<double, kSlotCount> m_movement{};
    double m_rotation = 0.0;
    double m_movement_all = 0.0;
    std::unique_ptr<CEnt_MeasureLine> m_moving_bolt_line;
    int m_moving_bolt = -1;
    CDxfSceneSink* m_dxf_sink = nullptr;
    // -- Pick state
    CBoltModel* m_picked_bolt = nullptr;
    double m_picked_bolt_position = DBL_MAX;
    int m_picked_wedge = -1;
    int m_picked_opening_face = -1;
    int m_picked_opening_shotcrete = -1;
    int m_picked_wedge_shotcrete = -1;
    int m_picked_owner_code = -1;
    double m_picked_stress = DBL_MAX;
    // -- Labels for printed pages
    bool m_collect_labels = false;
    int m_label_width = 0;
    int m_label_height = 0;
    std::vector<CSceneLabel> m_labels;
    std::function<void()> m_before_see_through;
    std::unique_ptr<CWedgeDisplay> m_tunnel;
    std::unique_ptr<CExcavationSurface> m_surface;
    CFrame3D m_frame;
    CPoint3D m_centre = CPoint3D::Unset();
    int m_coordinates = 0;
    int m_text_lists = -1;
    int m_selection = kSelectPerimeterWedges;
    CMinMax m_stress_range;
    int m_view_kind = 110;
    CPoint3DArray m_section_near_local;
    CPoint3DArray m_section_far_local;
    CPoint3DArray m_section_near_global;
    CPoint3DArray m_section_far_global;
    std::vector<std::vector<int>> m_segment_shotcrete;
    std::vector<std::unique_ptr<CWedgeDisplay>> m_wedges;
    std::vector<std::unique_ptr<CBoltModel>> m_bolts;
    bool m_cancelled = false;
    bool m_export_perimeter = false;
    bool m_export_ends = false;
};

// Shows only one pane's wedge while a pane of the 3D view draws or picks,
// and puts the view kind and the visibility back when it ends.
class CWedgePaneScope {
public:
    // pane_wedge: the n-th formed wedge the pane shows (counting end wedges
    // only with ends), -1 for a pane that shows all wedges.
    CWedgePaneScope(CEnt_Wedges& wedges, int pane_wedge, bool ends, int view_kind);
    ~CWedgePaneScope();
    CWedgePaneScope(const CWedgePaneScope&) = delete;
    CWedgePaneScope& operator=(const CWedgePaneScope&) = delete;

    // Whether the pane's one wedge is formed; false for a pane showing all.
    bool IsPaneWedgeFormed() const { return m_formed; }

private:
    CEnt_Wedges& m_wedges;
    int m_saved_view_kind;
    std::array<bool, CEnt_Wedges::kSlotCount> m_saved_visible;
    bool m_formed = false;
};
