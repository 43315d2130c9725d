#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/report_rtf_writer.h"
#include "foundation/lists/info_filter_list.h"
#include "foundation/report/report.h"

namespace {

// The report view's side of the writer: a buffer begun before the report.
class BufferOutput : public IReportRtfOutput {
public:
    BufferOutput() { buffer.Begin(); }
    void AddParagraph(const std::string& text, int points, int indent, bool bold, bool italic,
                      bool underline) override
    {
        buffer.AddParagraph(text, points, indent, bold, italic, underline);
    }
    CReportRtfBuffer buffer;
};

const std::string kHeader = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\farial Arial;}}\n"
                            "{\\colortbl\\red0\\green0\\blue0;}\n"
                            "\\deflang1033\\plain\\f3\\fs14     ";
const std::string kBlankParagraph = "\n\\par\\plain\\f3\\fs14     \\plain\\f3\\fs20  ";

CReportSection* AddSection(CReport& report, int id)
{
    return report.AddSection(std::make_unique<CReportSection>(id));
}

}  // namespace

// A title and an indented heading give exactly these bytes; a line of an
// unknown format and a section the filter hides add nothing, not even the
// blank paragraph that ends every written section.
TEST(ReportRtfWriter, WritesTheReportByteForByte)
{
    CReport report(nullptr, nullptr);
    CReportSection* title = AddSection(report, kReportSectionTitle);
    title->AddLine(kReportFormatTitle, "Report");
    title->Indent();
    title->AddLine(kReportFormatHeading, "Joints");
    title->AddLine(7, "never written");
    AddSection(report, kReportSectionSeismic)->AddLine(kReportFormatText, "hidden");
    CInfoFilterList filter;
    filter.Add(CInfoFilterItem("Seismic", kReportSectionSeismic, false, true));
    filter.Add(CInfoFilterItem("Seismic again", kReportSectionSeismic, true, true));

    BufferOutput output;
    CReportRtfWriter writer;
    writer.SetRichEdit(&output);
    writer.WriteReport(&report, &filter);
    output.buffer.End();

    EXPECT_EQ(output.buffer.GetText(),
              kHeader + "\n\\par\\plain\\f3\\fs14     \\plain\\f3\\fs36\\b\\i Report \\b0\\i0" +
                  "\n\\par\\plain\\f3\\fs14          \\plain\\f3\\fs24\\b\\ul Joints \\b0\\ul0" + kBlankParagraph +
                  "\n\\par }");
}

TEST(ReportRtfWriter, EachFormatCodeHasItsSizeAndStylesAndIndentItsBlanks)
{
    struct Case {
        int format;
        int indent;
        std::string paragraph;
    };
    const std::vector<Case> cases = {
        {kReportFormatDefault, 0, "\\plain\\f3\\fs14     \\plain\\f3\\fs20 a "},
        {kReportFormatText, 2, "\\plain\\f3\\fs14               \\plain\\f3\\fs20 a "},
        {kReportFormatTitle, -1, "\\plain\\f3\\fs14\\plain\\f3\\fs36\\b\\i a \\b0\\i0"},
        {kReportFormatHeading, 0, "\\plain\\f3\\fs14     \\plain\\f3\\fs24\\b\\ul a \\b0\\ul0"},
        {kReportFormatSubHeading, 0, "\\plain\\f3\\fs14     \\plain\\f3\\fs20\\ul a \\ul0"},
        {kReportFormatSummaryHeading, 0, "\\plain\\f3\\fs14     \\plain\\f3\\fs20\\b a \\b0"},
        {0, 0, ""},
        {7, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        BufferOutput output;
        CReportRtfWriter writer;
        writer.SetRichEdit(&output);
        writer.WriteLine("a", c.format, c.indent);
        const std::string expected = c.paragraph.empty() ? kHeader : kHeader + "\n\\par" + c.paragraph;
        EXPECT_EQ(output.buffer.GetText(), expected);
    }
}

// With both outputs set the viewer's is used; without a report or a filter
// nothing is written.
TEST(ReportRtfWriter, PrefersTheViewerAndNeedsReportAndFilter)
{
    CReport report(nullptr, nullptr);
    AddSection(report, kReportSectionTitle)->AddLine(kReportFormatText, "x");
    CInfoFilterList filter;
    BufferOutput viewer;
    BufferOutput richEdit;
    CReportRtfWriter writer;
    writer.SetRichEdit(&richEdit);
    writer.SetViewer(&viewer);
    writer.WriteReport(nullptr, &filter);
    writer.WriteReport(&report, nullptr);
    EXPECT_EQ(viewer.buffer.GetText(), kHeader);
    writer.WriteReport(&report, &filter);
    EXPECT_NE(viewer.buffer.GetText(), kHeader);
    EXPECT_EQ(richEdit.buffer.GetText(), kHeader);
}

TEST(RtfText, EscapesWhatWouldChangeTheMeaning)
{
    struct Case {
        std::string text;
        std::string rtf;
    };
    const std::vector<Case> cases = {
        {"C:\\x{y}", "C:\\\\x\\{y\\}"},
        {"a\tb", "a\\tab b"},
        {"a\r\nb", "a\\line b"},
        // U+00B0 degree sign: 176.
        {"45\xC2\xB0", "45\\u176?"},
        // U+FFFD is 65533, above 32767: RTF writes it as 65533 - 65536.
        {"\xEF\xBF\xBD", "\\u-3?"},
        // U+1F600: surrogates D83D and DE00, that is -10179 and -8704.
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
        // A lone byte 0xE9 is no UTF-8: Latin-1 e acute, 233.
        {"caf\xE9", "caf\\u233?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(EscapeRtfText(c.text), c.rtf);
    }
}
