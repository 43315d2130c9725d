/*
 * Puts into words how an imported section differs from its drawing. The describing functions keep
 * no state: each takes the chains, entities or units it needs and returns finished lines, or
 * nothing when there is nothing to tell. ChooseDxfSection and ReadOpeningSection collect these
 * lines, and FormatDxfSectionRemarks joins them into one message. The layer test here is also the
 * one by which the section is chosen, so choice and remarks agree on what an excavation layer is.
 */
#include "document/dxf_section_remarks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>

#include "drawing/dxf/dxf_file.h"
#include "drawing/dxf/dxf_units.h"
#include "foundation/text/number_format.h"

namespace {

// Must stay in upper case, because IsExcavationLayer raises only the letters of the layer name
// before it compares.
constexpr char kExcavationLayer[] = "EXCAVATION";
// Left-out pieces named one by one; a site plan drawn on the section's layer
// would otherwise fill the screen.
constexpr std::size_t kMostNamed = 8;
// Entities named for one piece of line work.
constexpr std::size_t kMostEntitiesPerPiece = 3;

std::string Point(const CPoint2D& p)
{
    return "(" + FormatDxfNumber(p.x) + ", " + FormatDxfNumber(p.y) + ")";
}

std::string Entity(const std::string& name, int line)
{
    return name + " at line " + std::to_string(line);
}

// The entities a chain is made of, in its order, each once.
std::string EntitiesOf(const CDxfChain& chain)
{
    std::vector<std::string> names;
    std::set<int> seen;
    for (const CDxfPointSource& source : chain.sources) {
        // One entity can supply many points, and several can share a name such as LINE, so the
        // line number tells them apart. The set only answers whether an entity was seen; the
        // vector keeps the chain's order.
        if (seen.insert(source.entity_line).second)
            names.push_back(Entity(source.entity, source.entity_line));
    }
    std::string text;
    // With five entities, three are named and " and 2 more" follows.
    const std::size_t shown = std::min(names.size(), kMostEntitiesPerPiece);
    for (std::size_t i = 0; i < shown; ++i)
        text += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > shown)
        text += " and " + std::to_string(names.size() - shown) + " more";
    return text;
}

// How near the piece's nearest end comes to a point of the outline.
double Gap(const CDxfChain& piece, const CDxfChain& outline)
{
    // Infinity lets the first distance win. Distances go to the outline's points, not to its
    // sides: an end at (5, 1) beside a side from (0, 0) to (10, 0) is 5.1 away, not 1. The piece
    // must have points, which DescribeLeftOut sees to.
    double gap = std::numeric_limits<double>::infinity();
    for (const CPoint2D& end : {piece.points.front(), piece.points.back()}) {
        for (const CPoint2D& p : outline.points)
            gap = std::min(gap, std::hypot(end.x - p.x, end.y - p.y));
    }
    return gap;
}

std::string UnjoinedPiece(const CDxfChain& piece, const CDxfChain& outline)
{
    return "Left out on layer " + piece.layer + ", not joined to the outline (nearest end " +
           FormatDouble("%.3g", Gap(piece, outline)) + " from it): " + EntitiesOf(piece);
}

std::string UnreadEntity(const CDxfSkippedEntity& entity)
{
    return "Left out on layer " + entity.layer + ", a kind the import does not read: " +
           Entity(entity.name, entity.line);
}

// The first kMostNamed remarks, and a count of the rest.
std::vector<std::string> Capped(std::vector<std::string> remarks, std::size_t total)
{
    // With 11 pieces in total and 8 named, the last line reads "And 3 more left out".
    if (total > remarks.size())
        remarks.push_back("And " + std::to_string(total - remarks.size()) + " more left out");
    return remarks;
}

}  // namespace

bool IsExcavationLayer(const std::string& layer)
{
    // The size of the array includes the closing null, so one is taken off to leave ten letters.
    // "Excavation-2" passes, "EXCAV" is too short.
    constexpr std::size_t length = sizeof(kExcavationLayer) - 1;
    if (layer.size() < length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        // The cast is needed because toupper is undefined for a negative value, which a plain char
        // can have for letters outside ASCII.
        if (std::toupper(static_cast<unsigned char>(layer[i])) != kExcavationLayer[i])
            return false;
    }
    return true;
}

std::optional<std::string> DescribeClosedOutline(const CDxfChain& outline)
{
    // The test for no points also guards the calls of back and front below.
    if (outline.closed || outline.points.empty())
        return std::nullopt;
    return "The outline on layer " + outline.layer + " is open; the import closes it with a straight side from " +
           Point(outline.points.back()) + " to " + Point(outline.points.front());
}

std::vector<std::string> DescribeLeftOut(const CDxfChain& outline, const std::vector<CDxfChain>& chains,
                                         const std::vector<CDxfSkippedEntity>& skipped)
{
    // Entities that are never read come first: no tolerance would have joined them.
    std::vector<const CDxfSkippedEntity*> unread;
    for (const CDxfSkippedEntity& entity : skipped) {
        // Both tests are needed: the outline may be a closed chain on a layer of another name, and
        // what lies on an excavation layer still matters then.
        if (IsExcavationLayer(entity.layer) || DxfLayersMatch(entity.layer, outline.layer))
            unread.push_back(&entity);
    }
    std::vector<const CDxfChain*> pieces;
    for (const CDxfChain& chain : chains) {
        // The outline is itself among the chains when it came from an excavation layer; its first
        // segment identifies it, so it is not reported as left out of itself.
        if (chain.first_segment != outline.first_segment && IsExcavationLayer(chain.layer) && !chain.points.empty())
            pieces.push_back(&chain);
    }
    std::vector<std::string> remarks;
    // Both loops share one limit, and unread entities use it up first: with 6 of them and 5
    // pieces, 6 and 2 are named, and Capped counts the other 3.
    for (std::size_t i = 0; i < unread.size() && remarks.size() < kMostNamed; ++i)
        remarks.push_back(UnreadEntity(*unread[i]));
    for (std::size_t i = 0; i < pieces.size() && remarks.size() < kMostNamed; ++i)
        remarks.push_back(UnjoinedPiece(*pieces[i], outline));
    return Capped(std::move(remarks), unread.size() + pieces.size());
}

std::vector<std::string> DescribeUnread(const std::vector<CDxfSkippedEntity>& skipped)
{
    std::vector<std::string> remarks;
    // Without an outline there is no layer to compare with, so skipped entities count whatever
    // layer they are on.
    for (std::size_t i = 0; i < skipped.size() && remarks.size() < kMostNamed; ++i)
        remarks.push_back(UnreadEntity(skipped[i]));
    return Capped(std::move(remarks), skipped.size());
}

std::optional<std::string> DescribeDrawingUnits(std::optional<int> drawing_units, int model_units)
{
    // A drawing that states no unit, or states that it has none, gives nothing to compare, so no
    // remark is made.
    if (!drawing_units || *drawing_units == kDxfUnitless || *drawing_units == model_units)
        return std::nullopt;
    // The coordinates are not scaled: a side of 5000 in a drawing in millimetres becomes 5000 of
    // the model's unit, which is why the user is told.
    return "The drawing's unit is " + DxfUnitName(*drawing_units) + " ($INSUNITS " + std::to_string(*drawing_units) +
           "); its coordinates are taken as " + DxfUnitName(model_units) + ", the model's length unit";
}

std::string FormatDxfSectionRemarks(const std::vector<std::string>& remarks)
{
    std::string text = "Opening section imported from dxf file; please check:";
    for (const std::string& remark : remarks)
        text += "\n  - " + remark;
    return text;
}
