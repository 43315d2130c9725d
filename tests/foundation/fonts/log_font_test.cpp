/*
 * Checks the fixed 60-byte form of a font in both directions: where the fields lie, how long face
 * names are cut, and that other sizes are refused. Most tests encode a font, then inspect the
 * bytes or decode them again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/fonts/log_font.h"

namespace {

// Encodes a font with an empty face and overwrites the face field from byte 28. The copy has no
// bounds check, so faceBytes may hold at most 32 bytes (28 + 32 = 60).
std::vector<std::uint8_t> WithFace(const std::string& faceBytes)
{
    std::vector<std::uint8_t> bytes = EncodeLogFont(CLogFont::Make("", 100, 400));
    std::copy(faceBytes.begin(), faceBytes.end(), bytes.begin() + 28);
    return bytes;
}

TEST(LogFont, LayoutOfTheSixtyBytes)
{
    CLogFont font = CLogFont::Make("Arial", 100, 700);
    font.width = -1;
    font.underline = 1;
    font.pitchAndFamily = 0x22;
    const std::vector<std::uint8_t> bytes = EncodeLogFont(font);
    ASSERT_EQ(bytes.size(), 60u);
    EXPECT_EQ(bytes[0], 100);          // height
    EXPECT_EQ(bytes[4], 0xFF);         // width -1
    EXPECT_EQ(bytes[7], 0xFF);
    // Numbers are stored low byte first: 700 is 0x02BC, so byte 16 holds 0xBC and byte 17 holds 2.
    EXPECT_EQ(bytes[16], 700 & 0xFF);  // weight
    EXPECT_EQ(bytes[17], 700 >> 8);
    EXPECT_EQ(bytes[21], 1);           // underline
    EXPECT_EQ(bytes[27], 0x22);        // pitch and family
    EXPECT_EQ(std::string(bytes.begin() + 28, bytes.begin() + 33), "Arial");
    // "Arial" fills bytes 28 to 32, and the zero that ends it follows.
    EXPECT_EQ(bytes[33], 0);
    EXPECT_EQ(DecodeLogFont(bytes), font);
}

TEST(LogFont, FaceNamesAreCutToThirtyOneBytes)
{
    const std::string face32(32, 'F');
    // All 32 bytes of the field are letters, so no zero ends the name and the decoder has to stop
    // by itself.
    const auto unterminated = DecodeLogFont(WithFace(face32));
    ASSERT_TRUE(unterminated);
    EXPECT_EQ(unterminated->faceName, std::string(31, 'F'));

    const CLogFont longName = CLogFont::Make(std::string(40, 'G'), 80, 400);
    EXPECT_EQ(DecodeLogFont(EncodeLogFont(longName))->faceName, std::string(31, 'G'));

    // 30 ASCII bytes and a two-byte character do not fit 31: the whole
    // character goes rather than half of it.
    const CLogFont accented = CLogFont::Make(std::string(30, 'a') + "\xC3\xA9", 80, 400);
    EXPECT_EQ(DecodeLogFont(EncodeLogFont(accented))->faceName, std::string(30, 'a'));
}

TEST(LogFont, OnlySixtyBytesDecode)
{
    EXPECT_FALSE(DecodeLogFont(std::vector<std::uint8_t>(59, 0)));
    EXPECT_FALSE(DecodeLogFont(std::vector<std::uint8_t>(61, 0)));
    EXPECT_TRUE(DecodeLogFont(std::vector<std::uint8_t>(60, 0)));
}

} // namespace
