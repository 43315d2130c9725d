/*
 * Runs CViewImageExporter without a user: the export tests queue the file prompt's answer, pass
 * OnExportImage a callable that supplies the picture, then check what reached the disk and which
 * messages were recorded. AnswerFile has to come before OnExportImage, which asks for the path
 * during the call. Because the picture comes from a callable, a test can tell whether it was asked
 * for at all. The last test goes round the prompts and calls the static steps MakeDib and
 * MakeBmpFile directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QColor>
#include <QImage>

#include "platform/little_endian.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"
#include "widgets/view_image_exporter.h"

namespace {

using teskra::platform::ReadFileText;
using teskra::platform::RecordingPrompts;
using teskra::platform::TempFolder;

// Unsigned elements let byte values above 127, such as 255, compare correctly where char is
// signed.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Red, green, blue on the top row, white, black, grey below.
QImage ThreeByTwo() {
  QImage image(3, 2, QImage::Format_RGB32);
  const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                          qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128)};
  // Column i % 3, row i / 3: index 4 lands on (1, 1), black.
  for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, colours[i]);
  return image;
}

// A Windows bitmap of 3 x 2 pixels at 24 bits: rows of 9 bytes filled to
// 12, so 24 bytes of pixels after the 14-byte file header and the 40-byte
// info header: 78 bytes in all, pixels from byte 54.
TEST(ViewImageExporter, AThreeByTwoBitmapFileHasItsHeadersAndBottomUpRows) {
  TempFolder folder;
  RecordingPrompts prompts;
  // The upper-case extension also checks that letter case does not matter when the writer is
  // chosen.
  const std::string path = (folder.path() / "view.BMP").string();
  prompts.AnswerFile(path);
  CViewImageExporter exporter(prompts);
  ASSERT_TRUE(exporter.OnExportImage(ThreeByTwo));
  const std::vector<std::uint8_t> file = Bytes(ReadFileText(path));
  ASSERT_EQ(file.size(), 78u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  // Offsets 2, 6 and 10 lie in the file header: total size, reserved zero and start of the pixels.
  // From 14 on they lie in the info header, so the bit depth at 28 is its byte 14 and the image
  // size at 34 its byte 20.
  EXPECT_EQ(ReadUint32LE(file, 2), 78u);
  EXPECT_EQ(ReadUint32LE(file, 6), 0u);
  EXPECT_EQ(ReadUint32LE(file, 10), 54u);
  EXPECT_EQ(ReadUint32LE(file, 14), 40u);
  EXPECT_EQ(ReadUint16LE(file, 28), 24u);
  EXPECT_EQ(ReadUint32LE(file, 34), 24u);  // image size
  // The first stored row is the bottom one: white, black, grey (blue, green, red).
  const std::vector<std::uint8_t> bottom(file.begin() + 54, file.begin() + 63);
  EXPECT_EQ(bottom, (std::vector<std::uint8_t>{255, 255, 255, 0, 0, 0, 128, 128, 128}));
  // The second stored row starts at 54 + 12 = 66; the three filler bytes 63 to 65 are left
  // unchecked.
  const std::vector<std::uint8_t> top(file.begin() + 66, file.begin() + 75);
  EXPECT_EQ(top, (std::vector<std::uint8_t>{0, 0, 255, 0, 255, 0, 255, 0, 0}));
  EXPECT_TRUE(prompts.MessageTexts().empty());
  // Qt reads it back as the picture it was.
  const QImage read(QString::fromStdString(path));
  ASSERT_EQ(read.size(), QSize(3, 2));
  EXPECT_EQ(read.pixel(2, 0), qRgb(0, 0, 255));
  EXPECT_EQ(read.pixel(2, 1), qRgb(128, 128, 128));
}

TEST(ViewImageExporter, TheExtensionChoosesTheWriterAndAnyOtherIsRefused) {
  struct Row {
    const char* name;
    const char* written;        // the file that appears, or "" for none
    const char* starts_with;    // its first bytes
    bool message;
  };
  const Row rows[] = {
      {"A.JPG", "A.JPG", "\xFF\xD8\xFF", false},
      {"b.jpg", "b.jpg", "\xFF\xD8\xFF", false},
      {"c", "c.jpg", "\xFF\xD8\xFF", false},
      {"d.Bmp", "d.Bmp", "BM", false},
      {"p.png", "", "", true},
      {"e.jpeg", "", "", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    RecordingPrompts prompts;
    prompts.AnswerFile((folder.path() / row.name).string());
    CViewImageExporter exporter(prompts);
    // Counts calls of the picture callable, so that a refused extension is shown to be turned down
    // before a picture is made.
    int grabs = 0;
    const bool written = exporter.OnExportImage([&] {
      ++grabs;
      return ThreeByTwo();
    });
    EXPECT_EQ(written, std::string(row.written) != "");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      files.push_back(entry.path().filename().string());
    if (std::string(row.written).empty()) {
      EXPECT_TRUE(files.empty());
      EXPECT_EQ(grabs, 0);
    } else {
      // Comparing the whole listing also proves that "c" leaves no file of that bare name beside
      // c.jpg.
      ASSERT_EQ(files, std::vector<std::string>{row.written});
      // Searching backwards from position 0 can match only at the start, so the result is 0 for a
      // matching prefix and npos otherwise.
      EXPECT_EQ(ReadFileText(folder.path() / row.written).rfind(row.starts_with, 0), 0u);
    }
    const std::vector<std::string> expected_messages =
        row.message ? std::vector<std::string>{CViewImageExporter::kMessageFormats} : std::vector<std::string>{};
    EXPECT_EQ(prompts.MessageTexts(), expected_messages);
  }
}

TEST(ViewImageExporter, ThePromptAsksForJpegOrBitmapAndCancelWritesNothing) {
  RecordingPrompts prompts;
  prompts.AnswerFile(std::nullopt);
  CViewImageExporter exporter(prompts);
  bool grabbed = false;
  EXPECT_FALSE(exporter.OnExportImage([&] {
    grabbed = true;
    return ThreeByTwo();
  }));
  EXPECT_FALSE(grabbed);
  ASSERT_EQ(prompts.records().size(), 1u);
  const auto& request = prompts.records().front().file;
  EXPECT_EQ(prompts.records().front().kind, teskra::platform::PromptRecord::Kind::SaveFile);
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].patterns, std::vector<std::string>{"*.jpg"});
  EXPECT_EQ(request.filters[1].patterns, std::vector<std::string>{"*.bmp"});
  EXPECT_EQ(request.default_extension, "jpg");
  EXPECT_TRUE(request.confirm_overwrite);
  EXPECT_TRUE(request.file_name.empty());
}

// A write into a folder that does not exist tells the user which file and why.
TEST(ViewImageExporter, AFailedWriteNamesTheFileAndTheReason) {
  for (const char* name : {"missing/x.bmp", "missing/x.jpg"}) {
    SCOPED_TRACE(name);
    TempFolder folder;
    RecordingPrompts prompts;
    const std::string path = (folder.path() / name).string();
    prompts.AnswerFile(path);
    CViewImageExporter exporter(prompts);
    EXPECT_FALSE(exporter.OnExportImage(ThreeByTwo));
    ASSERT_EQ(prompts.MessageTexts().size(), 1u);
    const std::string message = prompts.MessageTexts().front();
    const std::size_t named = message.find(path + ": ");
    ASSERT_NE(named, std::string::npos) << message;
    // At least one character must follow the path and ": ". With a 10-character path found at 5,
    // the message must be longer than 17.
    EXPECT_GT(message.size(), named + path.size() + 2) << "no reason given: " << message;
  }
}

TEST(ViewImageExporter, OnlyABitmapWithAnInfoHeaderMakesABitmapFile) {
  EXPECT_TRUE(CViewImageExporter::MakeBmpFile({}).empty());
  // The leading size field reads 12, not an info header's 40, so no file is made from it.
  std::vector<std::uint8_t> core = {12, 0, 0, 0, 1, 0, 1, 0, 1, 0, 24, 0, 0, 0, 255, 0};
  EXPECT_TRUE(CViewImageExporter::MakeBmpFile(core).empty());
  EXPECT_TRUE(CViewImageExporter::MakeDib(QImage()).empty());
}

}  // namespace
