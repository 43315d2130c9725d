#pragma once
// One hive as REGEDIT4 text, the form of the store's files:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Stravik\Teskra 3.0]
//   "name"="text"
//   "count"=dword:0000002a
//   "bytes"=hex:00,01,fe
//   "path"=hex(2):25,48,4f,4d,45,25,00
//
// A string holding a line break (or otherwise not representable between quotes)
// is written in the hex form of its type, hex(1) for a plain string. Text is UTF-8;
// readers accept CR LF and LF, comment lines (";") and the deletion forms
// "[-key]" and "name"=- that hand-made files may use.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry_hive.h"
#include "platform/registry_tree.h"

namespace teskra::platform {

struct RegFileProblem {
  std::size_t line = 0;  // 1-based line where the file stops being valid
  std::string reason;
};

struct RegFileContent {
  RegistryTree tree;                     // everything read before the problem, if any
  std::optional<RegFileProblem> problem;
};

RegFileContent ParseRegFile(std::string_view text, Hive hive);
std::string WriteRegFile(const RegistryTree& tree, Hive hive);

}  // namespace teskra::platform
