#pragma once

#include <string>

#include "model/perimeter_support_entity.h"
#include "model/property_index_table.h"
#include "model/shotcrete_layer.h"

class CPolygon;
class CShotcretePropertyList;
class CVTRDatabase;

inline constexpr int kTypeShotcreteLayers = 7430;
inline constexpr int kDrawLevelShotcreteLayers = 7310;
// A hairpin corner has a cosine near zero; dividing by at least this keeps
// the mitred band offset finite.
inline constexpr double kMinimumCornerCosine = 0.05;

// Every perimeter shotcrete layer of a document, anchored on the opening
// section. Layers may overlap: each stretch keeps the list of the visible
// layers on it, innermost (first created) first, and they are drawn as
// stacked bands outside the outline.
class CEnt_ShotcreteLayers : public CPerimeterSupportEntity<CShotcreteLayer>
{
public:
    CEnt_ShotcreteLayers();
    const char* GetRuntimeClassName() const override { return "CEnt_ShotcreteLayers"; }

    void SetSectionAndProperties(const CPolygon* section, const CShotcretePropertyList* properties, bool rebuild);
    int GetLayerCount() const { return GetItemCount(); }
    bool GetLayer(int i, CShotcreteLayer& out) const;
    // -1 for a layer that does not exist.
    int GetLayerProperty(int i) const;
    void SetLayers(const CShotcreteLayerArray& layers);

    // -- List changes
    void DeleteLayer(int i) { DeleteItem(i); }
    void DeleteSelectedLayers() { DeleteSelectedItems(); }
    void DeleteAllLayers() { DeleteAllItems(); }
    void MarkUsedShotcreteProperties(PropertyUsedFlags& flags) const;
    void RemapShotcreteProperties(const PropertyIndexTable& table);

    // -- Placement of a new layer with two clicks; the points are snapped
    // (SnapLayerPoint) and written back. Nothing is refused.
    void BeginNewLayer(int property);
    void SetNewLayerStart(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    void SetNewLayerEnd(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    bool FinishNewLayer();
    void CancelNewLayer();
    // A layer end onto the outline, and with snapping on onto another
    // layer's end (or the new layer's own start: a whole loop) near the
    // cursor when that lies nearer than the nearest vertex.
    CPoint2D SnapLayerPoint(int n, bool is_end, const CPoint2D& point, CVTRDatabase& database,
                            const CViewTransform& viewport) const;

    // -- Editing the current layer; only it is shown meanwhile.
    // The layer under the mouse, or the one given, becomes current and is
    // saved for a Cancel.
    void BeginLayerEdit() { BeginLayerEdit(m_hover); }
    void BeginLayerEdit(int index);
    // While set, only the current layer is visible.
    void ShowOnlyCurrent(bool only);
    bool IsShowingOnlyCurrent() const { return m_show_only_current; }
    int GetCurrentProperty() const { return GetLayerProperty(m_current); }
    bool SetCurrentProperty(int index);
    void BeginHandleEdit();
    void EndHandleEdit();
    void DragHandle(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    void MoveCurrentStart(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    void MoveCurrentEnd(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point);
    // Accepts the edit.
    void LeaveEditMode();
    // Abandons the edit; true when the layer had to be restored.
    bool EndLayerEdit();
    bool HasCurrentLayer() const { return ElementAt(m_items, m_current) != nullptr; }
    void SetCurrentIndex(int i) { m_current = i; }

    // -- Selection and picking by the bands
    bool HitTest(const CViewTransform* viewport, double x, double y, bool edge_inside) const override;
    bool SelectAt(const CViewTransform& viewport, const CPoint2D& point);
    bool ToggleSelectionAt(const CViewTransform& viewport, const CPoint2D& point);
    // Corners (left, top) and (right, bottom).
    bool ToggleSelectionInRect(const CViewTransform& viewport, const CPoint2D& corner1, const CPoint2D& corner2);

    // -- Tables and export
    void RebuildThicknessTable() { RebuildItemTable(); }
    void RebuildItemTable() override;
    const CPerimeterPointTable& GetThicknessTable() const { return m_table; }
    void GetShotcreteStretches(CPoint2DArray& starts, CPoint2DArray& ends, std::vector<int>& properties) const;
    int GetThicknessTableSize() const { return static_cast<int>(m_table.size()); }
    void GetStretchProperties(int record, std::vector<int>& properties) const;

    // The band of slot `slot` on the stretch from record a to record b: the
    // outline offset by slot * width and (slot + 1) * width along the corner
    // directions, mitred by the corner cosines.
    std::vector<CPoint2D> BuildBand(int a, int b, double width, int slot) const;

    // The band width in world units on the surface (the screen without one).
    static double BandWidth(const CViewTransform& viewport, const CDrawingSurface* surface);
    void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
    void get_data_tip_text(double x, double y, int pick_mode, const CViewTransform* viewport,
                           std::string& text) const override;
    void WriteInfoSummary(CReport& report) const override;
    void CopyFrom(const CEntity& other) override;

private:
    bool CanPick() const;
    // Calls visit(layer, band) for every band of every layer, stretch by
    // stretch; stops when visit answers true.
    template <class Visit>
    void ForEachBand(double width, Visit visit) const;
    void DrawLayer(CDrawingSurface& dc, const CViewTransform& viewport, int layer, double width) const;
    std::string PropertyName(int layer) const;

    bool m_show_only_current = false;
    const CShotcretePropertyList* m_properties = nullptr;
};

template <class Visit>
void CEnt_ShotcreteLayers::ForEachBand(double width, Visit visit) const
{
    for (size_t j = 0; j + 1 < m_table.size(); ++j) {
        const std::vector<int>& stack = m_table[j].payload;
        for (size_t slot = 0; slot < stack.size(); ++slot)
            if (visit(stack[slot], BuildBand(static_cast<int>(j), static_cast<int>(j + 1), width,
                                             static_cast<int>(slot))))
                return;
    }
}
