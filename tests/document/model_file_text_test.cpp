// The texts of a model (the title and the names) as the file stores them:
// single-byte lines kept byte for byte, UTF-8 lines where single bytes would
// not read back, and one length limit for every text.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "document/headless_document_host.h"
#include "document/model_text_rules.h"
#include "document/teskra_doc.h"
#include "foundation/report/report.h"
#include "tests/document/model_file_fixtures.h"
#include "tests/document/supported_model.h"
#include "tests/platform/temp_folder.h"

namespace {

// "Tunnel Süd 45° étude" in the format's single-byte text (Windows-1252).
const std::string kSouthTitle1252 = "  title: \"Tunnel S\xFC" "d 45\xB0 \xE9tude\"";
const std::string kSouthTitleUtf8 = "Tunnel S\xC3\xBC" "d 45\xC2\xB0 \xC3\xA9tude";

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Each line of the text that holds `key`, with its line end.
std::string LinesWith(const std::string& text, const std::string& key)
{
    std::string found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(key) != std::string::npos)
            found += line + "\n";
    }
    return found;
}

class ModelFileText : public testing::Test
{
protected:
    std::filesystem::path Write(const char* name, const std::string& text) const
    {
        const std::filesystem::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    teskra::platform::TempFolder folder;
};

// A model typed on a Western Windows machine: the title and a joint property
// name that a joint set refers to in single bytes, one of the five bytes the
// code page leaves undefined among them. Opened and saved, every byte stays.
TEST_F(ModelFileText, ASingleByteModelSavesWithTheSameBytes)
{
    const std::string example = ExampleText("tunnel_square_three_joints.tkx");
    ASSERT_NE(example.find("Joint Properties 1"), std::string::npos);
    std::string source = Replace(example, "  title: \"Square tunnel, three joints, no support\"", kSouthTitle1252);
    source = Replace(source, "Joint Properties 1", "Kluft \xB5\x81\xE9");
    const std::filesystem::path path = Write("south.tkx", source);

    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    ASSERT_TRUE(document.LoadModel(path, false));
    EXPECT_TRUE(host.prompts.MessageTexts().empty());
    EXPECT_EQ(document.GetContent().project_settings.GetTitle(), kSouthTitleUtf8);
    EXPECT_EQ(document.GetContent().joint_sets.GetJointSet(0)->GetJointPropertyName(),
              "Kluft \xC2\xB5\xC2\x81\xC3\xA9");

    const std::string saved = document.GetModelText();
    EXPECT_EQ(LinesWith(saved, "title:"), kSouthTitle1252 + "\r\n");
    EXPECT_EQ(LinesWith(saved, "Kluft"), LinesWith(source, "Kluft"));
    // The example is this program's own save, so the whole file comes back.
    EXPECT_EQ(saved, source);
}

// Texts whose single bytes would read back as other text, or that hold a
// character the code page lacks, go out as UTF-8 and reopen exactly; the
// joint sets still find their property by its name.
TEST_F(ModelFileText, TextsThatNeedUtf8SaveAndReopenExactly)
{
    const std::string sigma = "\xCF\x83" "1";
    const std::string mojibakeTitle = "\xC3\x83\xC2\xA9";  // "Ã©"
    const std::string example = ExampleText("tunnel_square_three_joints.tkx");
    std::string source = Replace(example, "Square tunnel, three joints, no support", mojibakeTitle);
    source = Replace(source, "Joint Properties 1", sigma);
    const std::filesystem::path path = Write("sigma.tkx", source);

    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    ASSERT_TRUE(document.LoadModel(path, false));
    const std::string saved = document.GetModelText();
    EXPECT_EQ(LinesWith(saved, "title:"), "  title: \"" + mojibakeTitle + "\"\r\n");
    EXPECT_EQ(LinesWith(saved, sigma), LinesWith(source, sigma));

    const std::filesystem::path again = Write("again.tkx", saved);
    CHeadlessDocumentHost reopenHost;
    CTeskraDoc reopened(reopenHost);
    ASSERT_TRUE(reopened.LoadModel(again, false));
    EXPECT_TRUE(reopenHost.prompts.MessageTexts().empty());
    const CModelContent& content = reopened.GetContent();
    EXPECT_EQ(content.project_settings.GetTitle(), mojibakeTitle);
    EXPECT_EQ(content.joint_properties.GetProperty(0)->GetName(), sigma);
    ASSERT_EQ(content.joint_sets.GetSize(), 3);
    for (int i = 0; i < content.joint_sets.GetSize(); ++i)
        EXPECT_EQ(content.joint_sets.GetJointSet(i)->GetJointPropertyName(), sigma);
    EXPECT_EQ(reopened.GetModelText(), saved);
}

// The size a command's refusal names, and checks against the cap, is counted
// without the text: it must be the size of the text a save writes, to the
// byte, for names in single bytes, in UTF-8, with line ends, blanks and
// colons that the writer takes out, and for the longest names.
TEST_F(ModelFileText, TheSizeCountedIsTheSizeOfTheTextWritten)
{
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"single bytes", kSouthTitleUtf8},
        {"UTF-8", "\xCF\x83" "1"},
        {"undefined in the code page", "Kluft \xC2\xB5\xC2\x81\xC3\xA9"},
        {"line ends, blanks and colons", "  Joint\r\nset 4 :: "},
        {"the longest name", std::string(kMaxModelTextLength, 'n')},
        {"the longest name in UTF-8", std::string(kMaxModelTextLength / 2, 'n') + "\xCF\x83"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool snapshot : {false, true}) {
            FullModelFile full(snapshot);
            CModelFile& file = full.file;
            file.m_content.project_settings.SetTitle(row.text);
            file.m_content.joint_properties.GetProperty(0)->SetName(row.text);
            file.m_content.joint_sets.GetJointSet(0)->SetJointPropertyName(row.text);
            file.m_content.shotcrete_properties.GetProperty(0)->SetName(row.text);
            EXPECT_EQ(file.MeasureText("3.009"), file.WriteText("3.009").size());
        }
    }
}

// Every text of a model has one length limit, that of the program's edits;
// a longer text is cut on a character boundary and the warning names the
// text, its line and the limit. What was cut saves and reopens as it is.
TEST_F(ModelFileText, ATextBeyondTheLimitIsCutOnACharacterBoundaryWithAWarning)
{
    struct SCase
    {
        const char* name;
        std::string line;        // the whole line of the text
        std::string key;
        std::string expectedStart;  // of the message line naming it
        std::size_t keptBytes;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";
    const std::string e = "\xC3\xA9";
    std::string accents;
    for (int i = 0; i < 40000; ++i)
        accents += e;
    const SCase cases[] = {
        // 32766 letters and a character of two units: it would end at 32768.
        {"title ending in a four-byte character", "  title: \"" + std::string(32766, 'a') + emoji + "\"", "title",
         "line 5: title is 32768 characters long", 32766},
        {"joint property name of two-byte characters", "    name: " + accents, "name",
         "line 11: name is 40000 characters long", 2 * kMaxModelTextLength},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        const bool title = row.key == "title";
        const std::string text =
            kModelHeader + ModelLines({"", "project settings:", title ? row.line.c_str() : "  units: metric_mpa", "",
                                       "start materials:", "  num: 1", "", "  material 1:",
                                       title ? "    name: clay" : row.line.c_str(), "  end material 1:", "",
                                       "end materials:"});
        CModelFile file;
        ASSERT_TRUE(file.ReadText(text)) << file.GetErrorMessage();
        const std::string value = title ? file.m_content.project_settings.GetTitle()
                                        : file.m_content.joint_properties.GetProperty(0)->GetName();
        EXPECT_EQ(value.size(), row.keptBytes);
        const std::string full = title ? std::string(32766, 'a') + emoji : accents;
        EXPECT_EQ(value, full.substr(0, row.keptBytes));
        const std::string warning = file.GetWarningMessage();
        EXPECT_NE(warning.find(row.expectedStart + "; only its first 32767 characters are kept"), std::string::npos)
            << warning;

        CModelFile reopened;
        ASSERT_TRUE(reopened.ReadText(file.WriteText("3.009")));
        EXPECT_EQ(reopened.GetWarningMessage().find("characters are kept"), std::string::npos);
        EXPECT_TRUE(IsEqual(reopened.m_content, file.m_content));
    }
}

// The reported case: a title of 20 MB on one line. The model opens with the
// cut title and the warning shown, and its report is built with it.
TEST_F(ModelFileText, AModelWithATwentyMegabyteTitleOpensCutAndReports)
{
    std::string source = ExampleText("tunnel_square_three_joints.tkx");
    source = Replace(source, "Square tunnel, three joints, no support", std::string(20u << 20, 'T'));
    const std::filesystem::path path = Write("long.tkx", source);

    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    ASSERT_TRUE(document.LoadModel(path, false));
    EXPECT_EQ(document.GetContent().project_settings.GetTitle(), std::string(kMaxModelTextLength, 'T'));
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("line 5: title is 20971520 characters long; only its first 32767 characters are kept"),
              std::string::npos)
        << messages[0].substr(0, 2000);

    CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                   &document.GetDisplayOptions().m_decimal_places);
    document.WriteInfoReport(report);
    const std::string text = document.FormatInfoReport(report);
    EXPECT_NE(text.find(std::string(kMaxModelTextLength, 'T')), std::string::npos);
    EXPECT_EQ(text.find(std::string(kMaxModelTextLength + 1, 'T')), std::string::npos);
}

}  // namespace
