#pragma once

#include <cstddef>
#include <vector>

#include "foundation/geometry/point2d.h"
#include "model/perimeter_anchor.h"

class CPolyLine;

// A support item on a stretch of the perimeter, from its start to its end
// in the direction of increasing vertex index (support pressures, shotcrete
// layers). The ends are kept as anchors on the section; the points follow.
class CPerimeterItem
{
public:
    virtual ~CPerimeterItem() = default;

    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    const CPerimeterAnchor& GetStartAnchor() const { return m_start; }
    const CPerimeterAnchor& GetEndAnchor() const { return m_end; }
    void SetStartAnchor(const CPerimeterAnchor& anchor) { m_start = anchor; }
    void SetEndAnchor(const CPerimeterAnchor& anchor) { m_end = anchor; }
    const CPoint2D& GetStartPoint() const { return m_start_point; }
    const CPoint2D& GetEndPoint() const { return m_end_point; }
    void SetStartPoint(const CPoint2D& point) { m_start_point = point; }
    void SetEndPoint(const CPoint2D& point) { m_end_point = point; }

    // The anchors of the stored points; false when a point is off the section.
    bool AnchorStartPoint(const CPolyLine& section);
    bool AnchorEndPoint(const CPolyLine& section);
    void UpdatePointsFromAnchors(const CPolyLine& section);
    void OnVertexInserted(int index, int last, double split);
    // True when an end lost its segment.
    bool OnVertexDeleted(int index, int last);
    bool HasSameEnds(const CPerimeterItem& other) const;

private:
    bool m_selected = false;
    CPerimeterAnchor m_start;
    CPerimeterAnchor m_end;
    CPoint2D m_start_point = CPoint2D::Unset();
    CPoint2D m_end_point = CPoint2D::Unset();
};

// -- What the perimeter support lists do alike to all their items

template <class Item>
void InsertVertexIntoItems(std::vector<Item>& items, int index, int last, double split)
{
    for (Item& item : items)
        item.OnVertexInserted(index, last, split);
}

// Removes, from the last to the first, every item that lost its segment;
// true when any went.
template <class Item>
bool RemoveItemsLosingVertex(std::vector<Item>& items, int index, int last)
{
    bool removed = false;
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        if (items[static_cast<size_t>(i)].OnVertexDeleted(index, last)) {
            items.erase(items.begin() + i);
            removed = true;
        }
    }
    return removed;
}

template <class Item>
void UpdateItemPoints(std::vector<Item>& items, const CPolyLine* section)
{
    if (!section)
        return;
    for (Item& item : items)
        item.UpdatePointsFromAnchors(*section);
}
