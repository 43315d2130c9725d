#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Fixed-width values in little-endian byte order (stored settings, bitmap
// headers), whatever the order of the machine that reads them.

void AppendUint16LE(std::vector<std::uint8_t>& bytes, std::uint16_t value);
void AppendUint32LE(std::vector<std::uint8_t>& bytes, std::uint32_t value);
void AppendInt32LE(std::vector<std::uint8_t>& bytes, std::int32_t value);
void AppendDoubleLE(std::vector<std::uint8_t>& bytes, double value);

// The caller makes sure that 2, 4 or 8 bytes follow offset.
std::uint16_t ReadUint16LE(const std::vector<std::uint8_t>& bytes, std::size_t offset);
std::uint32_t ReadUint32LE(const std::vector<std::uint8_t>& bytes, std::size_t offset);
std::int32_t ReadInt32LE(const std::vector<std::uint8_t>& bytes, std::size_t offset);
double ReadDoubleLE(const std::vector<std::uint8_t>& bytes, std::size_t offset);
