/*
 * Collects messages by their text, each with the numbers of the combinations that told it, and
 * turns them into readable paragraphs. Add fills the entries; Describe then joins the messages
 * that concern exactly the same combinations and closes each group with a line naming them.
 * Numbers become joint names only at that point, so Describe needs the same count of joint sets
 * that the combinations were numbered with.
 */
#include "document/combination_messages.h"

#include <algorithm>

#include "document/combination_result.h"
#include "foundation/text/printf_text.h"
#include "model/joint_set_list.h"

namespace {

std::string CombinationName(int combination, int set_count)
{
    int a = -1, b = -1, c = -1;
    CJointSetList::CombinationJoints(combination, a, b, c, set_count);
    return FormatJointCombination(a, b, c);
}

// The caller keeps named within the size of the list; it is not checked here.
std::string NameList(const std::vector<int>& combinations, size_t named, int set_count)
{
    std::string list;
    for (size_t i = 0; i < named; ++i)
        list += (i == 0 ? "" : "; ") + CombinationName(combinations[i], set_count);
    return list;
}

// "In all 10 combinations.", "In Joints 1, 2, 4; Joints 2, 3, 5." or, for
// many, their count and the first few.
std::string ConcernedLine(const std::vector<int>& combinations, int set_count)
{
    const long long total = CJointSetList::CountCombinations(set_count);
    const size_t count = combinations.size();
    // With three joint sets there is only one combination, and it is named rather than called
    // "all".
    if (total > 1 && count == static_cast<size_t>(total))
        return FormatText("In all %lld combinations.", total);
    if (count <= static_cast<size_t>(CCombinationMessages::kMaxNamedCombinations))
        return "In " + NameList(combinations, count, set_count) + ".";
    // Reached only with more combinations than the limit, so there are enough to fill the
    // shortened list.
    return FormatText("In %zu of %lld combinations, among them ", count, total) +
           NameList(combinations, CCombinationMessages::kMaxNamedCombinations, set_count) + ".";
}

} // namespace

// Only the last number of an entry is compared, so a combination's messages belong together: the
// same text added for 3, 4 and 3 again would list 3 twice. Describe compares the lists element by
// element, so the order of adding counts as well.
void CCombinationMessages::Add(int combination, const std::vector<std::string>& messages)
{
    for (const std::string& text : messages) {
        // The search by text keeps the entries in the order in which they were first told.
        auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const Entry& known) { return known.text == text; });
        if (entry == m_entries.end())
            entry = m_entries.insert(m_entries.end(), Entry{text, {}});
        // An analysis tells each message once; a repeat would name the combination twice.
        if (entry->combinations.empty() || entry->combinations.back() != combination)
            entry->combinations.push_back(combination);
    }
}

std::vector<std::string> CCombinationMessages::Describe(int set_count) const
{
    std::vector<std::string> texts;
    std::vector<bool> told(m_entries.size(), false);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (told[i])
            continue;
        std::string text;
        // Gathers entry i itself and each later one with an equal list. If A and C concern
        // combinations 0 and 2 and B concerns 1, the result is A with C, then B.
        for (size_t j = i; j < m_entries.size(); ++j) {
            if (told[j] || m_entries[j].combinations != m_entries[i].combinations)
                continue;
            told[j] = true;
            text += m_entries[j].text + "\n";
        }
        // Each message ends in a line break, so the closing line stands on its own.
        texts.push_back(text + ConcernedLine(m_entries[i].combinations, set_count));
    }
    return texts;
}
