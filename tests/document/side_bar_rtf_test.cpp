#include <array>
#include <string>

#include <gtest/gtest.h>

#include "document/scene/wedges_entity.h"
#include "document/side_bar_rtf.h"
#include "document/wedge_selection.h"
#include "document/teskra_doc.h"
#include "tests/document/document_fixture.h"

namespace {

// The default wedge colours (0x00BBGGRR words) written out by hand: red is
// the low byte, blue the third; 0x669CC4 is red 0xC4 = 196, green 0x9C = 156,
// blue 0x66 = 102; 0x002AA5 is red 165, green 42; 0x2068FF red 255, green
// 104, blue 32. The grey of the unlisted wedges follows as entry 10.
const std::string kDefaultColourTable =
    "{\\colortbl \\red255\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;"
    "\\red0\\green128\\blue128;\\red196\\green156\\blue102;\\red128\\green0\\blue128;"
    "\\red255\\green0\\blue255;\\red128\\green128\\blue0;\\red165\\green42\\blue0;"
    "\\red255\\green104\\blue32;\\red224\\green224\\blue224;}\n";

}  // namespace

// The header is what the wedges entity's rows rely on: font 0 the side-bar
// face, colour i wedge i + 1, colour 10 the grey. A blank ends \froman so a
// face such as "cmr10" cannot run into the control word.
TEST(SideBarRtf, HeaderHasTheFaceAndTheColourTableByteForByte)
{
    const CDisplayOptions defaults;
    std::array<COLORREF, kWedgeColourCount> colours{};
    for (int i = 0; i < kWedgeColourCount; ++i)
        colours[static_cast<std::size_t>(i)] = defaults.GetWedgeColour(i);
    struct Case {
        std::string face;
        std::string font_entry;
    };
    const Case cases[] = {
        {"Tahoma", "{\\f0\\froman Tahoma;}"},
        {"cmr10", "{\\f0\\froman cmr10;}"},
        {"Odd{Face}", "{\\f0\\froman Odd\\{Face\\};}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl" + c.font_entry +
                      "{\\f1\\fswiss Arial;}{\\f2\\ftech Symbol;}}\n" + kDefaultColourTable,
                  MakeSideBarRtfHeader(c.face, colours));
    }
}

// The document's text is the header in its side-bar font (Tahoma, 8 points
// by default: \fs16) followed by the rows; a new model without a section
// has no wedge slots and gives the header alone.
TEST_F(DocumentTest, SideBarWedgeInformationIsTheHeaderAndTheRows)
{
    CTeskraDoc empty(host);
    const std::string empty_text = MakeWedgeInformationRtf(empty, kView3DWedges, kWedgeSelectionNone);
    EXPECT_EQ(kDefaultColourTable, empty_text.substr(empty_text.size() - kDefaultColourTable.size()));

    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    const std::string text = MakeWedgeInformationRtf(document, kView3DWedges, kWedgeSelectionNone);
    const std::string header = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman Tahoma;}";
    ASSERT_EQ(header, text.substr(0, header.size()));
    const std::size_t rows = text.find(kDefaultColourTable);
    ASSERT_NE(std::string::npos, rows);
    EXPECT_EQ(document.GetWedges()->GetSideBarSummary(8, kView3DWedges, kWedgeSelectionNone),
              text.substr(rows + kDefaultColourTable.size()));
    EXPECT_NE(std::string::npos, text.find("\\fs16 "));
}
