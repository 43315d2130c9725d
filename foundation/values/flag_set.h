#pragma once

// A set of bit flags held in one int.
class CFlagSet {
public:
    explicit constexpr CFlagSet(int bits = 0) : m_bits(bits) {}

    constexpr void Set(int bits, bool on) { on ? Add(bits) : Remove(bits); }
    constexpr void Add(int bits) { m_bits |= bits; }
    constexpr void Remove(int bits) { m_bits &= ~bits; }
    // True when every one of the bits is set.
    constexpr bool Has(int bits) const { return (m_bits & bits) == bits; }
    constexpr int GetBits() const { return m_bits; }

private:
    int m_bits;
};

constexpr bool HasAllFlags(int value, int mask)
{
    return (value & mask) == mask;
}

constexpr CFlagSet& OrFlags(CFlagSet& flags, int bits)
{
    flags.Add(bits);
    return flags;
}

constexpr CFlagSet& ClearFlags(CFlagSet& flags, int bits)
{
    flags.Remove(bits);
    return flags;
}
