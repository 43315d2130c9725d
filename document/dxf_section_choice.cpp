#include "document/dxf_section_choice.h"

#include <set>
#include <string_view>

#include "document/dxf_section_remarks.h"
#include "drawing/dxf/dxf_file.h"
#include "drawing/dxf/dxf_value_checks.h"

namespace {

// A closed chain repeats its first point at its end.
bool CanBoundAnArea(const CDxfChain& chain)
{
    return chain.points.size() >= (chain.closed ? 4u : 3u);
}

struct CChoosing {
    CDxfSectionChoice choice;
    bool excavation = false;
    // The layers (by their key) of the chains before the chain taken.
    std::set<std::string, std::less<>> earlier_layers;
    // The chains on EXCAVATION layers, for what the one taken leaves out.
    std::vector<CDxfChain> excavation_chains;

    void Consider(const CDxfChain& chain)
    {
        if (IsExcavationLayer(chain.layer))
            excavation_chains.push_back(chain);
        if (excavation)
            return;
        const bool can_be_taken = !chain.layer.empty() && CanBoundAnArea(chain);
        if (can_be_taken && IsExcavationLayer(chain.layer)) {
            Take(chain);
            excavation = true;
        } else if (can_be_taken && chain.closed && !choice.IsFound()) {
            Take(chain);
        } else if (!choice.IsFound()) {
            earlier_layers.emplace(DxfLayerKey(chain.layer));
        }
    }

    void Take(const CDxfChain& chain)
    {
        choice.chain = chain;
    }

    // Read whole, the dropped entity might have formed or joined the chain
    // taken, or a chain that would have been taken before it.
    bool MightHaveMattered(const CDxfDroppedEntity& dropped) const
    {
        if (dropped.layer.empty())
            return false;
        if (IsExcavationLayer(dropped.layer) || !choice.IsFound())
            return true;
        if (DxfLayersMatch(dropped.layer, choice.chain.layer))
            return true;
        if (excavation)
            return false;
        return dropped.position <= choice.chain.first_segment ||
               earlier_layers.count(DxfLayerKey(dropped.layer)) > 0;
    }
};

}  // namespace

CDxfSectionChoice ChooseDxfSection(CDxfFile& file, double limit)
{
    CChoosing choosing;
    CDxfChain chain;
    while (file.ReadEntities(chain))
        choosing.Consider(chain);
    CDxfSectionChoice& choice = choosing.choice;
    for (const CDxfDroppedEntity& dropped : file.GetDroppedEntities()) {
        if (choosing.MightHaveMattered(dropped)) {
            choice.refusal = dropped.reason;
            return choice;
        }
    }
    if (!choice.IsFound()) {
        choice.remarks = DescribeUnread(file.GetSkippedEntities());
        return choice;
    }
    choice.refusal = FindDxfPointBeyond(choice.chain, limit);
    if (const auto closed = DescribeClosedOutline(choice.chain))
        choice.remarks.push_back(*closed);
    for (std::string& remark : DescribeLeftOut(choice.chain, choosing.excavation_chains, file.GetSkippedEntities()))
        choice.remarks.push_back(std::move(remark));
    return choice;
}
