/*
 * Feeds CModelFile::ReadText short texts and checks which ones open as a model file and which
 * message refuses the others. A table covers the two header lines, with a fresh CModelFile for
 * each row. Two more tests follow an accepted header: content left at its defaults when nothing
 * comes after it, and a read that stops at the line "end of file".
 */
#include <gtest/gtest.h>

#include "tests/document/model_file_fixtures.h"

namespace {

struct SHeaderCase
{
    const char* name;
    std::string text;
    bool read;
    const char* message;  // after a refusal
};

TEST(ModelFileHeader, OnlyAModelHeaderOfVersionThreeOrLaterIsRead)
{
    // The rows below keep bare pointers into these two strings, so both must outlive the table.
    const std::string notModel = CModelFile::kMessageNotModelFile;
    const std::string damaged = CModelFile::kMessageDamaged;
    // Apart from letter case the first line must match exactly, or the first message is given; a
    // bad or absent version line gives the second. The binary row passes its length, 3 bytes + 6
    // letters = 9, because a plain literal would end at its leading NUL.
    const SHeaderCase cases[] = {
        {"the two header lines alone", kModelHeader, true, ""},
        {"capitals", ModelLines({"TESKRA MODEL:", "  version: 3.009"}), true, ""},
        {"LF line ends", "teskra model:\n  version: 3\n", true, ""},
        {"a version with words after it", ModelLines({"teskra model:", "  version: 3.009 beta"}), true, ""},
        {"blanks before the header", ModelLines({"  teskra model:", "  version: 3.009"}), false, notModel.c_str()},
        {"a blank after the header", ModelLines({"teskra model: ", "  version: 3.009"}), false, notModel.c_str()},
        {"an empty file", "", false, notModel.c_str()},
        {"binary bytes", std::string("\0\xFF\xFEteskra", 9), false, notModel.c_str()},
        {"version 2.9", ModelLines({"teskra model:", "  version: 2.9"}), false, damaged.c_str()},
        {"no version line", ModelLines({"teskra model:"}), false, damaged.c_str()},
        {"Version with a capital", ModelLines({"teskra model:", "  Version: 3.009"}), false, damaged.c_str()},
        {"version nan", ModelLines({"teskra model:", "  version: nan"}), false, damaged.c_str()},
        {"version inf", ModelLines({"teskra model:", "  version: inf"}), false, damaged.c_str()},
    };
    for (const SHeaderCase& row : cases) {
        SCOPED_TRACE(row.name);
        CModelFile file;
        EXPECT_EQ(file.ReadText(row.text), row.read);
        EXPECT_EQ(file.GetErrorMessage(), row.message);
    }
}

TEST(ModelFileHeader, AFileOfTheHeaderAloneKeepsEveryDefault)
{
    CModelFile file;
    ASSERT_TRUE(file.ReadText(kModelHeader));
    EXPECT_TRUE(IsEqual(file.m_content, CModelContent()));
    EXPECT_EQ(file.GetWarningMessage(), "");
}

TEST(ModelFileHeader, EndOfFileStopsTheReadWithSuccess)
{
    CModelFile file;
    // The section after the end line would switch the seismic forces on, so the check that they
    // are off shows it was not read.
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "project settings:", "  gamma rock: 2.5", "",
                                                         "end of file", "", "seismic forces:", "  enabled: yes"})));
    EXPECT_EQ(file.m_content.project_settings.GetRockUnitWeight(), 2.5);
    EXPECT_FALSE(file.m_content.seismic.IsEnabled());
}

}  // namespace
