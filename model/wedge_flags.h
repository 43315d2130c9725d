#pragma once

#include <array>
#include <string>
#include <string_view>

// One flag per wedge slot: slots 0-7 are the perimeter wedges, 8 and 9 the
// two end wedges. Slots outside 0-9 are never stored and read as false.
class CWedgeFlags
{
public:
    static constexpr int kSlotCount = 10;

    explicit CWedgeFlags(bool value = false);

    // With clearOthers every flag is cleared before the slot is set.
    void Set(int slot, bool value, bool clearOthers = false);
    bool GetFlag(int slot) const;
    bool IsEqual(const CWedgeFlags& other) const;

    // The model-file form: ten tokens "1 " or "0 ", slot 0 first.
    std::string ToText() const;
    // Reads ten blank-separated integers (1 sets a flag, any other integer
    // clears it). Anything but exactly ten integers returns false and
    // leaves the flags as they were.
    bool FromText(std::string_view text);

private:
    static bool IsSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

    std::array<bool, kSlotCount> m_flags;
};
