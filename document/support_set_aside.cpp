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

bool HasFarSectionVertex(const CPolygon& section)
{
    std::string reason;
    return !IsSectionWithinModelExtent(section, reason);
}

std::vector<std::string> InstallSupportSetAside(CSupportSetAside& aside, const CPolygon& section,
                                                CEnt_BoltPatterns& patterns, CEnt_Ends_BoltPatterns& end_pattern)
{
    std::vector<std::string> notes;
    if (aside.IsEmpty() || HasFarSectionVertex(section))
        return notes;
    const CSupportSetAside taken = std::exchange(aside, {});
    if (!taken.bolt_patterns.empty()) {
        patterns.SetPatterns(taken.MergeInto(patterns.GetPatterns()));
        const auto removed = patterns.UpdatePatternsToSection(true);
        if (!removed.empty())
            notes.push_back(FormatText("%d bolt pattern(s) of the damaged model could not be placed on the mended "
                                       "opening section and were removed",
                                       static_cast<int>(removed.size())));
    }
    if (taken.end_pattern_installed) {
        end_pattern.SetInstalled(true);
        if (!end_pattern.GenerateBolts(false))
            notes.push_back("The end bolt pattern of the damaged model could not be installed on the mended opening "
                            "section: " + end_pattern.GetMessage());
    }
    return notes;
}
