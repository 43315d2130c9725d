#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drawing/annotation/annotation_text_box.h"
#include "drawing/world_rect.h"
#include "model/perimeter_support_entity.h"
#include "model/traction.h"

class CPolygon;
class CVTRDatabase;

inline constexpr int kTypeSupportPressures = 7450;
inline constexpr int kDrawLevelSupportPressures = 7320;

// A stretch of the perimeter as its two points, start then end.
using CPerimeterStretch = std::pair<CPoint2D, CPoint2D>;
using CPerimeterStretchList = std::vector<CPerimeterStretch>;

// One pressure arrow: from its point on the perimeter to its outer point.
struct CPressureArrow
{
    CPoint2D perimeter;
    CPoint2D outer;
};

// The arrow sizes in world units: shortest, longest and spacing.
struct CPressureArrowSizes
{
    double shortest = 0.0;
    double longest = 0.0;
    double spacing = 0.0;
};

// Every support pressure of a document, anchored on the opening section. It
// keeps the perimeter split at every pressure end, knows which pressure
// covers each stretch, and hands the covered stretches to the analysis. In
// the perimeter support designer it places, edits, picks and draws them as
// rows of arrows; pressures never overlap.
class CEnt_SupportPressure : public CPerimeterSupportEntity<CTraction>
{
public:
    CEnt_SupportPressure();
    const char* GetRuntimeClassName() const override { return "CEnt_SupportPressure"; }

    void SetSection(const CPolygon* section, bool rebuild);
    int GetTractionCount() const { return GetItemCount(); }
    bool GetTraction(int i, CTraction& out) const;
    void SetTractions(const CTractionArray& tractions);

    // -- List changes
    // Only while there is no pressure at all.
    bool AddWholePerimeterTraction(double pressure, bool passive);
    void DeleteTraction(int i) { DeleteItem(i); }
    void DeleteSelectedTractions() { DeleteSelectedItems(); }
    void DeleteAllTractions() { DeleteAllItems(); }

    // -- Placement of a new pressure with two clicks. The points are snapped
    // and written back; a refusal leaves its reason in the message.
    void BeginNewTraction(double pressure, bool passive);
    bool SetNewTractionStart(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    bool SetNewTractionEnd(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    bool FinishNewTraction();
    void CancelNewTraction();

    // -- Editing the current pressure
    // The pressure under the mouse, or the one given, becomes current and is
    // saved for a Cancel.
    void BeginTractionEdit() { BeginTractionEdit(m_hover); }
    void BeginTractionEdit(int index);
    void GetCurrentValues(double& pressure, bool& passive) const;
    bool SetCurrentValues(double pressure, bool passive);
    void SetCurrentSelected(bool selected);
    bool IsCurrentSelected() const;
    bool HasCurrentTraction() const { return ElementAt(m_items, m_current) != nullptr; }
    void BeginHandleEdit();
    void EndHandleEdit();
    void DragHandle(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    bool MoveCurrentStart(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    bool MoveCurrentEnd(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    // Accepts the edit; false while the pressure is incomplete.
    bool ReleaseCurrent();
    // Abandons the edit; true when values had to be restored.
    bool EndTractionEdit();

    // -- Selection and picking; corners (left, top) and (right, bottom).
    bool IntersectsRect(double top, double left, double bottom, double right, const CViewTransform* viewport,
                        std::int32_t owner_id) const override;
    bool SelectAt(const CViewTransform& viewport, const CPoint2D& corner1, const CPoint2D& corner2);
    bool ToggleSelectionInRect(const CViewTransform& viewport, const CPoint2D& corner1, const CPoint2D& corner2);
    bool FindTractionsInRect(const CViewTransform& viewport, const CPoint2D& corner1, const CPoint2D& corner2,
                             std::vector<int>& hits) const;
    // Some stretch without a pressure: room for another.
    bool HasUncoveredStretch() const;

    // -- Snapping of pressure ends onto the stretches they may take
    void CollectFreeStretches(int n, CPerimeterStretchList& list, bool run_with_start_only) const;
    void TrimFreeRun(int n, CPerimeterStretchList& list, bool from_start) const;
    CPoint2D SnapToFreeStretches(const CPoint2D& point, const CPerimeterStretchList& list, bool snap_on,
                                 const CViewTransform& viewport, int n, bool is_end, bool editing) const;
    bool SnapNewEnd(int n, bool is_end, const CPoint2D& point, CVTRDatabase& database,
                    const CViewTransform& viewport, CPoint2D& out) const;
    bool SnapEditedEnd(int n, bool is_end, const CPoint2D& point, CVTRDatabase& database,
                       const CViewTransform& viewport, CPoint2D& out) const;

    // -- Tables
    void RebuildPressureTable() { RebuildItemTable(); }
    void RebuildItemTable() override;
    const CPerimeterPointTable& GetPressureTable() const { return m_table; }
    // The pressure covering stretch j (from record j to j + 1); -1 for none.
    int GetStretchTraction(int j) const;
    // Whether pressure n and another would cover a stretch together. A
    // pressure of no length covers the whole perimeter while it is alone, so
    // among others it is taken to overlap every one.
    bool OverlapsAnother(int n) const;

    // -- Drawing
    // The arrows of stretch j, evenly spread at about the spacing, two at
    // least, their lengths between shortest and longest by the factor.
    std::vector<CPressureArrow> BuildArrowPoints(int j, const CPressureArrowSizes& sizes) const;
    // The arrow sizes on the surface (or on the screen without one).
    static CPressureArrowSizes ArrowSizes(const CViewTransform& viewport, const CDrawingSurface* surface);
    void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
    void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                           std::string& text) const override;
    void WriteInfoSummary(CReport& report) const override;

    // -- Export to the analysis
    void GetPressureStretches(CPoint2DArray& starts, CPoint2DArray& ends, std::vector<double>& pressures,
                              std::vector<unsigned char>& passive) const;

    void CopyFrom(const CEntity& other) override;

private:
    void ApplyRelativeMagnitudes();
    void DrawTraction(int k, CDrawingSurface& dc, const CViewTransform& viewport, const CPressureArrowSizes& sizes,
                      CWorldRect& extents);
    bool IsFreeFor(int j, int n) const;
    bool IsCoveredByOther(int j, int n) const;
    bool OtherStartsAt(int n, const CPoint2D& point) const;
    bool OtherEndsAt(int n, const CPoint2D& point) const;

    CAnnotationTextBox m_arrows;
};
