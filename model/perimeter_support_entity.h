#pragma once

#include <algorithm>
#include <vector>

#include "drawing/entity.h"
#include "drawing/polygon.h"
#include "model/checked_index.h"
#include "model/perimeter_item.h"
#include "model/perimeter_stretches.h"
#include "model/perimeter_tables.h"
#include "model/section_follower.h"

// What the support pressures and the shotcrete layers share: their items
// anchored on the opening section, the perimeter tables rebuilt from them,
// the list changes and following the section. A derived entity says how its
// point table is built from the items.
template <class Item>
class CPerimeterSupportEntity : public CEntity, public CSectionFollower
{
public:
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    int GetHoverIndex() const { return m_hover; }

    void DeleteItem(int i)
    {
        if (ElementAt(m_items, i))
            m_items.erase(m_items.begin() + i);
        m_current = -1;
        m_hover = -1;
        RebuildItemTable();
    }
    void DeleteSelectedItems()
    {
        std::erase_if(m_items, [](const Item& item) { return item.IsSelected(); });
        m_current = -1;
        m_hover = -1;
        RebuildItemTable();
    }
    void DeleteAllItems()
    {
        m_items.clear();
        RebuildItemTable();
    }
    void ClearSelection()
    {
        m_hover = -1;
        for (Item& item : m_items)
            item.SetSelected(false);
    }

    // -- Following the section: vertex table, points from anchors, point table, in that order.
    void UpdateToSection()
    {
        RebuildVertexTable();
        UpdateItemPoints(m_items, m_section);
        RebuildItemTable();
    }
    void OnSectionVertexInserted(int index, int last, double split) override
    {
        InsertVertexIntoItems(m_items, index, last, split);
        UpdateToSection();
    }
    bool OnSectionVertexDeleted(int index, int last) override
    {
        const bool removed = RemoveItemsLosingVertex(m_items, index, last);
        UpdateToSection();
        return removed;
    }
    void OnSectionMoved() override { UpdateToSection(); }

    void RebuildVertexTable()
    {
        m_vertices.clear();
        ResetExtents();
        if (!m_section || m_section->GetVertexCount() == 0)
            return;
        m_vertices = BuildPerimeterVertexTable(*m_section);
        SetExtents(m_section->GetLeft(), m_section->GetTop(), m_section->GetRight(), m_section->GetBottom());
    }
    virtual void RebuildItemTable() = 0;
    const CPerimeterPointTable& GetPointTable() const { return m_table; }
    // The points at which the analysis must split the perimeter.
    void GetExtraPerimeterPoints(CPoint2DArray& points, std::vector<int>& segments,
                                 std::vector<double>& fractions) const
    {
        AppendInsertedPoints(m_table, points, segments, fractions);
    }

protected:
    // The items' ends as the point table wants them; `counts` from the predicate.
    template <class Counts>
    std::vector<CPerimeterItemEnds> ItemEnds(Counts counts) const
    {
        std::vector<CPerimeterItemEnds> ends;
        for (const Item& item : m_items)
            ends.push_back({item.GetStartAnchor(), item.GetEndAnchor(), item.GetStartPoint(), item.GetEndPoint(),
                            counts(item)});
        return ends;
    }
    void CopyItemsFrom(const CPerimeterSupportEntity& other)
    {
        m_current = other.m_current;
        m_hover = other.m_hover;
        m_items = other.m_items;
        m_vertices = other.m_vertices;
        m_table = other.m_table;
        m_section = other.m_section;
    }

    int m_current = -1;
    int m_hover = -1;
    std::vector<Item> m_items;
    CPerimeterVertexTable m_vertices;
    CPerimeterPointTable m_table;
    const CPolygon* m_section = nullptr;
};
