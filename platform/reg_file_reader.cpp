/*
 * Reads REGEDIT4 text into a RegistryTree, line by line, and stops at the first line that is not
 * valid. ParseRegFile drops a UTF-8 mark and hands the text to a Reader, whose index_ is the
 * current line and whose key_path_ is the key that value lines belong to. Key and value lines
 * become changes applied to the tree straight away, so what was read before a problem stays in the
 * result. The result is moved out at the end, so a Reader serves for one Read.
 */
#include <charconv>
#include <vector>

#include "platform/reg_file_format.h"
#include "platform/registry_names.h"
#include "platform/text_trim.h"

namespace teskra::platform {

namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// The lines are views into `text`, which must outlive them. A final line break adds no empty line:
// "a\n" gives one line, and so does "a".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A quoted text with the escapes \\ and \"; on success `text` is left after the
// closing quote.
std::optional<std::string> ReadQuoted(std::string_view& text) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string result;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      text.remove_prefix(i + 1);
      return result;
    }
    if (c == '\\') {
      // A backslash may stand only before another backslash or a quote; other escapes, or a
      // backslash at the very end, make the text invalid.
      if (i + 1 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '"')) return std::nullopt;
      ++i;
    }
    result += text[i];
  }
  return std::nullopt;
}

std::optional<std::uint32_t> ReadHexNumber(std::string_view digits) {
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
  // Eight digits are the most that fit 32 bits. The check on `end` refuses trailing characters,
  // such as the "g" in "12g", where from_chars itself reports success.
  if (digits.empty() || digits.size() > 8 || error != std::errc{} || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return number;
}

std::optional<std::vector<std::uint8_t>> ReadByteList(std::string_view list) {
  std::vector<std::uint8_t> bytes;
  // An empty list is a value with no bytes. Past this point an empty item is an error, so "00,,01"
  // and a trailing comma are refused.
  if (TrimText(list).empty()) return bytes;
  while (true) {
    const auto comma = list.find(',');
    const std::string_view item = TrimText(list.substr(0, comma));
    // At most two digits keep the number within 0 to 255, so the cast below loses nothing. A
    // single digit is accepted: "a" is 0a.
    const auto byte = item.size() <= 2 ? ReadHexNumber(item) : std::nullopt;
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(*byte));
    if (comma == std::string_view::npos) return bytes;
    list.remove_prefix(comma + 1);
  }
}

class Reader {
 public:
  Reader(std::string_view text, Hive hive) : lines_(SplitLines(text)), hive_(hive) {}

  RegFileContent Read() {
    SkipBlankLines();
    if (index_ == lines_.size()) return std::move(content_);  // an empty file holds an empty hive
    // Only blank lines may come before the header; a comment line there is refused.
    if (TrimText(lines_[index_]) != kHeader) return Fail("the first line is not \"REGEDIT4\"");
    ++index_;
    // ReadHexData may move index_ on over continuation lines; it leaves it on the last one used,
    // so this step reaches the next unread line.
    for (; index_ < lines_.size(); ++index_) {
      if (!ReadLine()) return std::move(content_);
    }
    return std::move(content_);
  }

 private:
  void SkipBlankLines() {
    while (index_ < lines_.size() && TrimText(lines_[index_]).empty()) ++index_;
  }

  // Ends Read itself with the content so far; the line methods use Stop, whose false makes Read
  // return.
  RegFileContent Fail(std::string reason) {
    content_.problem = RegFileProblem{index_ + 1, std::move(reason)};
    return std::move(content_);
  }

  bool Stop(std::string reason) {
    content_.problem = RegFileProblem{index_ + 1, std::move(reason)};
    return false;
  }

  bool ReadLine() {
    const std::string_view line = TrimText(lines_[index_]);
    if (line.empty() || line.front() == ';') return true;
    if (line.front() == '[') return ReadKeyLine(line);
    // key_path_ is an optional because an empty path is a real key, the hive's root, and differs
    // from having no key yet.
    if (!key_path_) return Stop("a value stands before the first key");
    return ReadValueLine(line);
  }

  bool ReadKeyLine(std::string_view line) {
    // The last "]" counts, so a key name may itself contain one: "[HKEY_CURRENT_USER\a]b]" names
    // the key "a]b".
    const auto close = line.rfind(']');
    if (close != line.size() - 1) return Stop("a key line does not end with \"]\"");
    std::string_view path = line.substr(1, close - 1);
    const bool deletion = !path.empty() && path.front() == '-';
    if (deletion) path.remove_prefix(1);
    const auto parts = SplitKeyPath(path);
    if (parts.empty() || !SameRegistryName(parts.front(), HiveName(hive_))) {
      return Stop("the key does not belong to " + std::string(HiveName(hive_)));
    }
    // Cuts off the hive name and its backslash. A path that is only the hive name has no backslash
    // to cut, and min keeps the start at its end, which gives the empty path.
    const std::string key_path(path.substr(std::min(path.size(), parts.front().size() + 1)));
    if (deletion) {
      // Deleting a key that is not there is no error in the editor's files either.
      content_.tree.Apply({RegistryChange::Kind::DeleteKeyTree, key_path, {}, {}});
      // The deleted key can take no values, so a value line before the next key line is an error.
      key_path_.reset();
      return true;
    }
    if (content_.tree.Apply({RegistryChange::Kind::CreateKey, key_path, {}, {}}) != RegistryStatus::Ok) {
      return Stop("the key name is not valid");
    }
    key_path_ = key_path;
    return true;
  }

  bool ReadValueLine(std::string_view line) {
    std::string name;
    // "@" stands for the default value, whose name is empty.
    if (line.front() == '@') {
      line.remove_prefix(1);
    } else {
      auto quoted = ReadQuoted(line);
      if (!quoted) return Stop("a value name is not properly quoted");
      name = std::move(*quoted);
    }
    line = TrimLeft(line);
    if (line.empty() || line.front() != '=') return Stop("\"=\" is missing after a value name");
    line = TrimText(line.substr(1));
    if (line == "-") {
      // The status is not looked at, so deleting a value that is not there does not stop the
      // reading.
      content_.tree.Apply({RegistryChange::Kind::DeleteValue, *key_path_, name, {}});
      return true;
    }
    const auto value = ReadData(line);
    if (!value) return false;
    if (content_.tree.Apply({RegistryChange::Kind::SetValue, *key_path_, name, *value}) != RegistryStatus::Ok) {
      return Stop("the value name is not valid");
    }
    return true;
  }

  std::optional<RegistryValue> ReadData(std::string_view data) {
    if (!data.empty() && data.front() == '"') {
      auto text = ReadQuoted(data);
      // ReadQuoted leaves `data` after the closing quote; only blanks may follow, not even a
      // comment.
      if (!text || !TrimText(data).empty()) return StopWithNoValue("a string value is not properly quoted");
      return RegistryValue::String(*text);
    }
    if (data.substr(0, 6) == "dword:") {
      const auto number = ReadHexNumber(data.substr(6));
      if (!number) return StopWithNoValue("a dword value is not 1 to 8 hex digits");
      return RegistryValue::Dword(*number);
    }
    if (data.substr(0, 3) == "hex") return ReadHexData(data.substr(3));
    return StopWithNoValue("the value data is not a string, dword or hex form");
  }

  std::optional<RegistryValue> ReadHexData(std::string_view data) {
    RegistryValueType type = RegistryValueType::Binary;
    if (!data.empty() && data.front() == '(') {
      const auto close = data.find(')');
      const auto code = close == std::string_view::npos ? std::nullopt : ReadHexNumber(data.substr(1, close - 1));
      if (!code) return StopWithNoValue("a hex type is not a hex number");
      // The number in brackets is hex and is taken as the type without a check against the known
      // ones. Without brackets the type stays Binary.
      type = static_cast<RegistryValueType>(*code);
      data.remove_prefix(close + 1);
    }
    if (data.empty() || data.front() != ':') return StopWithNoValue("\":\" is missing after \"hex\"");
    std::string list(data.substr(1));
    // A trailing backslash joins the next line, trimmed of its indent: "00,\" followed by "  01"
    // becomes "00,01". A problem found later in the list is reported at the last line joined.
    while (!list.empty() && list.back() == '\\') {
      list.pop_back();
      if (index_ + 1 >= lines_.size()) return StopWithNoValue("the file ends inside a hex value");
      list += TrimText(lines_[++index_]);
    }
    auto bytes = ReadByteList(list);
    if (!bytes) return StopWithNoValue("a hex value holds something other than bytes");
    return RegistryValue{type, std::move(*bytes)};
  }

  std::optional<RegistryValue> StopWithNoValue(std::string reason) {
    Stop(std::move(reason));
    return std::nullopt;
  }

  std::vector<std::string_view> lines_;
  Hive hive_;
  std::size_t index_ = 0;
  std::optional<std::string> key_path_;
  RegFileContent content_;
};

}  // namespace

RegFileContent ParseRegFile(std::string_view text, Hive hive) {
  if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
  return Reader(text, hive).Read();
}

}  // namespace teskra::platform
