/*
 * Writes a RegistryTree as REGEDIT4 text that ParseRegFile can read. The hive's root comes first,
 * then each sub key with its own sub keys, depth first, so a parent stands before its children.
 * Each value takes the plainest form that keeps its bytes: quoted text, dword, or a hex list with
 * its type.
 */
#include <cstdio>

#include "platform/reg_file_format.h"

namespace teskra::platform {

namespace {

// Counts the characters of a line up to the last comma; the continuation backslash comes on top.
constexpr std::size_t kHexLineWidth = 76;

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string ValueNameText(const std::string& name) { return name.empty() ? "@" : Quoted(name); }

// A plain string goes between quotes only when reading it back gives the same
// bytes: one terminating zero, no other zero and no line break.
bool FitsBetweenQuotes(const RegistryValue& value) {
  // A string with no bytes at all lacks the terminating zero and so goes out in hex form.
  if (value.type != RegistryValueType::String || value.data.empty() || value.data.back() != 0) return false;
  for (std::size_t i = 0; i + 1 < value.data.size(); ++i) {
    const auto byte = value.data[i];
    if (byte == 0 || byte == '\n' || byte == '\r') return false;
  }
  return true;
}

std::string HexPrefix(RegistryValueType type) {
  if (type == RegistryValueType::Binary) return "hex:";
  char text[24];
  // The type is written in hex, as the reader expects: type 10 gives "hex(a):".
  std::snprintf(text, sizeof text, "hex(%x):", static_cast<unsigned>(type));
  return text;
}

// Long byte lists continue on indented lines ending in a backslash, as the
// registry editor writes them.
void AppendHexData(std::string& out, std::size_t line_start, const RegistryValue& value) {
  out += HexPrefix(value.type);
  for (std::size_t i = 0; i < value.data.size(); ++i) {
    // The 3 is two digits and a comma. A continuation line starts with 2 spaces and so takes 24
    // bytes: 2 + 24 * 3 = 74, and one more would make 77.
    if (out.size() - line_start + 3 > kHexLineWidth) {
      out += "\\\n  ";
      line_start = out.size() - 2;
    }
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02x", value.data[i]);
    out += byte;
    // No comma after the last byte, since the reader refuses an empty item.
    if (i + 1 < value.data.size()) out += ',';
  }
}

void AppendValue(std::string& out, const NamedRegistryValue& named) {
  const std::size_t line_start = out.size();
  out += ValueNameText(named.name);
  out += '=';
  const RegistryValue& value = named.value;
  if (FitsBetweenQuotes(value)) {
    out += Quoted(value.Text());
  } else if (value.type == RegistryValueType::Dword && value.data.size() == 4) {
    char number[16];
    std::snprintf(number, sizeof number, "dword:%08x", static_cast<unsigned>(*value.AsUint32()));
    out += number;
  } else {
    AppendHexData(out, line_start, value);
  }
  out += '\n';
}

void AppendKey(std::string& out, const std::string& path, const RegistryKeyNode& key) {
  // The key line is written even when the key has no values, or an empty key would be lost on
  // reading.
  out += '[' + path + "]\n";
  for (const auto& value : key.values) AppendValue(out, value);
  out += '\n';
  for (const auto& sub_key : key.sub_keys) AppendKey(out, path + '\\' + sub_key.name, sub_key);
}

}  // namespace

std::string WriteRegFile(const RegistryTree& tree, Hive hive) {
  std::string out = "REGEDIT4\n\n";
  const RegistryKeyNode& root = tree.root();
  const std::string root_path(HiveName(hive));
  if (!root.values.empty()) {
    out += '[' + root_path + "]\n";
    for (const auto& value : root.values) AppendValue(out, value);
    out += '\n';
  }
  for (const auto& sub_key : root.sub_keys) AppendKey(out, root_path + '\\' + sub_key.name, sub_key);
  return out;
}

}  // namespace teskra::platform
