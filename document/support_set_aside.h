#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/bolt_pattern.h"

class CEnt_BoltPatterns;
class CEnt_Ends_BoltPatterns;
class CPolygon;

// Support a model file holds that its opening section cannot carry while a
// vertex of the section lies beyond the model's length limit (a damaged
// file): a pattern along a side hundreds of kilometres long would hold
// millions of bolts. It stays with the model as the file held it, neither
// drawn nor analysed; a save writes it back in its place, and once the
// vertex is mended it is installed again, so that the mended model is the
// file's.
struct CSupportSetAside {
    // Each perimeter bolt pattern with its place in the file's list.
    std::vector<std::pair<int, CBoltPattern>> bolt_patterns;
    // The file's end bolt pattern was installed.
    bool end_pattern_installed = false;

    bool IsEmpty() const { return bolt_patterns.empty() && !end_pattern_installed; }
    // The patterns placed, with those set aside back at their places.
    CBoltPatternArray MergeInto(const CBoltPatternArray& placed) const;
};

// How the reader's notes on support set aside end.
inline constexpr const char* kSupportSetAside =
    "kept as the file holds it, neither drawn nor analysed, and installed again once the vertex is mended";

// Whether a vertex of the section lies beyond the model's length limit.
bool HasFarSectionVertex(const CPolygon& section);

// Once the section has no far vertex, the support set aside goes back onto
// it and `aside` is emptied; what the mended section still cannot carry is
// removed, and named in the notes returned.
std::vector<std::string> InstallSupportSetAside(CSupportSetAside& aside, const CPolygon& section,
                                                CEnt_BoltPatterns& patterns, CEnt_Ends_BoltPatterns& end_pattern);
