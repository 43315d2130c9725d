#include <gtest/gtest.h>

#include "app/prompt_history.h"

namespace {

// Entering the same value twice in a row must not fill the history with
// copies, but a value entered again later is a new step of the work.
TEST(PromptHistory, OnlyARepeatOfTheNewestEntryIsLeftOut) {
  struct Row {
    const char* name;
    std::vector<std::string> entered;
    std::vector<std::string> kept;
  };
  const Row rows[] = {
      {"a a b", {"a", "a", "b"}, {"a", "b"}},
      {"a b a", {"a", "b", "a"}, {"a", "b", "a"}},
      {"case of the newest", {"Zoom", "ZOOM", "zoom"}, {"Zoom"}},
      {"empty texts", {"", "a", ""}, {"a"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPromptHistory history;
    for (const std::string& text : row.entered) history.Add(text);
    EXPECT_EQ(history.GetEntries(), row.kept);
  }
}

// The walk of a shell: after "a", "b", "c", Back, Back, Forward shows c, b, c.
// ('B' is Back, 'F' Forward, '-' a step that shows nothing.)
TEST(PromptHistory, BackAndForwardWalkLikeAShell) {
  struct Row {
    const char* name;
    std::vector<std::string> entered;
    std::string steps;
    std::vector<std::string> shown;
  };
  const Row rows[] = {
      {"back back forward", {"a", "b", "c"}, "BBF", {"c", "b", "c"}},
      {"back stops at the oldest", {"a", "b"}, "BBBF", {"b", "a", "-", "b"}},
      {"forward does nothing at the newest", {"a", "b"}, "FBF", {"-", "b", "-"}},
      {"empty history", {}, "BF", {"-", "-"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPromptHistory history;
    for (const std::string& text : row.entered) history.Add(text);
    std::vector<std::string> shown;
    for (const char step : row.steps) {
      const std::optional<std::string> text = step == 'B' ? history.Back() : history.Forward();
      shown.push_back(text.value_or("-"));
    }
    EXPECT_EQ(shown, row.shown);
  }
}

// After walking back, a new entry starts the next walk at the newest again.
TEST(PromptHistory, ANewEntryPutsTheWalkAfterTheNewest) {
  CPromptHistory history;
  history.Add("a");
  history.Add("b");
  ASSERT_EQ(history.Back(), "b");
  ASSERT_EQ(history.Back(), "a");
  history.Add("c");
  EXPECT_EQ(history.Back(), "c");
  EXPECT_EQ(history.Back(), "b");
  history.Add("b");  // the newest is "c": kept
  EXPECT_EQ(history.GetEntries(), (std::vector<std::string>{"a", "b", "c", "b"}));
  EXPECT_EQ(history.Forward(), std::nullopt);
  EXPECT_EQ(history.Back(), "b");
}

}  // namespace
