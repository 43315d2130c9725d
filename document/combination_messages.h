#pragma once

#include <string>
#include <vector>

// What the analyses of a joint-combination run had to tell (a stress
// solution that failed, a bolt pattern left out over the bolt limit). A
// factor of safety from such an analysis is a different number from the
// one the user expects, so each distinct message is shown once after the
// run, naming the combinations it concerns.
class CCombinationMessages {
public:
    // No more combinations than this are named one by one.
    static constexpr int kMaxNamedCombinations = 5;

    // The messages of combination k's analysis; combinations are added in
    // ascending order.
    void Add(int combination, const std::vector<std::string>& messages);
    bool IsEmpty() const { return m_entries.empty(); }

    // One text per group of messages that concern the same combinations, in
    // the order the messages were first met: the messages, then a line
    // naming the combinations as the analyzer's list does ("Joints 1, 2, 4"),
    // or their count when there are more than kMaxNamedCombinations.
    // `set_count` is the number of joint sets the run combined.
    std::vector<std::string> Describe(int set_count) const;

private:
    struct Entry {
        std::string text;
        std::vector<int> combinations;
    };
    std::vector<Entry> m_entries;
};
