/*
 * Cuts a label's text into plain runs and tag runs, starting from one run that holds the whole
 * text. ParseMarkupRuns takes the keywords in turn and walks the list, passing over tag runs,
 * while SplitAtKeyword replaces a text run by up to three and returns the index at which the walk
 * goes on. The list therefore grows during the walk, and its size has to be read again at each
 * step.
 */
#include "widgets/markup_runs.h"

#include <cctype>

namespace {

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool TakesArgument(std::string_view keyword) { return keyword.ends_with('='); }

// Splits the text run at `index` at the first occurrence of the keyword and
// gives the index of the next run to look at.
std::size_t SplitAtKeyword(std::vector<CMarkupRun>& runs, std::size_t index, std::string_view keyword,
                           bool case_insensitive) {
  const std::string text = runs[index].text;
  // Lowering keeps the length, so an offset found in the lowered copy is valid in the original,
  // from which the tag's text is cut as written.
  const std::size_t at = (case_insensitive ? AsciiLower(text) : text).find(keyword);
  if (at == std::string::npos) return index + 1;

  const std::size_t after_keyword = at + keyword.size();
  CMarkupRun tag{text.substr(at, keyword.size()), {}, {}, true};
  std::size_t rest = after_keyword;
  if (TakesArgument(keyword)) {
    // An argument keyword without its ">" is no tag: the run stays text.
    const std::size_t close = text.find('>', after_keyword);
    // With no ">" after the first occurrence there is none after a later one either, so the whole
    // run can be passed over.
    if (close == std::string::npos) return index + 1;
    tag.argument = text.substr(after_keyword, close - after_keyword);
    rest = close + 1;
  }
  CMarkupRun before{text.substr(0, at), {}, {}, false};
  CMarkupRun after{text.substr(rest), {}, {}, false};

  std::vector<CMarkupRun> replacement;
  if (!before.text.empty()) replacement.push_back(std::move(before));
  replacement.push_back(std::move(tag));
  const std::size_t after_index = index + replacement.size();
  if (!after.text.empty()) replacement.push_back(std::move(after));
  runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(index));
  runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(index), replacement.begin(), replacement.end());
  // The rest is searched again for further tags of the same keyword.
  return after_index;
}

}  // namespace

const std::vector<CMarkupTagInfo>& MarkupTagTable() {
  // The argument keywords stand first, so an argument is taken out before the plain tags are
  // searched: "<face=<b>" becomes one tag with the argument "<b".
  static const std::vector<CMarkupTagInfo> table = {
      {"<face=", "Font Face Name"},
      {"<size=", "Font Point Size"},
      {"<color=", "Font Colour"},
      {"<up=", "Move Vertical by N percent (of a typical text height)"},
      {"<down=", "Move Vertical by N percent (of a typical text height)"},
      {"<color_object=", "Set the font colour (only for this object)"},
      {"<color_global=", "Set the font colour (for all objects - ie. static)"},
      {"<b>", "Bold On"},
      {"</b>", "Bold Off"},
      {"<i>", "Italics On"},
      {"</i>", "Italics Off"},
      {"<u>", "Underline On"},
      {"</u>", "Underline Off"},
      {"<sup>", ""},
      {"</sup>", ""},
      {"<sub>", ""},
      {"</sub>", ""},
      {"<sym>", ""},
      {"</sym>", ""},
      {"<std>", ""},
      {"</std>", ""},
      {"</color>", ""},
  };
  return table;
}

std::vector<CMarkupRun> ParseMarkupRuns(std::string_view text, bool case_insensitive) {
  // An empty text stays one empty text run, so the result is never empty.
  std::vector<CMarkupRun> runs{{std::string(text), {}, {}, false}};
  for (const CMarkupTagInfo& tag : MarkupTagTable()) {
    const std::string_view keyword = tag.keyword;
    std::size_t index = 0;
    while (index < runs.size()) {
      index = runs[index].is_tag ? index + 1 : SplitAtKeyword(runs, index, keyword, case_insensitive);
    }
  }
  return runs;
}

bool MarkupWordEquals(std::string_view word, std::string_view keyword, bool case_insensitive) {
  if (!case_insensitive) return word == keyword;
  return AsciiLower(word) == AsciiLower(keyword);
}
