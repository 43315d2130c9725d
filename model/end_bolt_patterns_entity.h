#pragma once

#include <string>

#include "drawing/entity.h"
#include "drawing/point_entity.h"
#include "model/bolt.h"
#include "model/end_bolt_pattern.h"
#include "model/installed_bolt.h"
#include "model/property_index_table.h"
#include "model/section_snapping.h"

class CVTRDatabase;

class CBoltProperty;
class CBoltPropertyList;
class CPolygon;

inline constexpr int kTypeEndBoltPattern = 7480;
inline constexpr int kDrawLevelEndBoltPattern = 7335;
// More bolts than this on one end face is a spacing typed by mistake; such
// a lattice is refused rather than generated.
inline constexpr int kMaxEndBolts = 10000;

// The bolt lattice on both tunnel ends: the grid of the current pattern
// clipped to the opening section, drawn and edited in the end support
// designer, reported, and handed to the wedge analysis.
class CEnt_Ends_BoltPatterns : public CEntity
{
public:
    CEnt_Ends_BoltPatterns();
    const char* GetRuntimeClassName() const override { return "CEnt_Ends_BoltPatterns"; }

    // -- Links (not owned)
    void SetSection(const CPolygon* section) { m_section = section; }
    void SetBoltPropertyList(const CBoltPropertyList* list) { m_bolt_properties = list; }

    // -- Generation
    // The grid through the centre; quick takes every grid point, otherwise
    // only those inside the section. False when nothing is installed; the
    // reason is then in the message.
    bool GenerateBolts(bool quick);
    void RegenerateIfQuick();
    bool IsInstalled();
    // Whether the model holds the lattice: a preview waiting for its centre
    // draws its bolts but is not installed until a centre installs it, so
    // the commands, the file, the report and the analysis see the model's
    // pattern as it was before the preview.
    bool GetInstalledFlag() const { return m_installed && !m_preview; }
    void ClearBolts();
    void SetInstalled(bool installed) { m_installed = installed; }
    std::string GetMessage() const { return m_message; }
    const CPoint2DArray& GetBoltPoints() const { return m_bolt_points; }
    const CBoltArray& GetBolts() const { return m_bolts; }

    // -- The pattern
    CEndBoltPattern GetPattern() const { return m_pattern; }
    // The pattern the model holds: during a preview, the one before it.
    CEndBoltPattern GetCommittedPattern() const { return m_preview ? m_before_preview : m_pattern; }
    bool SetPattern(const CEndBoltPattern& pattern);
    // The pattern and flag exactly as a model file holds them (SetPattern
    // keeps a centre within the tolerance); the bolts are cleared until the
    // next generation.
    void LoadPattern(const CEndBoltPattern& pattern, bool installed);
    // What every centre would give for the pattern's spacings alone in the
    // section (spacings not above 0, more than kMaxEndBolts on an end), or
    // empty when some centre may place it: spacings refused wherever the
    // centre goes are refused before a centre is asked for.
    std::string GetSpacingRefusal(const CEndBoltPattern& pattern) const;
    // The property the pattern names; null for none.
    const CBoltProperty* GetProperty() const;

    // -- Preview and editing
    // A preview not applied leaves the pattern as it was: a pattern the
    // model holds but the section cannot carry yet must survive a new
    // pattern tried and abandoned.
    void PreviewPattern(const CEndBoltPattern& pattern);
    void ClearPreview();
    bool ApplyPreview();
    void SaveForEdit();
    // The pattern as the edit found it, installed or not; true when that
    // changed anything.
    bool CancelEdit();
    void ClearEditFlag() { m_pattern_editing = false; }
    bool HitTestCentre(const CViewTransform& viewport, CPixelPoint point, bool start);
    // Moves the centre to the drag point (already snapped by the caller when
    // snapping is on) and regenerates quickly.
    // The centre follows the mouse; with snapping on it lands on the
    // section's outline when that lies within 12 pixels of the mouse.
    void DragCentre(CVTRDatabase& database, const CViewTransform& viewport, const CPoint2D& point);
    void ContinueDrag(CVTRDatabase& database, const CViewTransform& viewport, const CPoint2D& point);
    bool IsDragging() const { return m_dragging; }

    // -- Analysis and property protocol
    // Far-end bolts first, then the near-end bolts of the same points. A
    // lattice left unclipped by a drag is clipped first, so the analysis
    // only ever gets bolts inside the section.
    void ExportBoltsForAnalysis(CInstalledBolt& record);
    void MarkUsedBoltProperties(PropertyUsedFlags& flags) const;
    void RemapBoltProperties(const PropertyIndexTable& table);

    // -- CEntity
    void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
    void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                           std::string& text) const override;
    bool IsPickable(CPixelPoint point, const CViewTransform* viewport, int pick_mode) const override;
    void WriteInfoSummary(CReport& report) const override;
    bool IntersectsRect(double top, double left, double bottom, double right, const CViewTransform* viewport,
                        std::int32_t owner_id) const override;
    void CopyFrom(const CEntity& other) override;

private:
    bool IsActive() const { return m_installed || m_preview || m_pattern_editing; }
    // False, with the message set, when the spacings cannot make a lattice.
    bool CheckSpacings(double columns, double rows);
    void AddBolt(const CPoint2D& point);

    const CPolygon* m_section = nullptr;
    const CBoltPropertyList* m_bolt_properties = nullptr;
    CPoint2DArray m_bolt_points;
    CBoltArray m_bolts;
    bool m_installed = false;
    CEndBoltPattern m_pattern;
    CEndBoltPattern m_saved_pattern;
    bool m_saved_installed = false;
    CEndBoltPattern m_before_preview;
    bool m_preview = false;
    bool m_pattern_editing = false;
    bool m_dragging = false;
    bool m_quick = false;
    C2DPoint m_marker;
    std::string m_message;
};
