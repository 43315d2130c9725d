#include "document/dxf_section_choice.h"

#include <cctype>
#include <set>
#include <string_view>

#include "drawing/dxf/dxf_file.h"
#include "drawing/dxf/dxf_value_checks.h"

namespace {

constexpr char kExcavationLayer[] = "EXCAVATION";

bool IsExcavationLayer(const std::string& layer)
{
    constexpr std::size_t length = sizeof(kExcavationLayer) - 1;
    if (layer.size() < length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (std::toupper(static_cast<unsigned char>(layer[i])) != kExcavationLayer[i])
            return false;
    }
    return true;
}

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

    void Consider(const CDxfChain& chain)
    {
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
    if (choice.IsFound())
        choice.refusal = FindDxfPointBeyond(choice.chain, limit);
    return choice;
}
