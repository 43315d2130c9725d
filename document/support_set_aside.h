#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/bolt_pattern.h"
#include "model/property_index_table.h"
#include "model/shotcrete_layer.h"
#include "model/traction.h"

class CPolygon;
struct CSectionSupportEntities;

// Items kept aside, each with its place in the file's list.
template <class Item>
using KeptAsideItems = std::vector<std::pair<int, Item>>;

// Support a model file holds that the opening section read with it cannot
// carry: support on segments past the section's last one (a vertex line
// lost), a far vertex (a pattern along a side hundreds of kilometres long
// would hold millions of bolts), or a section the pattern does not fit. It
// stays with the model as the file held it, neither drawn nor analysed; a
// save (an undo snapshot as well) writes it back in its place, and a change
// of the section installs it again once it fits there, so that mending the
// section gives back the file's model, however many steps the mend takes.
struct CSupportSetAside {
    KeptAsideItems<CBoltPattern> bolt_patterns;
    KeptAsideItems<CShotcreteLayer> shotcrete_layers;
    KeptAsideItems<CTraction> pressures;
    // The file's end bolt pattern was installed.
    bool end_pattern_installed = false;

    bool IsEmpty() const { return !HasPerimeterItems() && !end_pattern_installed; }
    // Support anchored on the section's segments, which follows its vertices.
    bool HasPerimeterItems() const
    {
        return !bolt_patterns.empty() || !shotcrete_layers.empty() || !pressures.empty();
    }
    // The support kept aside still names its bolt and shotcrete properties
    // (the end pattern's is the entity's): those stay in use, and the items
    // follow a renumbering as the placed ones do.
    void MarkUsedBoltProperties(PropertyUsedFlags& flags, int end_pattern_property) const;
    void RemapBoltProperties(const PropertyIndexTable& old_indices);
    void MarkUsedShotcreteProperties(PropertyUsedFlags& flags) const;
    void RemapShotcreteProperties(const PropertyIndexTable& old_indices);
    // Whether an end of an item lies past segment `last`, the section's
    // last one: the section lacks a vertex the file had after that segment.
    bool ReachesPast(int last) const;
    // The highest segment an end of an item lies on; -1 without items.
    int LastSegmentNamed() const;
    // The section lost the vertex at `index` (of `last` + 1): the items
    // follow it as the placed ones do, and those on a segment it bounded go.
    void OnSectionVertexDeleted(int index, int last);
    // A vertex inserted at `index` (of `last` + 1 before), `split` of the
    // way along its segment: the items keep their places on the outline.
    void OnSectionVertexInserted(int index, int last, double split);
};

// The items placed, with those kept aside back at their places (taken in
// the order of their places, so that each place stays right as the later
// ones go in); `at` receives where each kept item went.
template <class Item>
std::vector<Item> MergeKeptAside(std::vector<Item> placed, const KeptAsideItems<Item>& kept,
                                 std::vector<int>* at = nullptr)
{
    for (const auto& [index, item] : kept) {
        const std::size_t place = std::min(static_cast<std::size_t>(std::max(index, 0)), placed.size());
        placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(place), item);
        if (at)
            at->push_back(static_cast<int>(place));
    }
    return placed;
}

// The reader's notes on support kept aside: how each begins, the reason
// given on a section with a far vertex, and how each ends. The model-file
// fuzz check matches a reopened model's warning against these.
inline constexpr const char* kPatternsKeptAsideHead = "installed bolt patterns: ";
inline constexpr const char* kEndPatternKeptAsideHead = "end bolt pattern: ";
inline constexpr const char* kFarVertexReason =
    "cannot be placed on the opening section while its vertex lies that far out";
inline constexpr const char* kSupportSetAside =
    "kept as the file holds it, neither drawn nor analysed, and installed again once a change of the opening "
    "section lets it fit";
// What a note on one item of the file's lists calls it.
inline constexpr const char* kBoltPatternItem = "bolt pattern";
inline constexpr const char* kShotcreteLayerItem = "shotcrete layer";
inline constexpr const char* kSupportPressureItem = "support pressure";

// The notes for `count` perimeter patterns and for the end pattern kept
// aside; `reason` is the end pattern's own message, used when the section
// has no far vertex.
std::string DescribePatternsKeptAside(int count, bool far_vertex);
std::string DescribeEndPatternKeptAside(bool far_vertex, std::string reason);
// The note for item `number` (counted from 1) of a file's list whose ends
// lie on `start` and `end`, one of them past the last segment of a section
// of `vertex_count` vertices.
std::string DescribeItemPastSection(const char* item, int number, int start, int end, int vertex_count);
// Whether a line of a warning (without its "- ") is one of those notes.
bool IsSupportKeptAsideNote(std::string_view line);

// Whether a vertex of the section lies beyond the model's length limit.
bool HasFarSectionVertex(const CPolygon& section);

// After a change of the opening section, the support kept aside goes back
// onto it where it fits (the entities' own section); the rest stays aside,
// unchanged. The notes returned say what went back, and are empty when
// nothing did.
std::vector<std::string> InstallSupportSetAside(CSupportSetAside& aside, const CSectionSupportEntities& live);
