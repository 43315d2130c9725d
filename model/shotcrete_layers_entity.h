#pragma once

#include <string>

#include "model/perimeter_support_entity.h"
#include "model/property_index_table.h"
#include "model/shotcrete_layer.h"

class CPolygon;
class CShotcretePropertyList;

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

    // -- Placement of a new layer; the points come snapped onto the outline.
    void BeginNewLayer(int property);
    void SetNewLayerStart(const CPoint2D& point);
    void SetNewLayerEnd(const CPoint2D& point);
    bool FinishNewLayer();
    void CancelNewLayer();
    bool IsPlacing() const { return m_placing; }
    // While set, only the current layer is visible.
    void ShowOnlyCurrent(bool only);
    void SetCurrentIndex(int i) { m_current = i; }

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

    void Draw(CDrawingSurface& dc, const CViewTransform& viewport) override;
    void WriteInfoSummary(CReport& report) const override;
    void CopyFrom(const CEntity& other) override;

private:
    void DrawLayer(CDrawingSurface& dc, const CViewTransform& viewport, int layer, double width) const;
    std::string PropertyName(int layer) const;

    bool m_show_only_current = false;
    bool m_placing = false;
    std::string m_message;
    const CShotcretePropertyList* m_properties = nullptr;
};
