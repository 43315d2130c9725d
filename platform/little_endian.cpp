/*
 * Builds and reads numbers byte by byte with shifts, lowest byte first, so the machine's own byte
 * order never enters. Signed integers and doubles go through the unsigned functions of the same
 * width.
 */
#include "platform/little_endian.h"

#include <bit>

namespace {

void AppendUint64LE(std::vector<std::uint8_t>& bytes, std::uint64_t value)
{
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint64_t ReadUint64LE(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i)
        value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    return value;
}

} // namespace

void AppendUint16LE(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    // 0x1234 is stored as 34 12.
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendUint32LE(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendInt32LE(std::vector<std::uint8_t>& bytes, std::int32_t value)
{
    // The cast keeps the bit pattern: -2 becomes 0xFFFFFFFE, stored as FE FF FF FF.
    AppendUint32LE(bytes, static_cast<std::uint32_t>(value));
}

void AppendDoubleLE(std::vector<std::uint8_t>& bytes, double value)
{
    // Copies the bits, not the numeric value: 1.0 is 0x3FF0000000000000, stored as six zero bytes,
    // then F0 3F.
    AppendUint64LE(bytes, std::bit_cast<std::uint64_t>(value));
}

std::uint16_t ReadUint16LE(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t ReadUint32LE(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    // Each byte is widened before the shift, so the top byte, moved by 24, stays clear of an int's
    // sign bit.
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}

std::int32_t ReadInt32LE(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(ReadUint32LE(bytes, offset));
}

double ReadDoubleLE(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::bit_cast<double>(ReadUint64LE(bytes, offset));
}
