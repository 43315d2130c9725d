#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

// The lines of the section of a model text that starts with `header`, up to
// and with the line that starts with `end`, without their carriage returns.
inline std::string SectionOf(const std::string& text, const std::string& header, const std::string& end)
{
    const std::size_t from = text.find("\n" + header);
    const std::size_t to = text.find("\n" + end, from);
    EXPECT_NE(from, std::string::npos) << header;
    EXPECT_NE(to, std::string::npos) << end;
    if (from == std::string::npos || to == std::string::npos)
        return {};
    std::string section = text.substr(from, text.find('\n', to + 1) - from);
    section.erase(std::remove(section.begin(), section.end(), '\r'), section.end());
    return section;
}

inline std::string PerimeterPatterns(const std::string& text)
{
    return SectionOf(text, "start installed bolt patterns:", "end installed bolt patterns:");
}

inline std::string EndPattern(const std::string& text)
{
    return SectionOf(text, "bolt pattern at ends:", "end bolt pattern at ends:");
}

inline std::string ShotcreteLayers(const std::string& text)
{
    return SectionOf(text, "start installed shotcrete:", "end installed shotcrete:");
}

inline std::string SupportPressures(const std::string& text)
{
    return SectionOf(text, "start installed tractions:", "end installed tractions:");
}
