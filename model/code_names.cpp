/*
 * Scans a family's table from the front, by code or by text; the result points into the caller's
 * table and is valid only as long as that table.
 */
#include "model/code_names.h"

#include "model/text_match.h"

const SCodeName* FindCodeName(std::span<const SCodeName> family, int code)
{
    for (const SCodeName& entry : family) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

const SCodeName* MatchCodeName(std::span<const SCodeName> family, std::string_view text, bool display)
{
    for (const SCodeName& entry : family) {
        if (EqualsIgnoringCase(text, display ? entry.display : entry.file))
            return &entry;
    }
    return nullptr;
}
