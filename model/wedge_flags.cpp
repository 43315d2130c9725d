/*
 * Keeps ten flags in a fixed array, guards access by slot with one range check, and turns the
 * whole set into text and back, FromText accepting what ToText writes.
 */
#include "model/wedge_flags.h"

#include <charconv>

CWedgeFlags::CWedgeFlags(bool value)
{
    m_flags.fill(value);
}

void CWedgeFlags::Set(int slot, bool value, bool clearOthers)
{
    // Clearing comes before the range check, so Set(12, true, true) leaves all ten flags false.
    if (clearOthers)
        m_flags.fill(false);
    if (IsSlot(slot))
        m_flags[slot] = value;
}

bool CWedgeFlags::GetFlag(int slot) const
{
    return IsSlot(slot) && m_flags[slot];
}

bool CWedgeFlags::IsEqual(const CWedgeFlags& other) const
{
    return m_flags == other.m_flags;
}

std::string CWedgeFlags::ToText() const
{
    std::string text;
    for (bool flag : m_flags)
        text += flag ? "1 " : "0 ";
    return text;
}

bool CWedgeFlags::FromText(std::string_view text)
{
    std::array<bool, kSlotCount> parsed{};
    int count = 0;
    const char* pos = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        while (pos != end && (*pos == ' ' || *pos == '\t'))
            ++pos;
        if (pos == end)
            break;
        int value = 0;
        const auto [next, error] = std::from_chars(pos, end, value);
        // The count test stops an eleventh integer before it could be written past the end of
        // parsed.
        if (error != std::errc() || count == kSlotCount)
            return false;
        parsed[count++] = (value == 1);
        pos = next;
    }
    if (count != kSlotCount)
        return false;
    m_flags = parsed;
    return true;
}
