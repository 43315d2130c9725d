/*
 * Checks the CRC of strings against known values, then the CRC of text files on disk, where CR LF
 * counts as LF and leading lines can be skipped. The fixture makes a folder for each test and
 * removes it afterwards. A file result is optional: an empty file gives 0, while one that cannot
 * be read gives no value, and the tests keep the two apart.
 */
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "foundation/files/crc32.h"
#include "foundation/files/file_name_helpers.h"
#include "tests/platform/named_pipe.h"

namespace {

namespace fs = std::filesystem;

class TextFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name in the path keeps tests of this fixture that run in parallel processes out
        // of each other's folders.
        folder = fs::temp_directory_path() /
                 ("teskra_crc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps "\r\n" as written on every platform. The temporary stream closes at
        // the end of the statement, so the bytes are on file before the path is returned.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }
    fs::path folder;
};

// Check values of the IEEE 802.3 CRC: "123456789" is the standard check
// string of every CRC catalogue (CRC-32/ISO-HDLC, check 0xCBF43926); "abc"
// and the empty text are the values zlib's crc32() gives.
TEST(Crc32, MatchesTheCatalogueCheckValues)
{
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32("abc"), 0x352441C2u);
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST_F(TextFiles, LineEndsAndSkippedLinesDecideTheCrc)
{
    // Skipping counts pieces as read, not true lines: the 600-character line uses up both skips
    // and leaves "abc". Skipping past the end leaves nothing to sum, which gives 0.
    const struct {
        const char* name;
        std::string bytes;
        int skip;
        std::uint32_t crc;
    } rows[] = {
        {"LF file", "abc", 0, 0x352441C2u},
        {"CR LF reads as LF", "1\r\n2\r\n", 0, Crc32("1\n2\n")},
        {"a lone CR stays", "1\r2", 0, Crc32("1\r2")},
        {"two lines skipped", "Teskra\nversion 3.009\nabc", 2, 0x352441C2u},
        {"other version line, same CRC", "Teskra\nversion 3.010\r\nabc", 2, 0x352441C2u},
        {"shorter than the lines to skip", "one line\n", 2, 0u},
        {"a 600-character line counts as two", std::string(600, 'x') + "\nabc", 2, 0x352441C2u},
        {"empty file", "", 0, 0u},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Crc32OfTextFile(Write("file.txt", row.bytes), row.skip), row.crc);
    }
}

TEST_F(TextFiles, AFileThatCannotBeReadHasNoCrc)
{
    EXPECT_FALSE(Crc32OfTextFile(folder / "missing.tkx", 0).has_value());
    EXPECT_FALSE(Crc32OfTextFile(folder, 0).has_value()) << "a folder";
    // A named pipe has none either, and the reader does not wait for a writer.
    const teskra::platform::NamedPipe pipe(folder / "pipe.tkx");
    // Without a real pipe the checks below would pass merely because the file is missing.
    ASSERT_TRUE(pipe.made());
    // The clock starts once the pipe exists, so the two-second limit covers the two reads
    // together.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Crc32OfTextFile(pipe.path(), 0).has_value());
    EXPECT_FALSE(ReadFirstLine(pipe.path()).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace
