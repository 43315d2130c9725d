/*
 * Holds the rules that prompt implementations share: which answers a button set offers, what
 * closing a box means, and how a "|" filter text becomes a list of filters. Filter texts are cut
 * twice, first at "|" into descriptions and pattern lists, then at ";" into patterns.
 */
#include "platform/prompts.h"

#include <algorithm>

#include "platform/text_trim.h"

namespace teskra::platform {

std::vector<MessageAnswer> AnswersOf(MessageButtons buttons) {
  using A = MessageAnswer;
  switch (buttons) {
    case MessageButtons::Ok: return {A::Ok};
    case MessageButtons::OkCancel: return {A::Ok, A::Cancel};
    case MessageButtons::YesNo: return {A::Yes, A::No};
    case MessageButtons::YesNoCancel: return {A::Yes, A::No, A::Cancel};
    case MessageButtons::RetryCancel: return {A::Retry, A::Cancel};
    // Leaves the switch for the return below it, so a value outside the enumeration also gets an
    // answer list and front() in DismissAnswer has an element to read.
    case MessageButtons::AbortRetryIgnore: break;
  }
  return {A::Abort, A::Retry, A::Ignore};
}

MessageAnswer DismissAnswer(MessageButtons buttons) {
  const auto answers = AnswersOf(buttons);
  for (const MessageAnswer preferred : {MessageAnswer::Cancel, MessageAnswer::No}) {
    if (std::find(answers.begin(), answers.end(), preferred) != answers.end()) return preferred;
  }
  return answers.front();
}

namespace {

// The parts are views into the text and must not outlive it. A separator at the very end adds no
// empty part: "a||b" gives "a", "" and "b", but "a|" gives only "a".
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    parts.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

std::vector<std::string> SplitPatterns(std::string_view text) {
  std::vector<std::string> patterns;
  for (const std::string_view pattern : Split(text, ';')) {
    const std::string_view trimmed = TrimText(pattern, " ");
    if (!trimmed.empty()) patterns.emplace_back(trimmed);
  }
  return patterns;
}

}  // namespace

// Steps through pairs of description and patterns. "A|*.a||" splits into "A", "*.a" and "", so the
// loop stops at the third part with one filter.
std::vector<FileFilter> FileFiltersFromText(std::string_view text) {
  const auto parts = Split(text, '|');
  std::vector<FileFilter> filters;
  for (std::size_t i = 0; i < parts.size() && !parts[i].empty(); i += 2) {
    auto patterns = i + 1 < parts.size() ? SplitPatterns(parts[i + 1]) : std::vector<std::string>{};
    if (!patterns.empty()) filters.push_back({std::string(parts[i]), std::move(patterns)});
  }
  return filters;
}

}  // namespace teskra::platform
