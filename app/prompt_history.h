#pragma once

#include <optional>
#include <string>
#include <vector>

// The texts entered on the prompt line, walked with Ctrl+Up and Ctrl+Down
// as a shell walks its history: Back shows the entry before the one shown
// (the newest first), Forward the one after it; neither goes past the ends.
// Entering a text puts the walk after the newest entry again.
class CPromptHistory {
 public:
  // An empty text, or one equal to the newest entry in any letter case,
  // adds nothing.
  void Add(const std::string& text);
  // The text to show, or nothing at the oldest entry (or without entries).
  std::optional<std::string> Back();
  // The text to show, or nothing at the newest entry or after it.
  std::optional<std::string> Forward();

  const std::vector<std::string>& GetEntries() const { return m_entries; }

 private:
  std::vector<std::string> m_entries;
  // The entry shown; the size of the list while none is.
  std::size_t m_position = 0;
};
