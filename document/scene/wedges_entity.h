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
#include "model/wedge_name_source.h"
#include "render3d/frame3d.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CEnt_MeasureLine;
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
    // One tick of the animated swing of all wedges.
    void AnimateMovement(double step, bool outward, bool inward);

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
    std::string GetWedgeLabelText(int bits) const;
    std::string GetScaledWedgesText() const;

    void ClearPick() override;

private:
    friend class CWedgePaneScope;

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
    int m_picked_wedge = -1;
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
