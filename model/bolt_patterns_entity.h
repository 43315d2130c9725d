#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "drawing/entity.h"
#include "drawing/point_entity.h"
#include "model/bolt_pattern.h"
#include "model/installed_bolt.h"
#include "model/property_index_table.h"
#include "model/section_follower.h"
#include "model/view_kinds.h"

class CBoltPropertyList;
class CPolygon;
class CVTRDatabase;

inline constexpr int kTypeBoltPatterns = 7415;
inline constexpr int kDrawLevelBoltPatterns = 7330;

// Handles of the pattern being edited.
inline constexpr int kHandleDrillPoint = 0;
inline constexpr int kHandleStart = 1;
inline constexpr int kHandleEnd = 2;
inline constexpr int kHandleNone = 3;

// The drawing entity that owns every perimeter bolt pattern of a document:
// it keeps them on the opening section as the section changes, generates
// their bolts, drives their creation and editing in the perimeter support
// designer, draws them, answers picks, data tips and export, writes their
// report and hands them to the wedge analysis.
class CEnt_BoltPatterns : public CEntity, public CSectionFollower
{
public:
    CEnt_BoltPatterns();
    const char* GetRuntimeClassName() const override { return "CEnt_BoltPatterns"; }

    // -- Links
    void SetDatabase(CVTRDatabase* database) { m_database = database; }
    void SetSection(CPolygon* section) { m_section = section; }
    void SetBoltPropertyList(const CBoltPropertyList* list) { m_bolt_properties = list; }
    const CPolygon* GetSection() const { return m_section; }

    // -- The patterns
    int GetPatternCount() const { return static_cast<int>(m_patterns.size()); }
    const CBoltPatternArray& GetPatterns() const { return m_patterns; }
    // The stored record itself; null for a bad index.
    CBoltPattern* GetPattern(int i);
    const CBoltPattern* GetPattern(int i) const;
    std::string GetMessage() const { return m_message; }
    // The property a pattern names; null when its index names none.
    const CBoltProperty* GetPatternProperty(const CBoltPattern& pattern) const;
    // Generates, anchors and appends a copy; -1, with nothing stored, when
    // no bolt can be placed or an end lies off the section.
    int AddPattern(const CBoltPattern& record);
    void DeletePattern(int i);
    void DeleteSelectedPatterns();
    void DeleteAllPatterns();
    void SetPatterns(const CBoltPatternArray& patterns);
    void MarkUsedBoltProperties(PropertyUsedFlags& flags) const;
    void RemapBoltProperties(const PropertyIndexTable& old_indices);
    // The perimeter wedges' axial range and the analysis's axial extent,
    // which the document passes after each computation: the patterns lay
    // their rings over it.
    void SetAxialExtent(double lower, double upper, double reference_a, double reference_b);
    // Pattern i's bolts at every ring, its property and its index. False,
    // with the record's arrays empty, when the pattern names no bolt
    // property (the analysis skips it) or would exceed the 3D bolt limit.
    bool ExportBoltsForAnalysis(int i, CInstalledBolt& record);

    // -- Following the section
    // Regenerates every pattern on the section; with `delete_failing` the
    // patterns that no longer fit go, and come back with their places, in
    // the list's order.
    std::vector<std::pair<int, CBoltPattern>> UpdatePatternsToSection(bool delete_failing);
    void OnSectionVertexInserted(int index, int last, double split) override;
    bool OnSectionVertexDeleted(int index, int last) override;
    // As after an insertion, a pattern that no longer fits goes.
    void OnLastSegmentExtended() override { UpdatePatternsToSection(true); }
    void OnSectionMoved() override { UpdatePatternsToSection(false); }

    // -- Generation
    // The pattern's bolts from its start and end points on the section;
    // false, with the reason in the message, when none could be placed.
    bool GenerateBolts(CBoltPattern& pattern);
    // The same for a pattern not yet stored, which is also refused when it
    // would exceed the 3D bolt limit over the entity's axial extent.
    bool GenerateNewPatternBolts(CBoltPattern& pattern);
    // With from_points the anchors follow the points, otherwise the points
    // follow the anchors; then the bolts are generated.
    bool RegeneratePattern(int i, bool from_points);
    // The section from start to end in increasing vertex order (once around
    // when they coincide); empty when a point lies off the outline.
    void BuildBoundaryPath(CPoint2DArray& path, const CPoint2D& start, const CPoint2D& end,
                           bool whole_ring) const;
    bool PlaceBoltsAlongPath(const CPoint2DArray& path, CBoltPattern& pattern, bool single_bolt);
    bool PlaceBolt(const CPoint2DArray& path, int i, double d, CBoltPattern& pattern, bool clip);
    bool ComputeBoltEnds(const CPoint2DArray& path, int i, double d, const CBoltPattern& pattern,
                         CPoint2D& collar, CPoint2D& tip);
    static double PathSegmentLength(const CPoint2DArray& path, int i);

    // -- Selection in the designer view
    bool SelectAt(double top, double left, double bottom, double right);
    bool ToggleSelectionInRect(double top, double left, double bottom, double right);
    int CountSelected() const;
    void ClearSelection();
    int GetHoverIndex() const { return m_hover; }
    bool SetState(int code) override;
    bool ClearState(int code) override;
    bool IntersectsRect(double top, double left, double bottom, double right, const CViewTransform* viewport,
                        std::int32_t owner_id) const override;

    // -- Interactive creation
    void BeginNewPattern(const CBoltPattern& record);
    void SetNewDrillPoint(const CPoint2D& point);
    void SetNewStartPoint(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    bool SetNewEndPoint(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    bool IsNewPatternReady() const;
    bool CommitNewPattern();
    void ClearCreationFlags();
    const CBoltPattern& GetNewPattern() const { return m_new_pattern; }

    // -- Editing the current pattern
    // The pattern under the mouse, or the one given (the 3D view's pick),
    // becomes current and is saved for a Cancel.
    void BeginPatternEdit() { BeginPatternEdit(m_hover); }
    void BeginPatternEdit(int index);
    void CopyCurrentPattern(CBoltPattern& record) const;
    bool SetCurrentPattern(const CBoltPattern& record);
    bool ReanchorCurrentPattern();
    void FinishPatternEdit();
    bool EndPatternEdit();
    bool HitHandle(const CViewTransform& viewport, CPixelPoint point, bool grab);
    void DragHandle(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    void MoveStartPoint(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    void MoveEndPoint(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    void MoveDrillPoint(const CPoint2D& point);
    void SetShowHandles(bool show) { m_show_handles = show; }
    void SetShowCurrentOnly(bool show) { m_show_current_only = show; }
    bool IsShowCurrentOnly() const { return m_show_current_only; }
    bool HasCurrentPattern() const { return GetPattern(m_current) != nullptr; }
    int GetCurrentIndex() const { return m_current; }
    int GetHeldHandle() const { return m_held_handle; }

    // -- Entity operations
    void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
    void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                           std::string& text) const override;
    bool IsPickable(CPixelPoint point, const CViewTransform* viewport, int pick_mode) const override;
    void WriteInfoSummary(CReport& report) const override;
    int GetExportPartCount() const override;
    bool GetExportPart(int part, CPoint2DArray& points) const override;
    COLORREF GetExportColor(int part) const override;
    std::string GetExportLayer(int /*part*/) const override { return "BOLTS"; }
    void CopyFrom(const CEntity& other) override;
    void RecalcExtents() override;

private:
    // The pattern and the bolt within it of export part k; false past the end.
    bool FindExportPart(int part, int& pattern, int& bolt) const;
    void ExtendExtents(const CPoint2D& point);
    void ResetIndices();
    // The end point, snapped, closing onto the start point when the user
    // ends near it with snapping on.
    CPoint2D SnapEndPoint(CVTRDatabase& database, const CViewTransform& viewport, const CPoint2D& start,
                          const CPoint2D& point) const;
    void DrawHandle(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& point);

    bool m_show_handles = false;
    bool m_show_current_only = false;
    CBoltPattern m_edit_snapshot;
    CBoltPattern m_new_pattern;
    bool m_creating = false;
    bool m_drill_point_given = false;
    bool m_start_point_given = false;
    bool m_end_point_given = false;
    C2DPoint m_handle_marker;
    int m_held_handle = kHandleNone;
    const CBoltPropertyList* m_bolt_properties = nullptr;
    CBoltPatternArray m_patterns;
    CVTRDatabase* m_database = nullptr;
    CPolygon* m_section = nullptr;
    std::array<double, 4> m_axial_extent{0.0, 0.0, 0.0, 0.0};
    int m_current = -1;
    mutable int m_hover = -1;
    std::string m_message;
};
