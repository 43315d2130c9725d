#include "document/support_set_aside.h"

#include <algorithm>
#include <utility>

#include "document/opening_section_validation.h"
#include "drawing/polygon.h"
#include "foundation/text/printf_text.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"

CBoltPatternArray CSupportSetAside::MergeInto(const CBoltPatternArray& placed) const
{
    CBoltPatternArray merged = placed;
    for (const auto& [index, pattern] : bolt_patterns) {
        const auto at = static_cast<std::ptrdiff_t>(std::min(static_cast<std::size_t>(index), merged.size()));
        merged.insert(merged.begin() + at, pattern);
    }
    return merged;
}

void CSupportSetAside::MarkUsedBoltProperties(PropertyUsedFlags& flags, int end_pattern_property) const
{
    for (const auto& [index, pattern] : bolt_patterns)
        MarkPropertyUsed(flags, pattern.GetBoltPropertyIndex());
    if (end_pattern_installed)
        MarkPropertyUsed(flags, end_pattern_property);
}

void CSupportSetAside::RemapBoltProperties(const PropertyIndexTable& old_indices)
{
    for (auto& [index, pattern] : bolt_patterns)
        pattern.SetBoltPropertyIndex(RemapPropertyIndex(old_indices, pattern.GetBoltPropertyIndex()));
}

void CSupportSetAside::OnSectionVertexDeleted(int index, int last)
{
    std::erase_if(bolt_patterns, [&](auto& kept) { return kept.second.OnVertexDeleted(index, last); });
}

void CSupportSetAside::OnSectionVertexInserted(int index, int last, double split)
{
    for (auto& kept : bolt_patterns)
        kept.second.OnVertexInserted(index, last, split);
}

std::string DescribePatternsKeptAside(int count, bool far_vertex)
{
    return FormatText("%s%d pattern(s) %s; each is %s", kPatternsKeptAsideHead, count,
                      far_vertex ? kFarVertexReason : "cannot be placed on the opening section", kSupportSetAside);
}

// On a section with a far vertex the end pattern's own message (a spacing
// too small for millions of bolts) blames the pattern for the vertex.
std::string DescribeEndPatternKeptAside(bool far_vertex, std::string reason)
{
    if (far_vertex)
        return FormatText("%sthe pattern %s; it is %s.", kEndPatternKeptAsideHead, kFarVertexReason, kSupportSetAside);
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    return FormatText("%s%s The pattern is %s.", kEndPatternKeptAsideHead, reason.c_str(), kSupportSetAside);
}

bool IsSupportKeptAsideNote(std::string_view line)
{
    const std::string ending(kSupportSetAside);
    return (line.starts_with(kPatternsKeptAsideHead) && line.ends_with(ending)) ||
           (line.starts_with(kEndPatternKeptAsideHead) && line.ends_with(ending + "."));
}

bool HasFarSectionVertex(const CPolygon& section)
{
    std::string reason;
    return !IsSectionWithinModelExtent(section, reason);
}

namespace {

// Each pattern kept aside goes in at its place and stays where it can be
// placed; the others go back aside, unchanged, with their places. Returns
// how many were placed.
int InstallPatterns(std::vector<std::pair<int, CBoltPattern>>& aside, CEnt_BoltPatterns& patterns)
{
    CBoltPatternArray merged = patterns.GetPatterns();
    std::vector<std::pair<int, CBoltPattern>> taken = std::exchange(aside, {});
    // Taken in the order of their places, so each place stays right as the
    // later ones go in.
    for (auto& [index, pattern] : taken) {
        index = static_cast<int>(std::min(static_cast<std::size_t>(index), merged.size()));
        merged.insert(merged.begin() + index, pattern);
    }
    patterns.SetPatterns(merged);
    int placed = 0;
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (patterns.RegeneratePattern(it->first, false)) {
            ++placed;
            continue;
        }
        patterns.DeletePattern(it->first);
        aside.insert(aside.begin(), std::move(*it));
    }
    return placed;
}

} // namespace

std::vector<std::string> InstallSupportSetAside(CSupportSetAside& aside, CEnt_BoltPatterns& patterns,
                                                CEnt_Ends_BoltPatterns& end_pattern)
{
    const int placed = aside.bolt_patterns.empty() ? 0 : InstallPatterns(aside.bolt_patterns, patterns);
    bool end_placed = false;
    if (aside.end_pattern_installed) {
        end_pattern.SetInstalled(true);
        end_placed = end_pattern.GenerateBolts(false);
        aside.end_pattern_installed = !end_placed;
    }
    // A section that still carries none of it says nothing: the warning at
    // the opening named it, and every step of a long mend would repeat it.
    std::vector<std::string> notes;
    if (placed == 0 && !end_placed)
        return notes;
    if (placed > 0)
        notes.push_back(FormatText("%d bolt pattern(s) kept aside from the model file were installed on the "
                                   "changed opening section",
                                   placed));
    if (end_placed)
        notes.push_back("The end bolt pattern kept aside from the model file was installed on the changed opening "
                        "section");
    if (!aside.bolt_patterns.empty())
        notes.push_back(FormatText("%d bolt pattern(s) still cannot be placed and stay kept aside",
                                   static_cast<int>(aside.bolt_patterns.size())));
    if (aside.end_pattern_installed)
        notes.push_back("The end bolt pattern still cannot be placed and stays kept aside");
    return notes;
}
