/*
 * Takes a snapshot of the counted elements, one row each with its nodes and stage flags, and
 * answers queries by row. The table has to be built before it is queried and again after elements
 * or flags change. Node substitutions are not stored in it but applied at each query, so one row
 * can give different nodes at different stages.
 */
#include "stress/mesh/bc_mesh.h"

int BCMesh::BuildStageTable()
{
    m_stageTable.clear();
    if (m_nodes.empty() || !m_ringFirst)
        return 0;
    const BCMeshElement* element = m_ringFirst;
    do {
        if (IsCountedElement(*element)) {
            BCMeshStageRow row;
            row.stages = element->stages;
            if (element->kind == 0) {
                row.nodes = {element->node1, element->node2, element->node3, element->mid1,
                             element->mid2,  element->mid3,  -1,             -1};
            } else {
                // The first half (c, d, a) comes just before the second half (a, b, c).
                const BCMeshElement* first = element->ringPrev;
                // With halves (a, b, c) and (c, d, a) the corners come out as a, b, c, d. The
                // third side of each half is the shared diagonal, so neither mid3 is taken.
                row.nodes = {element->node1, element->node2, element->node3, first->node2,
                             element->mid1,  element->mid2,  first->mid1,    first->mid2};
            }
            m_stageTable.push_back(row);
        }
        element = element->ringNext;
    } while (element != m_ringFirst);
    return GetStageTableCount();
}

bool BCMesh::GetElementStages(int row, BCStageFlags& stages) const
{
    if (row < 0 || row >= GetStageTableCount())
        return false;
    stages = m_stageTable[row].stages;
    return true;
}

// Returns how many node slots are filled, or 0 with the outputs untouched when the row or stage is
// out of range.
int BCMesh::GetStageNodes(int row, int stage, int& stageFlag, std::array<int, 8>& nodes, bool& changed) const
{
    if (row < 0 || row >= GetStageTableCount() || stage < 0 || stage >= kStageCount)
        return 0;
    const BCMeshStageRow& r = m_stageTable[row];
    stageFlag = r.stages[stage];
    changed = false;
    int count = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i] = r.nodes[i] < 0 ? -1 : SubstituteAt(r.nodes[i], stage);
        changed = changed || nodes[i] != r.nodes[i];
        count += nodes[i] >= 0 ? 1 : 0;
    }
    return count;
}

void BCMesh::FreeStageTable()
{
    m_stageTable.clear();
}

// Follows the substitutions in force at the stage to the final node. Every
// substitute is smaller than its node, so a chain ends; the bound guards it anyway.
int BCMesh::SubstituteAt(int node, int stage) const
{
    for (std::size_t step = 0; step <= m_substitutions.size(); ++step) {
        bool moved = false;
        for (const BCMeshNodeSubstitution& s : m_substitutions) {
            // The range is half-open. With 9 to 7 in stages 2 up to 5 and 7 to 4 in stages 0 up to
            // 4, node 9 becomes 4 at stage 3 but 7 at stage 4.
            if (s.node == node && s.fromStage <= stage && stage < s.untilStage) {
                node = s.substitute;
                moved = true;
                break;
            }
        }
        if (!moved)
            break;
    }
    return node;
}
