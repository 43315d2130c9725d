/*
 * Maintains the list of shotcrete layers and the point table derived from it. Section, anchors and
 * visibility go into RebuildItemTable, which yields records along the outline, each with the stack
 * of layers on the stretch that begins there. The export methods and BuildBand read only that
 * table for geometry, so a change to ends or visibility shows after a rebuild. Properties are
 * referred to by index and looked up late.
 */
#include "model/shotcrete_layers_entity.h"

#include <algorithm>

#include "drawing/polygon.h"
#include "model/checked_index.h"
#include "model/shotcrete_property_list.h"

CEnt_ShotcreteLayers::CEnt_ShotcreteLayers()
{
    SetTypeId(kTypeShotcreteLayers);
    SetDrawLevel(kDrawLevelShotcreteLayers);
    SetExtentKind(kExtentsAlwaysDrawn);
    SetEditable(true);
}

void CEnt_ShotcreteLayers::SetSectionAndProperties(const CPolygon* section, const CShotcretePropertyList* properties,
                                                   bool rebuild)
{
    m_section = section;
    m_properties = properties;
    // Without a rebuild the tables still describe the section set before.
    if (rebuild)
        RebuildVertexTable();
}

bool CEnt_ShotcreteLayers::GetLayer(int i, CShotcreteLayer& out) const
{
    const CShotcreteLayer* layer = ElementAt(m_items, i);
    // out is left untouched when the layer does not exist.
    if (layer)
        out = *layer;
    return layer != nullptr;
}

int CEnt_ShotcreteLayers::GetLayerProperty(int i) const
{
    const CShotcreteLayer* layer = ElementAt(m_items, i);
    return layer ? layer->GetPropertyIndex() : -1;
}

void CEnt_ShotcreteLayers::SetLayers(const CShotcreteLayerArray& layers)
{
    m_items = layers;
    // Layers are invisible by default and would be left out of the table. The table itself is not
    // rebuilt here.
    for (CShotcreteLayer& layer : m_items)
        layer.SetVisible(true);
    m_current = -1;
    m_hover = -1;
}

void CEnt_ShotcreteLayers::MarkUsedShotcreteProperties(PropertyUsedFlags& flags) const
{
    for (const CShotcreteLayer& layer : m_items)
        MarkPropertyUsed(flags, layer.GetPropertyIndex());
}

void CEnt_ShotcreteLayers::RemapShotcreteProperties(const PropertyIndexTable& table)
{
    // The table holds layer indexes, not property indexes, so it stays valid.
    for (CShotcreteLayer& layer : m_items)
        layer.SetPropertyIndex(RemapPropertyIndex(table, layer.GetPropertyIndex()));
}

void CEnt_ShotcreteLayers::BeginNewLayer(int property)
{
    CancelNewLayer();
    m_placing = true;
    CShotcreteLayer layer;
    layer.SetPropertyIndex(property);
    // Both ends start at the same anchor, fraction 0 of segment 0, as a placeholder until the
    // clicks arrive. The layer stays invisible and so gets no band.
    layer.SetStartAnchor({0, 0.0});
    layer.SetEndAnchor({0, 0.0});
    if (m_section)
        layer.UpdatePointsFromAnchors(*m_section);
    m_items.push_back(layer);
}

bool CEnt_ShotcreteLayers::FinishNewLayer()
{
    m_message.clear();
    // The layer is already in the list; finishing merely ends the placement and hides its handles.
    m_placing = false;
    m_handles.show_start = false;
    m_handles.show_end = false;
    return true;
}

void CEnt_ShotcreteLayers::CancelNewLayer()
{
    CancelPlacement();
}

void CEnt_ShotcreteLayers::ShowOnlyCurrent(bool only)
{
    m_show_only_current = only;
    // With only set and no current layer, every layer is hidden. Visibility decides what enters
    // the table, hence the rebuild.
    for (int i = 0; i < GetLayerCount(); ++i)
        m_items[static_cast<size_t>(i)].SetVisible(!only || i == m_current);
    RebuildThicknessTable();
}

void CEnt_ShotcreteLayers::RebuildItemTable()
{
    m_table = BuildPerimeterPointTable(m_vertices,
                                       ItemEnds([](const CShotcreteLayer& layer) { return layer.IsVisible(); }));
    for (CPerimeterPoint& record : m_table) {
        const CPerimeterVertex* vertex = ElementAt(m_vertices, record.anchor.segment);
        // A record at fraction 0 sits on an outline vertex and takes its corner cosine. One within
        // a segment has no corner, and 1.0 leaves the band width unchanged.
        const bool at_vertex = record.anchor.fraction == 0.0 && vertex;
        record.factor = at_vertex ? vertex->corner_cosine : 1.0;
    }
}

void CEnt_ShotcreteLayers::GetShotcreteStretches(CPoint2DArray& starts, CPoint2DArray& ends,
                                                 std::vector<int>& properties) const
{
    starts.clear();
    ends.clear();
    properties.clear();
    // Each record opens the stretch to the next one, so the last opens none: 5 records give 4
    // stretches.
    for (size_t j = 0; j + 1 < m_table.size(); ++j) {
        // The three arrays run in parallel. A stretch under two layers is output twice with the
        // same ends, once for each property.
        for (int layer : m_table[j].payload) {
            starts.push_back(m_table[j].point);
            ends.push_back(m_table[j + 1].point);
            properties.push_back(GetLayerProperty(layer));
        }
    }
}

void CEnt_ShotcreteLayers::GetStretchProperties(int record, std::vector<int>& properties) const
{
    properties.clear();
    if (const CPerimeterPoint* point = ElementAt(m_table, record))
        for (int layer : point->payload)
            properties.push_back(GetLayerProperty(layer));
}

std::vector<CPoint2D> CEnt_ShotcreteLayers::BuildBand(int a, int b, double width, int slot) const
{
    const CPerimeterPoint& first = m_table[static_cast<size_t>(a)];
    const CPerimeterPoint& second = m_table[static_cast<size_t>(b)];
    auto offset = [width](const CPerimeterPoint& record, int s) {
        // Dividing by the cosine lengthens the offset at a corner. With width 2 and slot 1, a
        // record of factor 1 is offset by 2 and 4, one of factor 0.5 by 4 and 8. A factor of 0.01
        // is raised to 0.05, giving 40 and 80.
        const double along = s * width / std::max(record.factor, kMinimumCornerCosine);
        return CPoint2D{record.point.x + along * record.corner_direction.x,
                        record.point.y + along * record.corner_direction.y};
    };
    // Runs along the inner side and back along the outer one, so consecutive corners form the
    // sides; ToggleSelectionInRect counts on exactly four.
    return {offset(first, slot), offset(second, slot), offset(second, slot + 1), offset(first, slot + 1)};
}

void CEnt_ShotcreteLayers::CopyFrom(const CEntity& other)
{
    CEntity::CopyFrom(other);
    // For another entity type only the CEntity part is copied.
    const auto* source = dynamic_cast<const CEnt_ShotcreteLayers*>(&other);
    if (!source)
        return;
    CopyItemsFrom(*source);
    m_show_only_current = source->m_show_only_current;
    // The pointer is shared, not cloned, so the property list must outlive both entities.
    m_properties = source->m_properties;
}
