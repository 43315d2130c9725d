#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/colour_ref.h"

// JPEG export of a view's picture. The views render into a packed
// device-independent bitmap (drawing/jpeg/packed_dib.h) and hand it here; the
// file is a baseline JPEG, 3 components, RGB colour space.

// Writes `bitmap` at `quality` (0-100) to `path`. True when the file was
// written; on false `error` says why ("Invalid input data", "Invalid bitmap
// bit count", "Cannot open <path>" or the JPEG library's own message) and no
// file was created or changed. Without an error text nothing is done.
bool WriteDibToJpeg(const std::vector<std::uint8_t>* bitmap, int quality, const std::string& path,
                    std::string* error);

// Turns the bitmap's rows into 8-bit red, green, blue samples, top row first:
// rows[i] receives row_length bytes of which the first 3 x width are set.
// Bit counts 1, 4, 8 (through the colour table), 16 (5-5-5), 24 and 32.
bool ConvertDibRows(const std::vector<std::uint8_t>* bitmap, int row_length,
                    std::uint8_t* const* rows, std::string* error);

// A 5-5-5 pixel (red in bits 10-14) as a colour, each level spread over 0-255.
COLORREF Rgb555ToRgb(std::uint16_t pixel);
