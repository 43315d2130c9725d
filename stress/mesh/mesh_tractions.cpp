/*
 * Stores tractions on mesh edges per stage and lists them for output. Each addition is merged at
 * once, so an edge filled this way holds at most one traction per stage. The listing walks the
 * element ring and numbers the counted elements as the stage table does, so an item's element
 * number matches a table row built from the same ring.
 */
#include "stress/mesh/bc_mesh.h"

#include <algorithm>
#include <unordered_set>

bool BCMesh::AddEdgeTraction(int a, int b, int stage, double v1, double v2, double v3, double v4)
{
    // The existence test comes first because the edge is used below without a null check.
    if (stage < 0 || stage >= kStageCount || !EdgeExists(a, b))
        return false;
    BCMeshEdge* edge = FindEdge(a, b);
    edge->tractions.push_back({{v1, v2, v3, v4}, stage});
    MergeEdgeTractions(edge);
    return true;
}

// Several tractions of one stage become one holding their sums; sums that are
// all zero leave the stage without a traction.
void BCMesh::MergeEdgeTractions(BCMeshEdge* edge)
{
    std::vector<BCMeshTraction>& tractions = edge->tractions;
    for (int stage = 0; stage < kStageCount; ++stage) {
        const auto ofStage = [stage](const BCMeshTraction& t) { return t.stage == stage; };
        // A lone traction stays as it is, even with all values zero; only a merge can remove a
        // stage's traction. Adding 5 and then -5 in one component, with the rest zero, leaves
        // none.
        if (std::count_if(tractions.begin(), tractions.end(), ofStage) < 2)
            continue;
        BCMeshTraction sum;
        sum.stage = stage;
        for (const BCMeshTraction& t : tractions) {
            if (t.stage != stage)
                continue;
            for (int i = 0; i < 4; ++i)
                sum.values[i] += t.values[i];
        }
        // The old entries go only after they have been summed, and the sum joins the end of the
        // list.
        std::erase_if(tractions, ofStage);
        if (std::any_of(sum.values.begin(), sum.values.end(), [](double v) { return v != 0.0; }))
            tractions.push_back(sum);
    }
}

// Lists the tractions of the stage side by side of the output elements, each
// edge once, with the element and the side's local number in it.
int BCMesh::CollectTractions(int stage, std::vector<BCMeshTractionItem>& items) const
{
    items.clear();
    if (!m_ringFirst)
        return 0;
    std::unordered_set<const BCMeshEdge*> listed;
    int ordinal = 0;
    const BCMeshElement* element = m_ringFirst;
    do {
        if (IsCountedElement(*element)) {
            std::vector<const BCMeshEdge*> sides{element->edge1, element->edge2, element->edge3};
            if (element->kind == -1) {
                // The quadrilateral's sides: a-b, b-c of this half, c-d, d-a of the half before it.
                const BCMeshElement* first = element->ringPrev;
                // Local numbers 1 to 4 follow this order; the diagonal, third edge of both halves,
                // is no side and is left out.
                sides = {element->edge1, element->edge2, first->edge1, first->edge2};
            }
            for (std::size_t i = 0; i < sides.size(); ++i) {
                const BCMeshEdge* edge = sides[i];
                // An edge between two elements is reported for whichever comes first in the ring.
                if (!listed.insert(edge).second)
                    continue;
                for (const BCMeshTraction& t : edge->tractions) {
                    if (t.stage != stage)
                        continue;
                    BCMeshTractionItem item;
                    item.values = t.values;
                    item.element = ordinal;
                    item.localEdge = static_cast<int>(i) + 1;
                    // The ends are given against the edge's stored direction, whichever element
                    // lists it.
                    item.node1 = edge->second;
                    item.node2 = edge->first;
                    item.stage = stage;
                    if (!items.empty()) {
                        const BCMeshTractionItem& last = items.back();
                        // Only the item just before is compared: after 5-6, an item 6-7 continues
                        // it and 8-9 does not.
                        item.continuation = (item.node1 == last.node1 || item.node1 == last.node2 ||
                                             item.node2 == last.node1 || item.node2 == last.node2)
                                                ? 1
                                                : 0;
                    }
                    items.push_back(item);
                }
            }
            // Advances for every counted element, with or without tractions, to keep the numbering
            // in step.
            ++ordinal;
        }
        element = element->ringNext;
    } while (element != m_ringFirst);
    return static_cast<int>(items.size());
}
