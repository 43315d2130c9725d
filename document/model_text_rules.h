#pragma once

#include <cstddef>
#include <string_view>

// The most characters a text of a model (the title, a name) holds, counted
// as a text edit counts them: what the program's edits hold, so a text read
// can be shown and typed over whole. A longer one is cut when read.
constexpr std::size_t kMaxModelTextLength = 32767;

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
