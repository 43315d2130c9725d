#pragma once

#include <string>
#include <string_view>
#include <vector>

// One piece of a markup label's text: plain text, or a tag such as "<B>" or
// "<size=" with its argument ("12" of "<size=12>"). A tag run keeps the
// keyword as it was written, so a tag that cannot be applied is drawn as that
// text.
struct CMarkupRun {
  std::string text;
  std::string argument;
  std::string extra;  // kept empty; part of the run's record
  bool is_tag = false;

  friend bool operator==(const CMarkupRun&, const CMarkupRun&) = default;
};

struct CMarkupTagInfo {
  const char* keyword;  // lower case; one ending in "=" takes an argument up to ">"
  const char* description;
};

// Every keyword the label knows, in the order the parser looks for them.
const std::vector<CMarkupTagInfo>& MarkupTagTable();

// Splits a label's text into runs. Keywords are found one after the other in
// table order, each in the text runs left by the ones before; an argument
// keyword without a closing ">" stays text.
std::vector<CMarkupRun> ParseMarkupRuns(std::string_view text, bool case_insensitive = true);

// Whether a word (a run's text or a colour name) equals the keyword, ignoring
// ASCII case when asked.
bool MarkupWordEquals(std::string_view word, std::string_view keyword, bool case_insensitive);
