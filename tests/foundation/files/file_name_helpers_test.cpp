/*
 * Checks the file name helpers in two groups: those that work on the text of a path, and those
 * that read the disk. The second group runs on a small tree in the temporary folder, with
 * mixed-case extensions, a different extension and a link back to the root, so one search shows
 * matching, order and termination together.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/files/file_name_helpers.h"

namespace {

namespace fs = std::filesystem;

TEST(FileNameHelpers, ReplaceTheExtensionOfTheFileName)
{
    // Only a dot in the last path component starts an extension: the one in "sub.d" is left alone
    // and "model" gains ".tkr". A trailing dot counts as an empty extension, so it is not doubled.
    const struct {
        const char* path;
        const char* extension;
        const char* result;
    } rows[] = {
        {"model.tkx", "tkr", "model.tkr"},
        {"model.", "tkr", "model.tkr"},
        {"a.tk", "tkr", "a.tkr"},
        {"/m/sub.d/model", "tkr", "/m/sub.d/model.tkr"},
        {"/m/q\"x/a.TKX", "tkr", "/m/q\"x/a.tkr"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(ReplaceFileExtension(row.path, row.extension), row.result);
    }
    EXPECT_EQ(AppendTwoDigitNumber("s", 7), "s07");
    EXPECT_EQ(AppendTwoDigitNumber("s", 12), "s12");
    EXPECT_TRUE(HasExtension("a.TKX", "tkx"));
    EXPECT_FALSE(HasExtension(".tkx", "tkx")) << "four characters";
    EXPECT_FALSE(HasExtension("a.tkr", "tkx"));
}

TEST(FileNameHelpers, FindsFilesAtAnyDepthInNameOrderAndReadsFirstLines)
{
    const fs::path root = fs::temp_directory_path() /
                          ("teskra_find_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Files left by an earlier run with the same seed would otherwise turn up in the search.
    fs::remove_all(root);
    fs::create_directories(root / "b" / "deep");
    std::ofstream(root / "z.tkx") << "Teskra\r\nsecond\n";
    std::ofstream(root / "a.tkx") << "";
    std::ofstream(root / "b" / "deep" / "m.TKX") << "x";
    std::ofstream(root / "b" / "m.tkr") << "x";
    // A search that followed this link would meet the root again and list its files more than
    // once.
    fs::create_directory_symlink(root, root / "b" / "loop");

    std::vector<std::string> files;
    FindFilesRecursive(root, "tkx", files);
    // Whole paths are sorted, so b/deep/m.TKX comes between a.tkx and z.tkx. The extension matches
    // in either case, and the name keeps its own.
    EXPECT_EQ(files, (std::vector<std::string>{(root / "a.tkx").string(), (root / "b" / "deep" / "m.TKX").string(),
                                               (root / "z.tkx").string()}));
    // A missing root adds nothing and leaves the three earlier results in place.
    FindFilesRecursive(root / "missing", "tkx", files);
    EXPECT_EQ(files.size(), 3u);

    EXPECT_EQ(ReadFirstLine(root / "z.tkx"), "Teskra");
    EXPECT_TRUE(FirstLineEquals(root / "z.tkx", "Teskra"));
    EXPECT_FALSE(ReadFirstLine(root / "a.tkx").has_value()) << "empty";
    // A missing file has no first line, which is not the same as an empty one.
    EXPECT_FALSE(FirstLineEquals(root / "none.tkx", ""));
    EXPECT_TRUE(FileExists(root / "b" / "m.tkr"));
    EXPECT_FALSE(FileExists(root / "b" / "m.tkx"));
    fs::remove_all(root);
}

} // namespace
