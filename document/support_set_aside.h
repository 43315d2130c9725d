#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/bolt_pattern.h"
#include "model/property_index_table.h"

class CEnt_BoltPatterns;
class CEnt_Ends_BoltPatterns;
class CPolygon;

// Support a model file holds that the opening section read with it cannot
// carry: a far vertex (a pattern along a side hundreds of kilometres long
// would hold millions of bolts), or a section the pattern does not fit. It
// stays with the model as the file held it, neither drawn nor analysed; a
// save (an undo snapshot as well) writes it back in its place, and a change
// of the section installs it again once it fits there, so that mending the
// section gives back the file's model, however many steps the mend takes.
struct CSupportSetAside {
    // Each perimeter bolt pattern with its place in the file's list.
    std::vector<std::pair<int, CBoltPattern>> bolt_patterns;
    // The file's end bolt pattern was installed.
    bool end_pattern_installed = false;

    bool IsEmpty() const { return bolt_patterns.empty() && !end_pattern_installed; }
    // The patterns placed, with those set aside back at their places.
    CBoltPatternArray MergeInto(const CBoltPatternArray& placed) const;
    // The support kept aside still names its bolt properties (the end
    // pattern's is the entity's): those stay in use, and the patterns follow
    // a renumbering as the placed ones do.
    void MarkUsedBoltProperties(PropertyUsedFlags& flags, int end_pattern_property) const;
    void RemapBoltProperties(const PropertyIndexTable& old_indices);
    // The section lost the vertex at `index` (of `last` + 1): the patterns
    // follow it as the placed ones do, and those on a segment it bounded go.
    void OnSectionVertexDeleted(int index, int last);
    // A vertex inserted at `index` (of `last` + 1 before), `split` of the
    // way along its segment: the patterns keep their places on the outline.
    void OnSectionVertexInserted(int index, int last, double split);
};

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

// The notes for `count` perimeter patterns and for the end pattern kept
// aside; `reason` is the end pattern's own message, used when the section
// has no far vertex.
std::string DescribePatternsKeptAside(int count, bool far_vertex);
std::string DescribeEndPatternKeptAside(bool far_vertex, std::string reason);
// Whether a line of a warning (without its "- ") is one of those notes.
bool IsSupportKeptAsideNote(std::string_view line);

// Whether a vertex of the section lies beyond the model's length limit.
bool HasFarSectionVertex(const CPolygon& section);

// After a change of the opening section, the support kept aside goes back
// onto it where it fits (the entities' own section); the rest stays aside,
// unchanged. The notes returned say what went back, and are empty when
// nothing did.
std::vector<std::string> InstallSupportSetAside(CSupportSetAside& aside, CEnt_BoltPatterns& patterns,
                                                CEnt_Ends_BoltPatterns& end_pattern);
