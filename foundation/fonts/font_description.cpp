/*
 * Puts face name and point size first, then adds bold before italic, each only when the font has
 * it.
 */
#include "foundation/fonts/font_description.h"

namespace {

constexpr std::int32_t kLightestBold = 700;

} // namespace

std::string FormatFontDescription(const CLogFont& font, int pointSize)
{
    std::string text = " " + font.faceName + ", " + std::to_string(pointSize) + " pt";
    if (font.weight >= kLightestBold)
        text += ", Bold";
    if (font.italic != 0)
        text += ", Italic";
    return text;
}
