/*
 * Keeps paths newest first in memory and copies them to and from numbered values under one
 * settings key. Only Read and Write touch the store, so a change made by Add or Remove lasts
 * beyond this run only after a Write. Value number i in the store is index i - 1 in the list.
 */
#include "app/recent_list.h"

#include <algorithm>
#include <filesystem>

#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "platform/path_without_dots.h"

CRecentList::CRecentList(int first_command, std::string section, std::string entry_prefix)
    : m_first_command(first_command), m_section(std::move(section)), m_entry_prefix(std::move(entry_prefix)) {}

void CRecentList::Add(const std::string& path) {
  if (path.empty()) return;
  std::erase(m_entries, path);
  m_entries.insert(m_entries.begin(), path);
  if (m_entries.size() > kCapacity) m_entries.resize(kCapacity);
}

std::string CRecentList::MenuText(std::size_t index) const {
  std::string text = "&" + std::to_string(index + 1) + " ";
  for (const char c : m_entries.at(index)) {
    text += c;
    // A single "&" would mark a mnemonic: "/a&b" at index 0 becomes "&1 /a&&b".
    if (c == '&') text += '&';
  }
  return text;
}

void CRecentList::Read() {
  m_entries.clear();
  CRegistryKey key;
  if (!key.OpenKey(std::string(kAppRegistryKey) + "\\" + m_section, false)) return;
  for (int i = 1; i <= kCapacity; ++i) {
    const std::string entry = key.ReadString(m_entry_prefix + std::to_string(i), "");
    // Gaps and duplicates close up: with only values 1 and 3 filled, they become indexes 0 and 1.
    if (!entry.empty() && std::find(m_entries.begin(), m_entries.end(), entry) == m_entries.end()) {
      m_entries.push_back(entry);
    }
  }
}

void CRecentList::Write() const {
  CRegistryKey key;
  if (!key.OpenKey(std::string(kAppRegistryKey) + "\\" + m_section, true)) return;
  for (int i = 1; i <= kCapacity; ++i) {
    const std::string name = m_entry_prefix + std::to_string(i);
    if (static_cast<std::size_t>(i) <= m_entries.size()) {
      key.WriteString(name, m_entries[i - 1]);
    } else {
      // A value left from a longer list would come back at the next Read.
      key.DeleteValue(name);
    }
  }
}

std::string RecentPathOf(const std::string& file) { return teskra::platform::PathWithoutDots(file).string(); }

std::string RecentFolderOf(const std::string& file) {
  std::string text = std::filesystem::path(RecentPathOf(file)).parent_path().string();
  // The root already ends in "/" and must not become "//".
  if (!text.ends_with('/')) text += '/';
  return text;
}
