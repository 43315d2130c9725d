#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>

#include <jpeglib.h>

#include "drawing/jpeg/jpeg_writer.h"
#include "platform/dib_layout.h"
#include "tests/platform/temp_folder.h"

namespace {

using teskra::platform::TempFolder;

struct CDecoded {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // top row first
  std::uint8_t At(int x, int y, int channel) const { return rgb[(y * width + x) * 3 + channel]; }
};

struct CDecodeErrors {
  jpeg_error_mgr standard;
  std::jmp_buf resume;
};

void DecodeExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<CDecodeErrors*>(info->err)->resume, 1);
}

// Decodes with the JPEG library itself, so the writer is judged by the
// reader every other program uses. Only trivially destructible locals live
// between setjmp and the library calls.
bool DecodeInto(std::FILE* file, int& width, int& height, std::uint8_t* (*grow)(void*, std::size_t),
                void* target) {
  jpeg_decompress_struct info;
  CDecodeErrors errors;
  info.err = jpeg_std_error(&errors.standard);
  errors.standard.error_exit = DecodeExit;
  if (setjmp(errors.resume)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  std::uint8_t* out = grow(target, static_cast<std::size_t>(width) * height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out + static_cast<std::size_t>(info.output_scanline) * width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

std::optional<CDecoded> Decode(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  CDecoded decoded;
  auto grow = [](void* target, std::size_t size) {
    auto* rgb = static_cast<std::vector<std::uint8_t>*>(target);
    rgb->resize(size);
    return rgb->data();
  };
  const bool ok = DecodeInto(file, decoded.width, decoded.height, grow, &decoded.rgb);
  std::fclose(file);
  if (!ok) return std::nullopt;
  return decoded;
}

// 24-bit rows, bottom row first, from a colour per pixel (x, y from the top).
template <typename ColourAt>
std::vector<std::uint8_t> Rows24(int width, int height, ColourAt colour_at) {
  const std::size_t stride = DibRowStride(width, 24);
  std::vector<std::uint8_t> rows(stride * height, 0);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = rows.data() + (height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour_at(x, y);
      row[3 * x] = static_cast<std::uint8_t>(BlueOf(c));
      row[3 * x + 1] = static_cast<std::uint8_t>(GreenOf(c));
      row[3 * x + 2] = static_cast<std::uint8_t>(RedOf(c));
    }
  }
  return rows;
}

// Four uniform 8x8 blocks: red top-left, green top-right, blue bottom-left,
// white bottom-right. Swapped blocks would show a flipped or mirrored image.
COLORREF BlockColour(int x, int y) {
  if (y < 8) return x < 8 ? MakeColour(255, 0, 0) : MakeColour(0, 255, 0);
  return x < 8 ? MakeColour(0, 0, 255) : MakeColour(255, 255, 255);
}

class JpegWriterTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path Target() const { return folder.path() / "view.jpg"; }
};

TEST_F(JpegWriterTest, FourBlocksDecodeToTheirColoursAndPlaces) {
  const auto bitmap = MakePackedDib(16, 16, 24, {}, Rows24(16, 16, BlockColour));
  std::string error = "stale";
  ASSERT_TRUE(WriteDibToJpeg(&bitmap, 100, Target().string(), &error)) << error;
  EXPECT_EQ(error, "");
  const auto decoded = Decode(Target());
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->width, 16);
  ASSERT_EQ(decoded->height, 16);
  // Colour is stored at half resolution (2x2 subsampling by default) and
  // smoothed back, so pixels next to a block edge take some of the
  // neighbour's colour. Inside each block (2 pixels from its edges) the
  // colour must be exact within a few levels; every pixel must still lie
  // nearer to its own block's colour than to any other block's, which a
  // flipped or mirrored image would break.
  const COLORREF blocks[] = {BlockColour(0, 0), BlockColour(8, 0), BlockColour(0, 8), BlockColour(8, 8)};
  auto distance = [&](int x, int y, COLORREF c) {
    const int dr = decoded->At(x, y, 0) - static_cast<int>(RedOf(c));
    const int dg = decoded->At(x, y, 1) - static_cast<int>(GreenOf(c));
    const int db = decoded->At(x, y, 2) - static_cast<int>(BlueOf(c));
    return dr * dr + dg * dg + db * db;
  };
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      SCOPED_TRACE("pixel " + std::to_string(x) + "," + std::to_string(y));
      const COLORREF expected = BlockColour(x, y);
      for (const COLORREF other : blocks) {
        if (other != expected) {
          EXPECT_LT(distance(x, y, expected), distance(x, y, other));
        }
      }
      const bool interior = x % 8 >= 2 && x % 8 <= 5 && y % 8 >= 2 && y % 8 <= 5;
      if (!interior) continue;
      EXPECT_NEAR(decoded->At(x, y, 0), RedOf(expected), 8);
      EXPECT_NEAR(decoded->At(x, y, 1), GreenOf(expected), 8);
      EXPECT_NEAR(decoded->At(x, y, 2), BlueOf(expected), 8);
    }
  }
}

TEST_F(JpegWriterTest, RefusedInputWritesNoFile) {
  const auto bitmap = MakePackedDib(16, 16, 24, {}, Rows24(16, 16, BlockColour));
  auto two_bit = MakePackedDib(16, 16, 2, {}, std::vector<std::uint8_t>(16 * 4, 0));
  auto short_bitmap = bitmap;
  short_bitmap.resize(short_bitmap.size() - 1);
  struct Row {
    const char* name;
    const std::vector<std::uint8_t>* bitmap;
    int quality;
    std::string expected;
  } rows[] = {
      {"quality 101", &bitmap, 101, "Invalid input data"},
      {"quality -1", &bitmap, -1, "Invalid input data"},
      {"no bitmap", nullptr, 90, "Invalid input data"},
      {"rows missing", &short_bitmap, 90, "Invalid input data"},
      {"2 bits per pixel", &two_bit, 90, "Invalid bitmap bit count"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    EXPECT_FALSE(WriteDibToJpeg(row.bitmap, row.quality, Target().string(), &error));
    EXPECT_EQ(error, row.expected);
    EXPECT_FALSE(std::filesystem::exists(Target()));
  }
  std::string error;
  EXPECT_FALSE(WriteDibToJpeg(&bitmap, 90, "", &error));
  EXPECT_EQ(error, "Invalid input data");
  EXPECT_FALSE(WriteDibToJpeg(&bitmap, 90, Target().string(), nullptr));
  EXPECT_FALSE(std::filesystem::exists(Target()));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(JpegWriterTest, MissingFolderIsReportedByPath) {
  const auto bitmap = MakePackedDib(16, 16, 24, {}, Rows24(16, 16, BlockColour));
  const std::string path = (folder.path() / "no such folder" / "view.jpg").string();
  std::string error;
  EXPECT_FALSE(WriteDibToJpeg(&bitmap, 75, path, &error));
  EXPECT_EQ(error, "Cannot open " + path);
}

TEST_F(JpegWriterTest, LibraryErrorReturnsItsMessageInsteadOfEndingTheProcess) {
  // Wider than any JPEG may be: the library refuses it from inside
  // compression, and its error exit must come back here.
  const int width = 70000;
  const auto bitmap = MakePackedDib(width, 1, 24, {}, std::vector<std::uint8_t>(DibRowStride(width, 24), 0));
  std::string error;
  EXPECT_FALSE(WriteDibToJpeg(&bitmap, 90, Target().string(), &error));
  EXPECT_NE(error.find("65500"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(Target()));
}

TEST_F(JpegWriterTest, FailedWriteKeepsAnOlderFile) {
  teskra::platform::WriteFileText(Target(), "older picture");
  const auto two_bit = MakePackedDib(8, 1, 2, {}, std::vector<std::uint8_t>(4, 0));
  std::string error;
  EXPECT_FALSE(WriteDibToJpeg(&two_bit, 90, Target().string(), &error));
  EXPECT_EQ(teskra::platform::ReadFileText(Target()), "older picture");
}

// -- Row conversion

std::vector<std::uint8_t> Convert(const std::vector<std::uint8_t>& bitmap, int width, int height) {
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(width) * height * 3, 0xAB);
  std::vector<std::uint8_t*> rows;
  for (int i = 0; i < height; ++i) rows.push_back(samples.data() + i * width * 3);
  std::string error;
  EXPECT_TRUE(ConvertDibRows(&bitmap, width * 3, rows.data(), &error)) << error;
  return samples;
}

TEST(DibRowsTest, PaletteBitmapsPickEntriesInBitOrder) {
  const std::vector<std::uint32_t> palette16 = {0x000000, 0x112233, 0x445566, 0x778899, 0, 0, 0, 0,
                                                0,        0,        0,        0,        0, 0, 0, 0xFFEEDD};
  // 4 bits, width 3: pixel 1 is the low half of byte 0, pixel 2 the high half of byte 1.
  const auto four_bit = MakePackedDib(3, 1, 4, palette16, {0x12, 0x3F, 0x00, 0x00});
  EXPECT_EQ(Convert(four_bit, 3, 1),
            (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99}));

  // 1 bit, most significant bit first; two rows stored bottom-up.
  const auto one_bit = MakePackedDib(9, 2, 1, {0x000000, 0xFFFFFF},
                                     {0x00, 0x80, 0, 0,     // bottom row: pixel 8 set
                                      0x80, 0x00, 0, 0});   // top row: pixel 0 set
  const auto ones = Convert(one_bit, 9, 2);
  EXPECT_EQ(ones[0], 0xFF);                 // top row, pixel 0
  EXPECT_EQ(ones[3], 0x00);                 // top row, pixel 1
  EXPECT_EQ(ones[9 * 3 + 8 * 3], 0xFF);     // bottom row, pixel 8
  EXPECT_EQ(ones[9 * 3], 0x00);             // bottom row, pixel 0

  std::vector<std::uint32_t> palette256(256, 0);
  palette256[200] = 0x0A0B0C;
  const auto eight_bit = MakePackedDib(1, 1, 8, palette256, {200, 0, 0, 0});
  EXPECT_EQ(Convert(eight_bit, 1, 1), (std::vector<std::uint8_t>{0x0A, 0x0B, 0x0C}));
}

TEST(DibRowsTest, DirectColourBitmaps) {
  // 16 bits little-endian 5-5-5: 0x7C00 pure red, 0x0421 level 1 in each channel.
  const auto sixteen = MakePackedDib(2, 1, 16, {}, {0x00, 0x7C, 0x21, 0x04});
  EXPECT_EQ(Convert(sixteen, 2, 1), (std::vector<std::uint8_t>{255, 0, 0, 16, 16, 16}));
  const auto thirty_two = MakePackedDib(1, 1, 32, {}, {0x01, 0x02, 0x03, 0x99});
  EXPECT_EQ(Convert(thirty_two, 1, 1), (std::vector<std::uint8_t>{0x03, 0x02, 0x01}));
}

TEST(DibRowsTest, FiveBitLevelsSpreadOverTheByte) {
  EXPECT_EQ(Rgb555ToRgb(0x7FFF), MakeColour(255, 255, 255));
  EXPECT_EQ(Rgb555ToRgb(0x0421), MakeColour(16, 16, 16));
  EXPECT_EQ(Rgb555ToRgb(0x0000), MakeColour(0, 0, 0));
  // Level 2 of green only: 8 * 2 + 8.
  EXPECT_EQ(Rgb555ToRgb(2 << 5), MakeColour(0, 24, 0));
}

TEST(DibRowsTest, RefusesMissingPiecesAndShortRows) {
  const auto bitmap = MakePackedDib(4, 1, 24, {}, std::vector<std::uint8_t>(12, 0));
  std::vector<std::uint8_t> samples(12);
  std::uint8_t* rows[] = {samples.data()};
  std::string error;
  EXPECT_FALSE(ConvertDibRows(&bitmap, 0, rows, &error));
  EXPECT_EQ(error, "Invalid input data");
  error.clear();
  EXPECT_FALSE(ConvertDibRows(&bitmap, 11, rows, &error));  // less than 3 x width
  EXPECT_EQ(error, "Invalid input data");
  EXPECT_FALSE(ConvertDibRows(&bitmap, 12, rows, nullptr));
}

}  // namespace
