/*
 * Turns a section outline into a table of vertex normals, and from that into a closed list of
 * perimeter points that records which items cover each stretch. The second table copies the
 * vertices that do not repeat another, appends the closing record, inserts the item ends between
 * them and only then marks coverage, because each insertion shifts the records behind it. Item
 * anchors go through the same alias lookup for insertion and for coverage, so an end is found
 * under the anchor it was stored with.
 */
#include "model/perimeter_tables.h"

#include <cmath>

#include "drawing/polyline.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/geometry/vector_ops.h"

namespace
{

int Previous(int i, int n)
{
    return i == 0 ? n - 1 : i - 1;
}

// The records the vertices get: a vertex that repeats the last kept one
// stands for that one (its alias); the last vertex may repeat vertex 0.
std::vector<int> VertexAliases(const CPerimeterVertexTable& vertices)
{
    const int n = static_cast<int>(vertices.size());
    std::vector<int> alias(static_cast<size_t>(n));
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        // The comparison is with the kept vertex, not the direct predecessor, so each vertex of a
        // run has itself matched the record that stands for it.
        const bool repeats = i > 0 && IsSamePoint2D(vertices[static_cast<size_t>(i)].point,
                                                    vertices[static_cast<size_t>(kept)].point);
        if (!repeats)
            kept = i;
        alias[static_cast<size_t>(i)] = kept;
    }
    // The outline is closed, so a run at its end can coincide with vertex 0. Points A, A, B, A
    // first give 0, 0, 2, 3, and this loop turns them into 0, 0, 2, 0. Vertex 0 always keeps its
    // own record, even when all points coincide.
    for (int i = n - 1; i > 0 && IsSamePoint2D(vertices[static_cast<size_t>(i)].point, vertices[0].point); --i)
        alias[static_cast<size_t>(i)] = 0;
    return alias;
}

// An anchor on a vertex, or on a side of no length, is that vertex's record.
CPerimeterAnchor Resolve(const CPerimeterVertexTable& vertices, const std::vector<int>& alias,
                         const CPerimeterAnchor& anchor)
{
    const int n = static_cast<int>(vertices.size());
    // Segment -1 marks an unusable anchor: InsertEnd skips it and no record carries it, so its
    // item ends up covering nothing.
    if (anchor.segment < 0 || anchor.segment >= n)
        return {-1, 0.0};
    const int s = anchor.segment;
    // Side s runs from vertex s to the next one, wrapping at the end: with four vertices, side 3
    // compares the aliases of vertices 3 and 0. Equal aliases mean both ends share one record.
    const bool zero_side = alias[static_cast<size_t>(s)] == alias[static_cast<size_t>(s + 1 == n ? 0 : s + 1)];
    if (anchor.fraction == 0.0 || zero_side)
        return {alias[static_cast<size_t>(s)], 0.0};
    return anchor;
}

// Perimeter order is by segment, then by fraction: {2, 0.75} comes before {3, 0.0}.
bool Precedes(const CPerimeterAnchor& a, const CPerimeterAnchor& b)
{
    return a.segment < b.segment || (a.segment == b.segment && a.fraction < b.fraction);
}

// Needs a table that is already closed. The scan starts at 1 because nothing lies before vertex 0.
void InsertEnd(CPerimeterPointTable& table, const CPerimeterAnchor& anchor, const CPoint2D& point)
{
    if (anchor.segment < 0 || anchor.fraction == 0.0)
        return;
    const size_t closing = table.size() - 1;
    for (size_t k = 1; k < table.size(); ++k) {
        // Ends with the same anchor share one record, which keeps the point of the first one
        // inserted.
        if (table[k].anchor == anchor)
            return;
        // The closing record carries the anchor of vertex 0, so comparing anchors cannot place an
        // end on the last side before it; reaching its position decides instead. With four
        // vertices, {1, 0.5} goes in front of {2, 0.0}, and {3, 0.5} in front of the closing
        // record.
        if (k == closing || Precedes(anchor, table[k].anchor)) {
            CPerimeterPoint inserted;
            inserted.point = point;
            // Record k is the next one along the perimeter, and its normal belongs to the side
            // ending there, which is the side this point splits.
            inserted.corner_direction = table[k].normal;
            inserted.normal = table[k].normal;
            inserted.factor = 1.0;
            inserted.anchor = anchor;
            table.insert(table.begin() + static_cast<std::ptrdiff_t>(k), inserted);
            return;
        }
    }
}

// Both indices must lie before the closing record, otherwise the walk would never meet the end.
// FindPerimeterRecord keeps to that range.
void CoverStretches(CPerimeterPointTable& table, int item, int start, int end)
{
    const int closing = static_cast<int>(table.size()) - 1;
    int k = start;
    // The body runs before the test, so equal start and end cover the whole loop instead of
    // nothing.
    do {
        table[static_cast<size_t>(k)].payload.push_back(item);
        // The closing record starts no stretch, so the walk jumps from the one before it to 0.
        // With six records, start 4 and end 1 cover stretches 4 and 0.
        k = k + 1 == closing ? 0 : k + 1;
    } while (k != end);
}

} // namespace

CPerimeterVertexTable BuildPerimeterVertexTable(const CPolyLine& section)
{
    const int n = section.GetVertexCount();
    CPerimeterVertexTable table(static_cast<size_t>(n));
    std::vector<bool> has_normal(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        CPerimeterVertex& record = table[static_cast<size_t>(i)];
        record.point = section.GetVertexPoint(i);
        const CPoint2D d = record.point - section.GetVertexPoint(Previous(i, n));
        const double length = std::hypot(d.x, d.y);
        // Shorter sides are left unflagged for the next pass, which avoids dividing by a length
        // near zero.
        if (length > kZeroLength) {
            // A side of (3, 4) has length 5 and gets the normal (-0.8, 0.6).
            record.normal = {-d.y / length, d.x / length};
            has_normal[static_cast<size_t>(i)] = true;
        }
    }
    // This pass waits until all sides are measured, since vertex 0 may have to borrow from the end
    // of the outline.
    for (int i = 0; i < n; ++i) {
        if (has_normal[static_cast<size_t>(i)])
            continue;
        int k = Previous(i, n);
        // The step count ends the search after one lap. If no side has a length, the normals stay
        // (0, 0).
        for (int steps = 1; steps < n && !has_normal[static_cast<size_t>(k)]; ++steps)
            k = Previous(k, n);
        if (has_normal[static_cast<size_t>(k)])
            table[static_cast<size_t>(i)].normal = table[static_cast<size_t>(k)].normal;
    }
    // Corners need the final normal of the following vertex, borrowed ones included, hence a third
    // pass.
    for (int i = 0; i < n; ++i) {
        CPerimeterVertex& record = table[static_cast<size_t>(i)];
        const CPoint2D& next = table[static_cast<size_t>(i + 1 == n ? 0 : i + 1)].normal;
        record.corner_direction = next + record.normal;
        Normalize2D(record.corner_direction.x, record.corner_direction.y);
        // This is the cosine of half the turn between the two sides: 1 on a straight run, about
        // 0.707 at a square corner.
        record.corner_cosine =
            record.normal.x * record.corner_direction.x + record.normal.y * record.corner_direction.y;
    }
    return table;
}

int FindPerimeterRecord(const CPerimeterPointTable& table, const CPerimeterAnchor& anchor)
{
    // Leaving out the closing record makes vertex 0 resolve to index 0. Writing the bound as k + 1
    // also copes with an empty table, where size() - 1 would wrap around.
    for (size_t k = 0; k + 1 < table.size(); ++k)
        if (table[k].anchor == anchor)
            return static_cast<int>(k);
    return -1;
}

CPerimeterPointTable BuildPerimeterPointTable(const CPerimeterVertexTable& vertices,
                                              const std::vector<CPerimeterItemEnds>& items)
{
    CPerimeterPointTable table;
    if (vertices.empty())
        return table;
    const std::vector<int> alias = VertexAliases(vertices);
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i) {
        if (alias[static_cast<size_t>(i)] != i)
            continue;
        CPerimeterPoint record;
        record.point = vertices[static_cast<size_t>(i)].point;
        record.corner_direction = vertices[static_cast<size_t>(i)].corner_direction;
        record.normal = vertices[static_cast<size_t>(i)].normal;
        record.anchor = {i, 0.0};
        table.push_back(record);
    }
    // The loop is closed before any insertion because InsertEnd relies on this record for ends on
    // the last side.
    table.push_back(table.front());
    // Items that do not count still get their ends inserted, so they split stretches without
    // covering them.
    for (const CPerimeterItemEnds& item : items) {
        InsertEnd(table, Resolve(vertices, alias, item.start), item.start_point);
        InsertEnd(table, Resolve(vertices, alias, item.end), item.end_point);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].counts)
            continue;
        // Indices are looked up only now, since any later insertion would make them stale.
        const int start = FindPerimeterRecord(table, Resolve(vertices, alias, items[i].start));
        const int end = FindPerimeterRecord(table, Resolve(vertices, alias, items[i].end));
        if (start >= 0 && end >= 0)
            CoverStretches(table, static_cast<int>(i), start, end);
    }
    return table;
}
