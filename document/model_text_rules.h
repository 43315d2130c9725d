#pragma once

#include <string_view>

// White space as the model file's reader trims it (the C locale's).
constexpr bool IsModelBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr std::string_view TrimModelText(std::string_view text)
{
    while (!text.empty() && IsModelBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsModelBlank(text.back()))
        text.remove_suffix(1);
    return text;
}
