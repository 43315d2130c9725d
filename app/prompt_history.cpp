/*
 * Keeps the entered texts oldest first and walks them with one index, which stands past the end
 * after a non-empty Add, so the next Back gives the newest.
 */
#include "app/prompt_history.h"

#include "foundation/expression/ascii_chars.h"

void CPromptHistory::Add(const std::string& text) {
  if (text.empty()) return;
  const bool repeated = !m_entries.empty() && ToAsciiLower(m_entries.back()) == ToAsciiLower(text);
  if (!repeated) m_entries.push_back(text);
  m_position = m_entries.size();
}

std::optional<std::string> CPromptHistory::Back() {
  if (m_position == 0) return std::nullopt;
  --m_position;
  return m_entries[m_position];
}

std::optional<std::string> CPromptHistory::Forward() {
  // Adding instead of writing size() - 1, which would wrap on an empty list.
  if (m_position + 1 >= m_entries.size()) return std::nullopt;
  ++m_position;
  return m_entries[m_position];
}
