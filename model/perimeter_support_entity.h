#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/entity.h"
#include "drawing/polygon.h"
#include "model/checked_index.h"
#include "model/designer_picking.h"
#include "model/perimeter_handles.h"
#include "model/perimeter_item.h"
#include "model/perimeter_stretches.h"
#include "model/perimeter_tables.h"
#include "model/section_follower.h"
#include "model/section_snapping.h"

// What the support pressures and the shotcrete layers share: their items
// anchored on the opening section, the perimeter tables rebuilt from them,
// the list changes and following the section. A derived entity says how its
// point table is built from the items.
template <class Item>
class CPerimeterSupportEntity : public CEntity, public CSectionFollower
{
public:
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // The items installed: one being placed is the list's last until it is
    // committed, and no other command may take it.
    int GetInstalledCount() const { return GetItemCount() - (m_placing && !m_items.empty() ? 1 : 0); }
    const std::vector<Item>& GetItems() const { return m_items; }
    int GetHoverIndex() const { return m_hover; }
    int GetCurrentIndex() const { return m_current; }
    bool IsPlacing() const { return m_placing; }
    std::string GetMessage() const { return m_message; }
    int CountSelected() const
    {
        return static_cast<int>(std::count_if(m_items.begin(), m_items.end(),
                                              [](const Item& item) { return item.IsSelected(); }));
    }

    // -- Handles of the item being edited
    bool HitHandles(const CViewTransform& viewport, CPixelPoint point, bool grab)
    {
        const Item* current = ElementAt(m_items, m_current);
        return current && m_handles.Hit(viewport, point, current->GetStartPoint(), current->GetEndPoint(), grab);
    }
    bool IsStartHandleHeld() const { return m_handles.start_held; }
    bool IsEndHandleHeld() const { return m_handles.end_held; }
    bool IsHandleEditing() const { return m_handle_edit; }

    // -- Picking in the perimeter support designer
    void SetEditing(bool editing) override
    {
        CEntity::SetEditing(editing);
        if (Item* hover = ElementAt(m_items, m_hover))
            hover->SetSelected(editing);
    }
    bool IsPickable(CPixelPoint /*point*/, const CViewTransform* viewport, int pick_mode) const override
    {
        return IsPickableInDesigner(viewport, kViewPerimeterDesigner, pick_mode, m_editable);
    }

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
    // After the whole outline was replaced: the items anchored on segments
    // the section no longer has go, the others follow their anchors. True
    // when any went.
    bool DeleteItemsOffSection()
    {
        const int segments = m_section ? m_section->GetVertexCount() : 0;
        const std::size_t before = m_items.size();
        std::erase_if(m_items, [segments](const Item& item) { return !LiesOnSection(item, segments); });
        m_current = -1;
        m_hover = -1;
        UpdateToSection();
        return m_items.size() != before;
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
    void OnLastSegmentExtended() override { UpdateToSection(); }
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
    // The markers at the ends of the item being placed (those given so far)
    // or edited.
    void DrawHandles(CDrawingSurface& dc, const CViewTransform& viewport)
    {
        if (m_placing) {
            if (m_items.empty())
                return;
            if (m_handles.show_start)
                m_handles.DrawMarker(dc, viewport, m_items.back().GetStartPoint());
            if (m_handles.show_end)
                m_handles.DrawMarker(dc, viewport, m_items.back().GetEndPoint());
        } else if (const Item* current = ElementAt(m_items, m_current)) {
            m_handles.DrawMarker(dc, viewport, current->GetStartPoint());
            m_handles.DrawMarker(dc, viewport, current->GetEndPoint());
        }
    }
    // Drops the item being placed, if any, and ends the placement.
    void CancelPlacement()
    {
        if (m_placing && !m_items.empty()) {
            m_items.pop_back();
            RebuildItemTable();
        }
        m_placing = false;
        m_handles.show_start = false;
        m_handles.show_end = false;
    }
    // The item of the first selected flag, -1 for none.
    int FirstSelected() const
    {
        for (int i = 0; i < GetItemCount(); ++i)
            if (m_items[static_cast<size_t>(i)].IsSelected())
                return i;
        return -1;
    }
    void ToggleSelected(const std::vector<int>& hits)
    {
        for (int i : hits)
            if (Item* item = ElementAt(m_items, i))
                item->SetSelected(!item->IsSelected());
    }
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
        m_placing = other.m_placing;
        m_handle_edit = other.m_handle_edit;
        m_edit_copy = other.m_edit_copy;
        m_handles.CopyFrom(other.m_handles);
        m_message = other.m_message;
    }

    int m_current = -1;
    // Picks are const queries that leave the item under the cursor behind.
    mutable int m_hover = -1;
    bool m_placing = false;
    bool m_handle_edit = false;
    Item m_edit_copy;
    CPerimeterHandles m_handles;
    std::string m_message;
    std::vector<Item> m_items;
    CPerimeterVertexTable m_vertices;
    CPerimeterPointTable m_table;
    const CPolygon* m_section = nullptr;
};
