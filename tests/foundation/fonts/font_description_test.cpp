/*
 * Checks the text built from a font's face, weight and italic flag and a point size passed
 * separately.
 */
#include <gtest/gtest.h>

#include "foundation/fonts/font_description.h"

namespace {

TEST(FontDescription, NamesFaceSizeBoldAndItalicInThatOrder)
{
    // Bold begins at weight 700: 699 prints without it.
    const struct {
        std::int32_t weight;
        std::uint8_t italic;
        int pointSize;
        const char* text;
    } rows[] = {
        {700, 1, 10, " Arial, 10 pt, Bold, Italic"},
        {699, 1, 10, " Arial, 10 pt, Italic"},
        {400, 0, 8, " Arial, 8 pt"},
        {900, 0, 12, " Arial, 12 pt, Bold"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The height stays -13 throughout, so the printed size can only follow pointSize.
        CLogFont font = CLogFont::Make("Arial", -13, row.weight);
        font.italic = row.italic;
        EXPECT_EQ(FormatFontDescription(font, row.pointSize), row.text);
    }
}

} // namespace
