#pragma once

#include <string>

#include "drawing/entity.h"
#include "model/installed_bolt.h"
#include "model/property_index_table.h"
#include "model/spot_bolt.h"

class CVTRDatabase;

class CBoltProperty;
class CBoltPropertyList;
class CPolygon;

inline constexpr int kTypeSpotBolts = 7510;
inline constexpr int kDrawLevelSpotBolts = 7332;

// Every spot bolt of a document, on the perimeter and on both ends, with the
// scratch bolt being placed: drawing in the two support designers, picking,
// placement checks against the opening section, and the hand-over to the
// wedge analysis.
class CEnt_SpotBolts : public CEntity
{
public:
    CEnt_SpotBolts();

    void SetBoltPropertyList(const CBoltPropertyList* list) { m_bolt_properties = list; }
    // The property a bolt names; null for none.
    const CBoltProperty* GetProperty(const CSpotBolt& bolt) const;

    // -- The bolts
    // Bolt i; index -1 is the scratch bolt being placed. Null for any other
    // index outside the list.
    CSpotBolt* GetSpotBolt(int i);
    const CSpotBolt* GetSpotBolt(int i) const;
    CSpotBolt& GetScratchBolt() { return m_scratch; }
    int GetLastIndex() const { return static_cast<int>(m_bolts.size()) - 1; }
    int GetCurrentIndex() const { return m_current; }
    const CSpotBoltArray& GetSpotBolts() const { return m_bolts; }
    void SetSpotBolts(const CSpotBoltArray& bolts) { m_bolts = bolts; }
    void RemoveSpotBolt(int i);
    bool DeleteSelected();

    // -- Selection
    int CountSelected() const;
    int FindFirstSelected() const;
    bool IsSpotBoltSelected(int i) const;
    bool HasSpotBoltsOn(bool is_end) const;
    void SelectOnly(int i);
    void DeselectAll();
    void CancelModes();

    // -- Placement of the scratch bolt
    // The scratch bolt keeps the values of the last placement (length,
    // property, orientation) but not its position: until a point is given
    // there is no bolt to draw or to add.
    void BeginPlacement(bool is_end, bool near_end);
    bool IsPlacing() const { return m_placing; }
    // A point inside the section stays; one outside moves to the nearest
    // point of the outline.
    void PlaceOnEnd(const CViewTransform& viewport, const CPoint2D& point, const CPolygon& section);
    // The point, snapped onto the outline by the caller, becomes the collar
    // and the bolt points along the outward normal of the segment under it.
    // False, with the message set and the scratch bolt unchanged, when the
    // point lies on no segment of the section.
    // The point snaps onto the section's outline (and is written back);
    // false, with the reason in the message, when it lies on no segment.
    bool PlaceOnPerimeter(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point,
                          const CPolygon& section);
    bool ValidatePlacement(const CPolygon& section, bool is_end);
    bool AddSpotBolt(const CPolygon& section, bool is_end);
    std::string GetMessage() const { return m_message; }

    // -- Rectangle tests
    // Only the bolts the view draws take part: a designer's pick never
    // selects, and so never deletes, a bolt the other designer shows.
    bool PickInRect(const CPoint2D& top_left, const CPoint2D& bottom_right, bool single, int view_id);
    int FindSpotBoltInRect(double top, double left, double bottom, double right, int view_id) const;

    // -- Analysis and property protocol
    void ExportEndBoltsForAnalysis(CInstalledBoltArray& bolts, double far_face, double near_face) const;
    void ExportPerimeterBoltsForAnalysis(CInstalledBoltArray& bolts) const;
    void MarkUsedBoltProperties(PropertyUsedFlags& flags) const;
    void RemapBoltProperties(const PropertyIndexTable& table);

    // -- Drawing
    void DrawSpotBolt(CDrawingSurface& dc, const CViewTransform& viewport, const CSpotBolt& bolt,
                      bool highlight) const;

    // -- CEntity
    bool SetState(int code) override;
    bool ClearState(int code) override;
    void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
    void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                           std::string& text) const override;
    bool IsPickable(CPixelPoint point, const CViewTransform* viewport, int pick_mode) const override;
    bool IntersectsRect(double top, double left, double bottom, double right, const CViewTransform* viewport,
                        std::int32_t owner_id) const override;
    void CopyFrom(const CEntity& other) override;

private:
    void ExportBolts(CInstalledBoltArray& bolts, bool end_bolts, double far_face, double near_face) const;

    CSpotBoltArray m_bolts;
    const CBoltPropertyList* m_bolt_properties = nullptr;
    // The bolt the last rectangle test found; set by const queries too.
    mutable int m_current = -1;
    bool m_placing = false;
    CSpotBolt m_scratch;
    std::string m_message;
};

// True when the bolt's collar-to-tip segment (in the section plane) meets
// the rectangle; a bolt of no length when its point lies inside.
bool SpotBoltMeetsRect(const CSpotBolt& bolt, double top, double left, double bottom, double right);
