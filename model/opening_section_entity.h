#pragma once

#include <functional>
#include <string>

#include "drawing/point_entity.h"
#include "drawing/polygon.h"
#include "model/point_tracker.h"

class CSectionFollower;
class CVTRDatabase;

inline constexpr int kTypeOpeningSection = 7400;
inline constexpr int kDrawLevelSectionBack = 7200;
inline constexpr int kDrawLevelSectionFront = 7400;

// The document's entity filters that hold the section and its supports.
inline constexpr int kFilterOpeningSection = 1;
inline constexpr int kFilterBoltPatterns = 2;
inline constexpr int kFilterShotcreteLayers = 3;
inline constexpr int kFilterSupportPressures = 4;
inline constexpr int kFilterEndBoltPattern = 5;

// The cross-section of the opening: one closed polygon, drawn and edited in
// the three section views and read by the analysis. Every perimeter support
// hangs on it by anchors; inserting or deleting a vertex re-anchors them and
// moving vertices makes them follow, so the section tells its supports of
// every change. It also tracks the cursor along its outline for the
// add-vertices interaction.
class COpeningSectionEntity : public CPolygon, public CPointTracker
{
public:
    COpeningSectionEntity();
    const char* GetRuntimeClassName() const override { return "COpeningSectionEntity"; }

    void SetDatabase(CVTRDatabase* database) { m_database = database; }
    CVTRDatabase* GetDatabase() const { return m_database; }
    void ClearVertexMarks();
    void SetEditFlags(bool show_tracked_point, bool show_snap_point);
    bool IsShowingTrackedPoint() const { return m_show_tracked_point; }
    bool IsShowingSnapPoint() const { return m_show_snap_point; }
    // After the vertices moved or the whole outline was replaced: every
    // support keeps its anchors and follows them.
    void UpdateSupports();
    // Told of each vertex inserted, as the supports are, by whoever anchors
    // support to the section outside the database (the support a model file
    // held that the section cannot carry yet).
    using VertexInsertedListener = std::function<void(int index, int last, double split)>;
    void SetVertexInsertedListener(VertexInsertedListener listener) { m_vertex_inserted = std::move(listener); }
    // Asked, before a vertex is appended after the last one (`last`), whether
    // support kept outside the database lies past the last segment, as when
    // the file lost a vertex line: that segment is then the file's side to
    // the missing vertex, which the appended one gives back without
    // splitting it, so every anchor on it keeps its segment and fraction.
    using SupportPastLastQuery = std::function<bool(int last)>;
    void SetSupportPastLastQuery(SupportPastLastQuery query) { m_support_past_last = std::move(query); }
    // Appends `vertex` after the last one as the new end of the last
    // segment, which keeps its index: every anchor keeps its segment and
    // fraction, and the anchored points follow. Whoever knows that the
    // vertex gives back one the file lost decides; InsertVertex decides so
    // by the query above.
    bool ExtendLastSegment(const CPolyVertex& vertex);

    // -- Entity operations
    int GetDrawLevelCount() const override { return 2; }
    int GetDrawLevel(int pass) const override;
    void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
    void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                           std::string& text) const override;
    bool IsPickable(CPixelPoint point, const CViewTransform* viewport, int pick_mode) const override;
    std::string GetExportLayer(int /*part*/) const override { return "EXCAVATIONS"; }
    bool MoveSelectedVertices(double dx, double dy) override;
    bool Translate(double dx, double dy) override;
    void CopyFrom(const CEntity& other) override;
    bool DeleteVertex(int i) override;
    bool InsertVertex(int i, const CPolyVertex& vertex) override;

    // -- Point tracker notifications: the section needs none.
    void OnPointTracked(int /*argument*/) override {}
    void OnPointSnapped(int /*argument*/) override {}

private:
    // The support entity of the filter, when the database holds one that
    // follows the section.
    CSectionFollower* Follower(int filter) const;
    void DrawMarkerAt(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& point);

    CVTRDatabase* m_database = nullptr;
    VertexInsertedListener m_vertex_inserted;
    SupportPastLastQuery m_support_past_last;
    C2DPoint m_marker;
    bool m_show_tracked_point = false;
    bool m_show_snap_point = false;
};
