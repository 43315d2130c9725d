/*
 * Checks markup text in two stages: splitting a string into text and tag runs, and applying one
 * tag run to a style. Both use the small Text and Tag builders, and the stages are tested apart,
 * so the style tests never call the parser. The last test pins the rounding of MulDiv, on which
 * the expected font heights rest.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "widgets/markup_runs.h"
#include "widgets/markup_style.h"

namespace {


// A tag run holds its keyword as written in the source, up to and including any "=", and its
// argument without the closing ">". The third field stays empty in both builders.
CMarkupRun Text(const std::string& text) { return {text, {}, {}, false}; }
CMarkupRun Tag(const std::string& keyword, const std::string& argument = {}) { return {keyword, argument, {}, true}; }

// The parser looks for one keyword after the other; what used to go wrong
// with such parsers is a keyword found twice in one run, a tag inside an
// unclosed argument, and case.
TEST(MarkupRuns, SplitTheTextIntoTextAndTagRuns) {
  // Tags that touch have no empty text run between them, but an empty string still gives one empty
  // text run. A tag with an unclosed argument stays in the text around it: "x<size=12" is one run,
  // not two.
  const struct {
    const char* name;
    std::string text;
    bool case_insensitive;
    std::vector<CMarkupRun> runs;
  } rows[] = {
      {"plain", "Plain", true, {Text("Plain")}},
      {"bold, keyword as written", "a<B>b</b>c", true, {Text("a"), Tag("<B>"), Text("b"), Tag("</b>"), Text("c")}},
      {"case matters when asked", "a<B>b", false, {Text("a<B>b")}},
      {"unclosed argument stays text", "x<size=12", true, {Text("x<size=12")}},
      {"argument up to the next >", "<size=12>big", true, {Tag("<size=", "12"), Text("big")}},
      {"same keyword twice", "a<b>b<b>c", true, {Text("a"), Tag("<b>"), Text("b"), Tag("<b>"), Text("c")}},
      {"two tags in a row", "<color=1,2,3><face=Tahoma><b>T",
       true,
       {Tag("<color=", "1,2,3"), Tag("<face=", "Tahoma"), Tag("<b>"), Text("T")}},
      {"subscript", "H<sub>2</sub>O", true, {Text("H"), Tag("<sub>"), Text("2"), Tag("</sub>"), Text("O")}},
      {"unclosed after a closed one", "<face=A>x<size=3",
       true,
       {Tag("<face=", "A"), Text("x<size=3")}},
      {"empty", "", true, {Text("")}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ParseMarkupRuns(row.text, row.case_insensitive), row.runs);
  }
}

// The size is asserted first because table[7] would be out of bounds in a shorter table. Adding or
// moving a tag changes the numbers here.
TEST(MarkupRuns, TheTagTableKeepsItsOrder) {
  const auto& table = MarkupTagTable();
  ASSERT_EQ(table.size(), 22u);
  EXPECT_STREQ(table.front().keyword, "<face=");
  EXPECT_STREQ(table[7].description, "Bold On");
  EXPECT_STREQ(table.back().keyword, "</color>");
}

// A style of 12 points at 96 dpi: the logical height -MulDiv(12, 96, 72) = -16;
// "ABC" 18 pixels high, so a sub- or superscript moves by 2 * 18 / 3 = 12.
CMarkupStyle TwelvePoints() {
  // The colour differs from the context's original colour (9, 9, 9), so that a closing colour tag
  // makes a visible change.
  CMarkupStyle style;
  style.face = "Base";
  style.height = -16;
  style.colour = MakeColour(1, 1, 1);
  return style;
}

TEST(MarkupStyle, TagsChangeTheStyleOrFailLeavingItAlone) {
  // The context holds pointers to this table, so it must outlive each ApplyMarkupTag call. Being
  // empty, it has no entry even for index 0.
  const std::vector<COLORREF> no_colours;
  CMarkupContext context;
  context.dpi = 96;
  context.typical_height = 18;
  context.base_face = "Base";
  context.original_colour = MakeColour(9, 9, 9);
  context.own_colours = &no_colours;
  context.global_colours = &no_colours;

  // A plain size replaces the height with a positive number, while +, - and * work on the present
  // -16 and keep its sign: *2 gives -32. The closing </sup> is arithmetic too and restores no
  // saved style: on a style never raised it still moves down 12 and grows to -16 - 4 = -20. A
  // negative y_offset is up.
  const struct {
    const char* name;
    CMarkupRun tag;
    bool applied;
    std::function<void(CMarkupStyle&)> expect;  // the change from TwelvePoints
  } rows[] = {
      {"bold upper case", Tag("<B>"), true, [](auto& s) { s.weight = 700; }},
      {"size 12: cell height MulDiv(12, 96, 72) = 16", Tag("<size=", "12"), true, [](auto& s) { s.height = 16; }},
      {"size with junk reads its digits", Tag("<size=", "12pt"), true, [](auto& s) { s.height = 16; }},
      {"size 0", Tag("<size=", "0"), false, {}},
      {"size 500", Tag("<size=", "500"), false, {}},
      {"size +2: -16 - MulDiv(2, 96, 72) = -16 - 3", Tag("<size=", "+2"), true, [](auto& s) { s.height = -19; }},
      {"size -2: -16 + 3", Tag("<size=", "-2"), true, [](auto& s) { s.height = -13; }},
      {"size *2", Tag("<size=", "*2"), true, [](auto& s) { s.height = -32; }},
      {"size *0", Tag("<size=", "*0"), false, {}},
      {"size *1000 is 12000 points", Tag("<size=", "*1000"), false, {}},
      {"size *1e300 does not overflow", Tag("<size=", "*1e300"), false, {}},
      {"colour parts", Tag("<color=", "1,2,3"), true, [](auto& s) { s.colour = MakeColour(1, 2, 3); }},
      {"colour part above 255", Tag("<color=", "300,0,0"), false, {}},
      {"colour part empty", Tag("<color=", ",0,0"), false, {}},
      {"colour name any case", Tag("<color=", "Red"), true, [](auto& s) { s.colour = MakeColour(255, 0, 0); }},
      {"unknown colour name", Tag("<color=", "purple"), false, {}},
      {"closing colour", Tag("</color>"), true, [](auto& s) { s.colour = MakeColour(9, 9, 9); }},
      {"own colour table empty gives magenta", Tag("<color_object=", "0"), true,
       [](auto& s) { s.colour = MakeColour(255, 0, 255); }},
      {"face cut to 31 characters", Tag("<face=", std::string(40, 'F')), true,
       [](auto& s) { s.face = std::string(31, 'F'); }},
      {"symbol face and back", Tag("</sym>"), true, [](auto& s) { s.face = "Base"; }},
      {"up 50: trunc(50 * 18 * -0.01)", Tag("<up=", "50"), true, [](auto& s) { s.y_offset = -9; }},
      {"up 0", Tag("<up=", "0"), false, {}},
      {"down 100001", Tag("<down=", "100001"), false, {}},
      {"subscript: down 12, -16 - MulDiv(-3, 96, 72)", Tag("<sub>"), true,
       [](auto& s) { s.y_offset = 12, s.height = -12; }},
      {"superscript ends: down 12, 3 points larger", Tag("</sup>"), true,
       [](auto& s) { s.y_offset = 12, s.height = -20; }},
      {"a text run is no tag", Text("<b>"), false, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from a fresh style, so no tag sees the effect of the one before.
    CMarkupStyle style = TwelvePoints();
    EXPECT_EQ(ApplyMarkupTag(row.tag, context, style), row.applied);
    CMarkupStyle expected = TwelvePoints();
    // Rows whose tag must fail have no function here, and calling an empty std::function throws.
    // Their expected style stays as TwelvePoints made it, which proves that a refused tag changed
    // none of the fields compared.
    if (row.expect) row.expect(expected);
    // Compared field by field, so a new style field needs a line of its own here.
    EXPECT_EQ(style.face, expected.face);
    EXPECT_EQ(style.height, expected.height);
    EXPECT_EQ(style.weight, expected.weight);
    EXPECT_EQ(style.colour, expected.colour);
    EXPECT_EQ(style.y_offset, expected.y_offset);
  }
}

// 1 x 3 / 2 = 1.5 becomes 2 and -1.5 becomes -2, where plain integer division would give 1 and -1.
// 2 x 96 / 72 = 2.67 becomes 3, the step that "size +2" above relies on.
TEST(MarkupStyle, MulDivRoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDiv(3, 96, 72), 4);
  EXPECT_EQ(MulDiv(-3, 96, 72), -4);
  EXPECT_EQ(MulDiv(1, 3, 2), 2);
  EXPECT_EQ(MulDiv(-1, 3, 2), -2);
  EXPECT_EQ(MulDiv(2, 96, 72), 3);
}

}  // namespace
