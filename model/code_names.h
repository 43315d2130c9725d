#pragma once

#include <span>
#include <string_view>

// The display text and the lower-case model-file text of one code of a
// family (strength models, bolt types, seismic directions).
struct SCodeName
{
    int code;
    const char* display;
    const char* file;
};

// The entry of the code; null when the family has no such code.
const SCodeName* FindCodeName(std::span<const SCodeName> family, int code);
// The first entry whose display (or file) text equals the text ignoring case.
const SCodeName* MatchCodeName(std::span<const SCodeName> family, std::string_view text, bool display);
