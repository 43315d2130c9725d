#pragma once

#include <string>
#include <vector>

// A name for a new item of a list whose names must differ (properties are
// found by name). The candidate is the base name itself, or with
// `number_first` the pattern filled with the base name and 1; while a name in
// use equals it exactly (case counts), the number goes up by one. The
// pattern holds one "%s" for the base name and one "%d" for the number, in
// any order; nothing else in it is a conversion, so a base name or pattern
// with a stray "%" is copied as it stands.
std::string MakeUniqueName(const std::string& base_name, const std::vector<std::string>& names_in_use,
                           const std::string& pattern = "%s %d", bool number_first = false);

// `count` new names at once, as many calls of MakeUniqueName would give them
// with each name joining the names in use before the next: the numbers only
// go up, so the search goes on from the last one instead of starting again
// at 1, and adding thousands of items stays linear.
std::vector<std::string> MakeUniqueNames(const std::string& base_name, const std::vector<std::string>& names_in_use,
                                         const std::string& pattern, bool number_first, int count);

// The pattern with its first "%s" replaced by `base_name` and its first "%d"
// by `number`.
std::string FillNamePattern(const std::string& pattern, const std::string& base_name, int number);
