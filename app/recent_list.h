#pragma once

#include <string>
#include <vector>

// A list of recently used paths, most recent first, kept in the user's
// settings under the application key's `section` as "<prefix>1".."<prefix>6"
// and offered as the commands first_command.. first_command + capacity - 1.
class CRecentList {
 public:
  static constexpr int kCapacity = 6;

  CRecentList(int first_command, std::string section, std::string entry_prefix);

  // Moves an equal entry to the top, or puts a new one there and drops the
  // oldest beyond the capacity. Paths compare exactly: callers pass them in
  // one canonical form.
  void Add(const std::string& path);
  // Takes the entry out; the entries after it move up.
  void Remove(const std::string& path) { std::erase(m_entries, path); }
  const std::vector<std::string>& Entries() const { return m_entries; }
  int FirstCommand() const { return m_first_command; }
  bool HoldsCommand(int id) const { return id >= m_first_command && id < m_first_command + kCapacity; }

  // The entry's menu text: "&1 " and the path with each "&" doubled.
  std::string MenuText(std::size_t index) const;

  // From and to the settings store; Read keeps the stored order and skips
  // empty values, Write clears the places the list no longer fills.
  void Read();
  void Write() const;

 private:
  int m_first_command;
  std::string m_section;
  std::string m_entry_prefix;
  std::vector<std::string> m_entries;
};

// A model file in the form the file list keeps: absolute, with "." and ".."
// taken out, and a symbolic link left a link, since the user chose the link;
// but a ".." after a link leads where the system takes it, above the folder
// the link names, so the entry names the file that was opened.
std::string RecentPathOf(const std::string& file);
// The folder of a model file in the form the folder list keeps: that of
// RecentPathOf with a trailing "/".
std::string RecentFolderOf(const std::string& file);
