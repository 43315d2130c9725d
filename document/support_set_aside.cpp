#include "document/support_set_aside.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "document/opening_section_validation.h"
#include "document/support_entity_backup.h"
#include "drawing/polygon.h"
#include "foundation/text/printf_text.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"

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

void CSupportSetAside::MarkUsedShotcreteProperties(PropertyUsedFlags& flags) const
{
    for (const auto& [index, layer] : shotcrete_layers)
        MarkPropertyUsed(flags, layer.GetPropertyIndex());
}

void CSupportSetAside::RemapShotcreteProperties(const PropertyIndexTable& old_indices)
{
    for (auto& [index, layer] : shotcrete_layers)
        layer.SetPropertyIndex(RemapPropertyIndex(old_indices, layer.GetPropertyIndex()));
}

bool CSupportSetAside::ReachesPast(int last) const
{
    return LastSegmentNamed() > last;
}

int CSupportSetAside::LastSegmentNamed() const
{
    int highest = -1;
    const auto take = [&highest](const auto& items) {
        for (const auto& kept : items)
            highest = std::max({highest, kept.second.GetStartAnchor().segment, kept.second.GetEndAnchor().segment});
    };
    take(bolt_patterns);
    take(shotcrete_layers);
    take(pressures);
    return highest;
}

void CSupportSetAside::OnSectionVertexDeleted(int index, int last)
{
    const auto loses_segment = [&](auto& kept) { return kept.second.OnVertexDeleted(index, last); };
    std::erase_if(bolt_patterns, loses_segment);
    std::erase_if(shotcrete_layers, loses_segment);
    std::erase_if(pressures, loses_segment);
}

void CSupportSetAside::OnSectionVertexInserted(int index, int last, double split)
{
    for (auto& kept : bolt_patterns)
        kept.second.OnVertexInserted(index, last, split);
    for (auto& kept : shotcrete_layers)
        kept.second.OnVertexInserted(index, last, split);
    for (auto& kept : pressures)
        kept.second.OnVertexInserted(index, last, split);
}

std::string DescribePatternsKeptAside(int count, bool far_vertex)
{
    return FormatText("%s%d pattern(s) %s; each is %s", kPatternsKeptAsideHead, count,
                      far_vertex ? kFarVertexReason : "cannot be placed on the opening section", kSupportSetAside);
}

// On a section with a far vertex the end pattern's own message (a spacing
// too small for millions of bolts) blames the pattern for the vertex. The
// message quoted is one sentence of the note: its lines are joined, and it
// ends with a full stop before the next sentence begins.
std::string DescribeEndPatternKeptAside(bool far_vertex, std::string reason)
{
    if (far_vertex)
        return FormatText("%sthe pattern %s; it is %s.", kEndPatternKeptAsideHead, kFarVertexReason, kSupportSetAside);
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    if (!reason.empty() && reason.back() != '.')
        reason += '.';
    return FormatText("%s%s The pattern is %s.", kEndPatternKeptAsideHead, reason.c_str(), kSupportSetAside);
}

std::string DescribeItemPastSection(const char* item, int number, int start, int end, int vertex_count)
{
    const std::string section = vertex_count > 0
                                    ? FormatText("the opening section's last segment is %d", vertex_count - 1)
                                    : std::string("the opening section has none");
    return FormatText("%s %d: its ends lie on segments %d and %d, and %s; it is %s", item, number, start, end,
                      section.c_str(), kSupportSetAside);
}

bool IsSupportKeptAsideNote(std::string_view line)
{
    static constexpr const char* kItems[] = {kBoltPatternItem, kShotcreteLayerItem, kSupportPressureItem};
    const std::string ending(kSupportSetAside);
    const bool names_item = std::any_of(
        std::begin(kItems), std::end(kItems),
        [&](const char* item) { return line.starts_with(std::string(item) + " "); });
    return ((line.starts_with(kPatternsKeptAsideHead) || names_item) && line.ends_with(ending)) ||
           (line.starts_with(kEndPatternKeptAsideHead) && line.ends_with(ending + "."));
}

bool HasFarSectionVertex(const CPolygon& section)
{
    std::string reason;
    return !IsSectionWithinModelExtent(section, reason);
}

namespace {

// Every item kept aside goes in at its place (`set` takes the merged list)
// and stays where `fits` says it fits; the others go back aside, unchanged,
// with their places, `remove` taking each out again from the last to the
// first, so that the places before it stay right. Returns how many stayed.
template <class Item, class Set, class Fits, class Remove>
int InstallItems(KeptAsideItems<Item>& aside, const std::vector<Item>& placed, Set set, Fits fits, Remove remove)
{
    if (aside.empty())
        return 0;
    std::vector<int> at;
    set(MergeKeptAside(placed, aside, &at));
    KeptAsideItems<Item> taken = std::exchange(aside, {});
    int installed = 0;
    for (std::size_t k = taken.size(); k-- > 0;) {
        if (fits(at[k])) {
            ++installed;
            continue;
        }
        remove(at[k]);
        aside.insert(aside.begin(), std::move(taken[k]));
    }
    return installed;
}

// A pattern with one end past the section would still get a bolt at the
// other: it is placed only with both ends on the section.
int InstallPatterns(KeptAsideItems<CBoltPattern>& aside, CEnt_BoltPatterns& patterns, int vertex_count)
{
    return InstallItems(
        aside, patterns.GetPatterns(), [&](const CBoltPatternArray& merged) { patterns.SetPatterns(merged); },
        [&](int i) {
            return LiesOnSection(*patterns.GetPattern(i), vertex_count) && patterns.RegeneratePattern(i, false);
        },
        [&](int i) { patterns.DeletePattern(i); });
}

int InstallLayers(KeptAsideItems<CShotcreteLayer>& aside, CEnt_ShotcreteLayers& layers, int vertex_count)
{
    if (aside.empty())
        return 0;
    const int installed = InstallItems(
        aside, layers.GetItems(), [&](const CShotcreteLayerArray& merged) { layers.SetLayers(merged); },
        [&](int i) { return LiesOnSection(layers.GetItems()[static_cast<std::size_t>(i)], vertex_count); },
        [&](int i) { layers.DeleteLayer(i); });
    layers.UpdateToSection();
    return installed;
}

// Pressures never overlap: one kept aside that would cover a stretch a
// pressure placed since covers stays aside.
int InstallPressures(KeptAsideItems<CTraction>& aside, CEnt_SupportPressure& pressures, int vertex_count)
{
    if (aside.empty())
        return 0;
    const int installed = InstallItems(
        aside, pressures.GetItems(),
        [&](const CTractionArray& merged) {
            pressures.SetTractions(merged);
            pressures.UpdateToSection();
        },
        [&](int i) {
            return LiesOnSection(pressures.GetItems()[static_cast<std::size_t>(i)], vertex_count) &&
                   !pressures.OverlapsAnother(i);
        },
        [&](int i) { pressures.DeleteTraction(i); });
    pressures.UpdateToSection();
    return installed;
}

// "1 bolt pattern(s) kept aside ... were installed" and the like.
void AddNote(std::vector<std::string>& notes, int count, const char* item, const char* what)
{
    if (count > 0)
        notes.push_back(FormatText("%d %s(s) %s", count, item, what));
}

} // namespace

std::vector<std::string> InstallSupportSetAside(CSupportSetAside& aside, const CSectionSupportEntities& live)
{
    const int vertex_count = live.section->GetVertexCount();
    const int patterns = InstallPatterns(aside.bolt_patterns, *live.bolt_patterns, vertex_count);
    const int layers = InstallLayers(aside.shotcrete_layers, *live.shotcrete_layers, vertex_count);
    const int pressures = InstallPressures(aside.pressures, *live.support_pressures, vertex_count);
    bool end_placed = false;
    if (aside.end_pattern_installed) {
        live.end_bolt_pattern->SetInstalled(true);
        end_placed = live.end_bolt_pattern->GenerateBolts(false);
        aside.end_pattern_installed = !end_placed;
    }
    // A section that still carries none of it says nothing: the warning at
    // the opening named it, and every step of a long mend would repeat it.
    std::vector<std::string> notes;
    if (patterns + layers + pressures == 0 && !end_placed)
        return notes;
    constexpr const char* kInstalled = "kept aside from the model file were installed on the changed opening section";
    AddNote(notes, patterns, kBoltPatternItem, kInstalled);
    AddNote(notes, layers, kShotcreteLayerItem, kInstalled);
    AddNote(notes, pressures, kSupportPressureItem, kInstalled);
    if (end_placed)
        notes.push_back("The end bolt pattern kept aside from the model file was installed on the changed opening "
                        "section");
    constexpr const char* kStill = "still cannot be placed and stay kept aside";
    AddNote(notes, static_cast<int>(aside.bolt_patterns.size()), kBoltPatternItem, kStill);
    AddNote(notes, static_cast<int>(aside.shotcrete_layers.size()), kShotcreteLayerItem, kStill);
    AddNote(notes, static_cast<int>(aside.pressures.size()), kSupportPressureItem, kStill);
    if (aside.end_pattern_installed)
        notes.push_back("The end bolt pattern still cannot be placed and stays kept aside");
    return notes;
}
